#pragma once
// Stretches of an edit box's one line of text, as shown (a password as one "*" for each
// character) and measured from where each stretch starts. A box shows a few dozen
// characters, so the edit box lays out stretches around what it shows, never its whole
// text: a keystroke in a megabyte then costs what one in a short line does.

#include <cstddef>
#include <string>

#include "plat/graphics/Font.h"

namespace plat {

class EditLine {
public:
    // Longest stretch laid out to find a place on the line: text whose characters have no
    // width (or a box many screens wide) is shown, and hit, only that far from the caret.
    static constexpr std::size_t kMostBytes = std::size_t{8} << 10;

    EditLine(const std::string& text, bool password, const gfx::Font& font)
        : text_(text), password_(password), font_(font) {}

    // Bytes [from, to) of the text as shown.
    std::string shown(std::size_t from, std::size_t to) const;
    // The index in shown(from, ...) of the character at byte `at`, and back.
    std::size_t shownIndex(std::size_t from, std::size_t at) const;
    std::size_t byteAt(std::size_t from, std::size_t shownIndex) const;
    // Caret x of byte `at` in the stretch laid out from `from` to `to`.
    float xOf(std::size_t from, std::size_t to, std::size_t at) const;
    // The stretch's width.
    float width(std::size_t from, std::size_t to) const { return xOf(from, to, to); }
    // Where a stretch laid out from `from` runs at least `px` past byte `at` (or the text,
    // or kMostBytes past `at`, ends).
    std::size_t reachAfter(std::size_t from, std::size_t at, float px) const;
    // Where a stretch ending at `to` is at least `px` wide (or the text or kMostBytes starts).
    std::size_t reachBefore(std::size_t to, float px) const;
    // The byte nearest to x in the stretch from `from` to `to` (x from its start).
    std::size_t byteAtX(std::size_t from, std::size_t to, float x) const;

    // `count` characters on from byte `at` (or back, for `count` below zero), within the text.
    std::size_t step(std::size_t at, long count) const;

private:
    std::size_t guessCharacters(float px) const;

    const std::string& text_;
    bool password_;
    const gfx::Font& font_;
};

}  // namespace plat
