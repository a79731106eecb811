#pragma once
// Real files for the workbench's tests: a fresh folder, style texts written into it the ways
// editors save, and a small book of flat colours.

#include <filesystem>
#include <string>

namespace showcase::testing {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Opens the file, truncates it and writes the text, as a plain save does.
void writeFile(const std::filesystem::path& file, const std::string& text);
// Writes a file beside it and renames that over it, as a safe-save does.
void replaceFile(const std::filesystem::path& file, const std::string& text);

// A book of flat colours ("xFF204060"): the window's background and the buttons' face; with
// `description`, a style description of that name first.
std::string flatBook(const std::string& background, const std::string& button, const std::string& description = "");

}  // namespace showcase::testing
