/*
 * Translates between three measures of one line of UTF-8 text: byte offsets into text_, indexes
 * into the text as shown, and x positions from a stretch's start. The measuring methods lay out
 * only the stretch they are given, and reachAfter and reachBefore find how long it must be to
 * cover a width. Text and font are held by reference, so both must outlive the object.
 */
#include "EditLine.h"

#include <algorithm>
#include <cmath>

#include "Utf8Steps.h"
#include "plat/graphics/Text.h"

namespace plat {

std::size_t EditLine::step(std::size_t at, long count) const {
    at = std::min(at, text_.size());
    for (; count > 0 && at < text_.size(); --count) at = utf8::next(text_, at);
    for (; count < 0 && at > 0; ++count) at = utf8::previous(text_, at);
    return at;
}

std::string EditLine::shown(std::size_t from, std::size_t to) const {
    to = std::min(to, text_.size());
    from = std::min(from, to);
    if (!password_) return text_.substr(from, to - from);
    // One star for each character, not each byte: a two-byte character gives a single "*".
    return std::string(shownIndex(from, to), '*');
}

std::size_t EditLine::shownIndex(std::size_t from, std::size_t at) const {
    at = std::min(at, text_.size());
    if (at <= from) return 0;
    if (!password_) return at - from;
    return utf8::count(std::string_view(text_).substr(from, at - from));
}

std::size_t EditLine::byteAt(std::size_t from, std::size_t index) const {
    if (!password_) return std::min(from + index, text_.size());
    // A character takes at least one byte, so capping the index at the byte count loses nothing
    // and keeps the cast to long in range.
    return step(from, static_cast<long>(std::min<std::size_t>(index, text_.size())));
}

float EditLine::xOf(std::size_t from, std::size_t to, std::size_t at) const {
    return gfx::caretRect(shown(from, to), font_, shownIndex(from, at)).left;
}

std::size_t EditLine::byteAtX(std::size_t from, std::size_t to, float x) const {
    return byteAt(from, gfx::byteIndexAtX(shown(from, to), font_, x));
}

// Characters of a quarter of the font's size are narrow ones: a guess this many wide
// mostly covers `px` at the first try.
std::size_t EditLine::guessCharacters(float px) const {
    // The floor of 0.5 keeps a font size of zero from dividing by zero. With size 16 and px 100,
    // each is 4 and the guess is 25 + 8 = 33 characters.
    const double each = std::max(0.25 * static_cast<double>(font_.size), 0.5);
    const double count = std::ceil(std::max(0.0f, px) / each) + 8;
    return static_cast<std::size_t>(std::min(count, static_cast<double>(kMostBytes)));
}

std::size_t EditLine::reachAfter(std::size_t from, std::size_t at, float px) const {
    // The doubling ends even for characters without width, since count characters take at least
    // count bytes and so reach kMostBytes or the end of the text.
    for (std::size_t count = guessCharacters(px);; count *= 2) {
        const std::size_t to = step(at, static_cast<long>(count));
        if (to >= text_.size() || to - at >= kMostBytes) return to;
        const std::string stretch = shown(from, to);
        const float end = gfx::caretRect(stretch, font_, stretch.size()).left;
        if (end - gfx::caretRect(stretch, font_, shownIndex(from, at)).left >= px) return to;
    }
}

std::size_t EditLine::reachBefore(std::size_t to, float px) const {
    for (std::size_t count = guessCharacters(px);; count *= 2) {
        const std::size_t from = step(to, -static_cast<long>(count));
        if (from == 0 || to - from >= kMostBytes || width(from, to) >= px) return from;
    }
}

}  // namespace plat
