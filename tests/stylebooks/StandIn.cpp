/*
 * Filters a style text in one pass over its lines: they are copied until an object of an
 * unregistered class opens, then dropped up to that object's own end. The opening line's indent is
 * the only state carried from line to line, so an object's "object" and "end" must stand in the
 * same column.
 */
#include "StandIn.h"

#include <string_view>

#include "plat/core/ClassInfo.h"

namespace books {

std::string knownClassesOnly(const std::string& text, std::vector<std::string>* leftOut) {
    std::string out;
    out.reserve(text.size());
    std::size_t skipIndent = std::string::npos;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        const std::string_view line(text.data() + at, next - at);
        at = next;
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string_view::npos) continue;
        const std::string_view body = line.substr(indent);
        if (skipIndent != std::string::npos) {
            // Only the left-out object's own "end" closes it: deeper ones are its children.
            if (indent == skipIndent && (body == "end\n" || body == "end")) skipIndent = std::string::npos;
            continue;
        }
        if (body.starts_with("object ")) {
            std::string_view cls = body.substr(7);
            cls = cls.substr(0, cls.find_first_of(" \r\n"));
            if (!plat::classes::find(cls)) {
                // Only the outermost class is recorded; objects nested in it are dropped without
                // being looked up.
                if (leftOut) leftOut->emplace_back(cls);
                skipIndent = indent;
                continue;
            }
        }
        out += line;
    }
    return out;
}

}  // namespace books
