#include "plat/graphics/Text.h"

namespace plat::gfx {

std::string displayText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '&') {
            out += '&';
            ++i;
        }
        // A single '&' marks the next character as the accelerator and is not shown.
    }
    return out;
}

}  // namespace plat::gfx
