#include "CopyrightFormat.h"

#include <map>
#include <set>
#include <sstream>

namespace install_test {

// Paragraphs are separated by blank lines; a field's further lines start with a space. The
// first paragraph is the header, the others give files or licence texts.
std::vector<std::string> copyrightFormatFaults(const std::string& text) {
    using Paragraph = std::map<std::string, std::string>;
    // Starts with one empty paragraph so that back() is valid from the first line on.
    std::vector<Paragraph> paragraphs(1);
    std::vector<std::string> faults;
    std::string field;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find_first_not_of(" \t") == std::string::npos) {
            // Several blank lines in a row open only one new paragraph.
            if (!paragraphs.back().empty()) paragraphs.emplace_back();
            field.clear();
        } else if (line[0] == ' ' || line[0] == '\t') {
            // Further lines are joined with a newline, and hasText below relies on that to tell a
            // bare licence name from one with its text.
            if (field.empty()) faults.push_back("a continuation line without a field: \"" + line + "\"");
            else paragraphs.back()[field] += "\n" + line;
        } else if (const std::size_t colon = line.find(':'); colon != std::string::npos && colon > 0) {
            field = line.substr(0, colon);
            if (paragraphs.back().count(field)) faults.push_back("field " + field + " given twice in a paragraph");
            paragraphs.back()[field] = line.substr(colon + 1);
        } else {
            faults.push_back("not a field: \"" + line + "\"");
        }
    }
    // Blank lines at the end leave an empty paragraph behind.
    if (paragraphs.back().empty()) paragraphs.pop_back();
    if (paragraphs.empty()) return {"empty"};
    // Gives a value's first line without leading blanks, or an empty string if there is nothing on
    // it.
    const auto trimmed = [](std::string value) {
        value.erase(0, value.find_first_not_of(" \t"));
        return value.substr(0, value.find('\n'));
    };
    // A missing field is created empty by [] and so fails the comparison.
    if (trimmed(paragraphs[0]["Format"]) != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
        faults.push_back("the first paragraph does not name the format");
    std::set<std::string> used, explained;
    bool everyFile = false;
    for (std::size_t i = 1; i < paragraphs.size(); ++i) {
        Paragraph& p = paragraphs[i];
        const std::string name = trimmed(p["License"]);
        if (name.empty()) faults.push_back("paragraph " + std::to_string(i + 1) + " names no licence");
        const bool hasText = p["License"].find('\n') != std::string::npos;
        // Asked with count, because [] would add the field and make any paragraph look like one
        // about files.
        if (p.count("Files")) {
            if (i == 1 && trimmed(p["Files"]) == "*") everyFile = true;
            if (trimmed(p["Copyright"]).empty()) faults.push_back("files " + trimmed(p["Files"]) + " have no copyright");
            if (!name.empty()) (hasText ? explained : used).insert(name);
        } else if (hasText) {
            explained.insert(name);
        } else {
            faults.push_back("licence " + name + " is given without its text");
        }
    }
    if (!everyFile) faults.push_back("the first files paragraph is not \"Files: *\"");
    // Checked after the loop, since a licence's text may come in a later paragraph than its name.
    for (const std::string& name : used)
        if (!explained.count(name)) faults.push_back("licence " + name + " is named but its text is not given");
    return faults;
}

}  // namespace install_test
