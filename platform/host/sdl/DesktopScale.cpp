/*
 * Finds how many pixels or window units make one logical pixel, from either of two sources: the
 * text of the X11 resource manager, or the ratio between SDL's two sizes for a window. Both answer
 * with an empty optional when their source says nothing, so a caller can try one and go on to the
 * other, and both clamp what they find to the same range.
 */
#include "DesktopScale.h"

// Before Xlib, whose macros (None, Success...) would clash with the host's names.
#include "plat/host/DisplayScale.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace plat::host {

namespace {

// Whole pixels of Xft.dpi per unit of scale: the resolution X11 programs assume.
constexpr double kBaseDpi = 96;

std::optional<double> parseDpi(std::string_view text) {
    const auto notSpace = [](char c) { return c != ' ' && c != '\t' && c != '\n' && c != '\r'; };
    const auto first = std::find_if(text.begin(), text.end(), notSpace);
    // For text that is all blanks, first is the end and this is the beginning, so the check below
    // also keeps &*first from being taken past the last character.
    const auto end = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    if (first >= end) return std::nullopt;
    double dpi = 0;
    // Locale-independent: a comma locale must not turn "144.0" into 144 or 0.
    const auto [stop, error] = std::from_chars(&*first, &*first + (end - first), dpi);
    // The number must fill the trimmed text, so "96dpi" is refused. from_chars also accepts "inf"
    // and "nan", hence isfinite.
    if (error != std::errc{} || stop != &*first + (end - first) || !std::isfinite(dpi) || dpi <= 0)
        return std::nullopt;
    return std::clamp(dpi / kBaseDpi, kMinDisplayScale, kMaxDisplayScale);
}

}  // namespace

std::optional<double> scaleFromXResources(const char* resourceManager) {
    if (!resourceManager || !*resourceManager) return std::nullopt;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resourceManager);
    if (!database) return std::nullopt;
    char* type = nullptr;
    XrmValue value{};
    std::optional<double> scale;
    // value.addr points into the database, so it is parsed before the database is destroyed.
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr)
        scale = parseDpi({value.addr, strnlen(value.addr, value.size)});
    XrmDestroyDatabase(database);
    return scale;
}

std::optional<double> publishedX11Scale(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return std::nullopt;
    return scaleFromXResources(XResourceManagerString(info.info.x11.display));
}

std::optional<double> sdlReportedScale(SDL_Window* window) {
    int units = 0, pixels = 0, unused = 0;
    SDL_GetWindowSize(window, &units, &unused);
    SDL_GetWindowSizeInPixels(window, &pixels, &unused);
    if (units <= 0 || pixels <= 0 || pixels == units) return std::nullopt;
    return std::clamp(static_cast<double>(pixels) / units, kMinDisplayScale, kMaxDisplayScale);
}

}  // namespace plat::host
