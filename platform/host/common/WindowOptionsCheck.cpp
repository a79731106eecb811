/*
 * Validates a window's client size and icons, throwing with the window's title in the message, and
 * picks the icon with the largest area.
 */
#include "WindowOptionsCheck.h"

#include <stdexcept>
#include <string>

namespace plat::host {

void checkWindowOptions(const WindowOptions& options) {
    if (options.clientWidth < 1 || options.clientHeight < 1)
        throw std::invalid_argument("window \"" + options.title + "\": client size " +
                                    std::to_string(options.clientWidth) + " x " +
                                    std::to_string(options.clientHeight) + " is below 1 x 1");
    for (std::size_t i = 0; i < options.icons.size(); ++i) {
        const IconImage& icon = options.icons[i];
        const bool sizeOk = icon.width > 0 && icon.height > 0;
        // The signs are tested first because negative sizes wrap when cast: -2 x -2 would multiply
        // to 4 and match an icon of four pixels.
        if (!sizeOk || icon.argb.size() != static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height))
            throw std::invalid_argument("window \"" + options.title + "\": icon " + std::to_string(i) + " is " +
                                        std::to_string(icon.width) + " x " + std::to_string(icon.height) +
                                        " but holds " + std::to_string(icon.argb.size()) + " pixels");
    }
}

const IconImage* largestIcon(const WindowOptions& options) {
    const IconImage* best = nullptr;
    // The strict comparison keeps the earliest of equally large icons. With no icons the result is
    // null; otherwise it points into `options` and is valid only while that icon list is
    // unchanged.
    for (const IconImage& icon : options.icons)
        if (!best || static_cast<long long>(icon.width) * icon.height > static_cast<long long>(best->width) * best->height)
            best = &icon;
    return best;
}

}  // namespace plat::host
