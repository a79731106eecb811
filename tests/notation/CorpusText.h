#pragma once
// A text of the test corpus, read whole.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string corpusText(const char* name) {
    std::ifstream in(std::filesystem::path(NOTATION_CORPUS_DIR) / name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}
