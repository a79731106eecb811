/*
 * Gives tests a scratch folder that lasts as long as its object, two ways to save a text, and a
 * generated style book whose colours can be looked up on the screen.
 */
#include "StyleFiles.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace showcase::testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "workbench-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so the path is taken only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing brings out write errors while they can still be thrown; a failed open is caught
    // here too.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

void replaceFile(const std::filesystem::path& file, const std::string& text) {
    // Being in the same folder keeps the rename within one file system, where it replaces the
    // target in a single step.
    const std::filesystem::path beside = file.string() + ".new";
    writeFile(beside, text);
    std::filesystem::rename(beside, file);
}

std::string flatBook(const std::string& background, const std::string& button, const std::string& description) {
    std::string t = "object TLayout\n  Align = alClient\n";
    if (!description.empty()) t += "  object TStyleDescription\n    StyleName = '" + description + "'\n  end\n";
    t += "  object TRectangle\n    StyleName = 'backgroundstyle'\n    Fill.Color = " + background +
         "\n    Stroke.Kind = bkNone\n  end\n";
    t += "  object TLayout\n    StyleName = 'buttonstyle'\n    Width = 80.000000000000000000\n"
         "    Height = 22.000000000000000000\n"
         "    object TRectangle\n      StyleName = 'background'\n      Align = alContents\n      Fill.Color = " +
         button +
         "\n      Stroke.Kind = bkNone\n    end\n"
         "    object TText\n      StyleName = 'text'\n      Align = alClient\n      Color = claWhite\n    end\n"
         "  end\n";
    return t + "end\n";
}

}  // namespace showcase::testing
