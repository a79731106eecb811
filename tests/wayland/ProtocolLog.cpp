/*
 * Sorts the lines of a log file into protocol traffic and other output by their form alone. Each
 * query reads the file again from its start, so it sees what has been written up to then, and
 * madeBy() takes a request text as requests() returns it.
 */
#include "ProtocolLog.h"

#include <fstream>

namespace wayland_tests {

namespace {

constexpr const char* kRequestMark = " -> ";

bool isProtocolLine(const std::string& line) { return line.size() > 1 && line[0] == '[' && line.find("] ") != std::string::npos; }

}  // namespace

std::vector<std::string> ProtocolLog::requests(const std::string& part) const {
    std::ifstream in(path_);
    std::vector<std::string> found;
    for (std::string line; std::getline(in, line);) {
        if (!isProtocolLine(line)) continue;
        const auto mark = line.find(kRequestMark);
        if (mark == std::string::npos) continue;
        // 4 is the length of kRequestMark; the two must change together.
        const std::string request = line.substr(mark + 4);
        if (request.find(part) != std::string::npos) found.push_back(request);
    }
    return found;
}

std::string ProtocolLog::otherLines() const {
    std::ifstream in(path_);
    std::string text;
    for (std::string line; std::getline(in, line);)
        if (!isProtocolLine(line)) text += line + "\n";
    return text;
}

std::string madeBy(const std::string& request) {
    const auto made = request.find("new id ");
    if (made == std::string::npos) return {};
    const auto from = made + 7;
    const auto end = request.find_first_of(",)", from);
    // The name ends at the next comma or bracket, or with the text if neither follows.
    return request.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

}  // namespace wayland_tests
