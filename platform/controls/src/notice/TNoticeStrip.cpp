/*
 * Shows a few lines of notices along the bottom edge, and hides itself at zero height when there
 * are none. SetNotices keeps the full list to recognise a repeat, and a capped copy from which it
 * sets the height and Paint draws one row per line.
 */
#include "plat/controls/TNoticeStrip.h"

#include <algorithm>
#include <string>

#include "plat/graphics/Brush.h"
#include "plat/graphics/Canvas.h"
#include "plat/graphics/Text.h"

namespace plat {

namespace {
// The message box's text colour on a pale warning face, with a rule above.
constexpr gfx::AlphaColor kFace = 0xFFFFF4CE, kRule = 0xFFD9B44A, kText = 0xFF1F1F1F;
constexpr float kTextInset = 8;
}  // namespace

const ClassInfo& TNoticeStrip::StaticClass() {
    // Without creatable() the class description has no create function.
    static const ClassInfo info = ClassBuilder<TNoticeStrip>("TNoticeStrip", &TControl::StaticClass()).build();
    return info;
}

TNoticeStrip::TNoticeStrip(TComponent* owner) : TControl(owner) {
    SetAlign(TAlignLayout::alBottom);
    SetVisible(false);
    SetHeight(0);
}

void TNoticeStrip::SetNotices(std::vector<std::string> notices) {
    if (notices == notices_) return;
    notices_ = std::move(notices);
    shown_.assign(notices_.begin(), notices_.begin() + std::min<std::ptrdiff_t>(std::ssize(notices_), kMaxLines));
    if (std::ssize(notices_) > kMaxLines) {
        // The last line gives way to the summary, so its notice counts as hidden too: with a limit
        // of 5 and 8 notices, 4 are shown and the fifth line says 4 more.
        const auto more = notices_.size() - kMaxLines + 1;
        shown_.back() = "… and " + std::to_string(more) + " more";
    }
    // Where it was and where it will be: the strip may shrink, grow or go.
    Repaint();
    SetHeight(shown_.empty() ? 0 : static_cast<float>(shown_.size()) * kLineHeight + 2 * kPadding);
    SetVisible(!shown_.empty());
    Repaint();
}

void TNoticeStrip::Paint(gfx::Canvas& canvas) {
    const float w = Width(), h = Height();
    canvas.fillRect({0, 0, w, h}, gfx::Brush::solid(kFace));
    canvas.fillRect({0, 0, w, 1}, gfx::Brush::solid(kRule));
    gfx::TextOptions options;
    // Each notice has one row, so a long one is cut at a character.
    options.trimming = gfx::TextTrimming::Character;
    options.accelerators = false;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const float top = kPadding + static_cast<float>(i) * kLineHeight;
        canvas.fillText({kTextInset, top, w - kTextInset, top + kLineHeight}, shown_[i], gfx::Font{}, kText, options);
    }
}

}  // namespace plat
