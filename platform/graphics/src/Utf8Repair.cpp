/*
 * Works on a copy, overwriting the byte where validation stops and resuming just after it, until
 * the remainder passes.
 */
#include "Utf8Repair.h"

#include <glib.h>

namespace plat::gfx {

std::string repairUtf8(std::string_view text) {
    std::string out(text);
    std::size_t at = 0;
    while (at < out.size()) {
        const gchar* end = nullptr;
        const gchar* start = out.data() + at;
        // Given an explicit length, GLib rejects NUL too, leaving `end` on it.
        if (g_utf8_validate(start, static_cast<gssize>(out.size() - at), &end)) break;
        const std::size_t bad = static_cast<std::size_t>(end - out.data());
        out[bad] = '?';
        at = bad + 1;
    }
    return out;
}

}  // namespace plat::gfx
