/*
 * Draws one text in one font and colour within the control's bounds. A setter ignores an unchanged
 * value and otherwise asks for a repaint, unless the control is still loading. The font for
 * drawing is built on first use and kept until the published font reports a change, while
 * alignment, wrapping and trimming are translated on each paint.
 */
#include "plat/styles/TText.h"

namespace plat {

const ClassInfo& TText::StaticClass() {
    static const ClassInfo info = ClassBuilder<TText>("TText", &TControl::StaticClass())
                                      .creatable()
                                      .property<&TText::Text, &TText::SetText>("Text")
                                      .object<&TText::Font>("Font")
                                      .color<&TText::Color, &TText::SetColor>("Color")
                                      .property<&TText::HorzTextAlign, &TText::SetHorzTextAlign>("HorzTextAlign")
                                      .property<&TText::VertTextAlign, &TText::SetVertTextAlign>("VertTextAlign")
                                      .property<&TText::WordWrap, &TText::SetWordWrap>("WordWrap")
                                      .property<&TText::Trimming, &TText::SetTrimming>("Trimming")
                                      .build();
    return info;
}

TText::TText(TComponent* owner) : TControl(owner), font_(std::make_unique<TFont>()) {
    SetHitTest(false);
    // The cached font must be dropped before the repaint is asked for, or Paint could still draw
    // with the old family, size or style.
    font_->OnChange = [this] {
        gfxFontValid_ = false;
        changed();
    };
}

TText::~TText() = default;

void TText::changed() {
    // During loading the setters run one after another, and a repaint for each would show a
    // half-set control.
    if (!IsLoading()) Repaint();
}

void TText::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    changed();
}

void TText::SetColor(std::uint32_t c) {
    if (c == color_) return;
    color_ = c;
    changed();
}

void TText::SetHorzTextAlign(TTextAlign a) {
    if (a == horz_) return;
    horz_ = a;
    changed();
}

void TText::SetVertTextAlign(TTextAlign a) {
    if (a == vert_) return;
    vert_ = a;
    changed();
}

void TText::SetWordWrap(bool w) {
    if (w == wordWrap_) return;
    wordWrap_ = w;
    changed();
}

void TText::SetTrimming(TTextTrimming t) {
    if (t == trimming_) return;
    trimming_ = t;
    changed();
}

const gfx::Font& TText::GfxFont() const {
    // The result refers to the cached member, so the next rebuild overwrites what an earlier
    // caller still holds.
    if (!gfxFontValid_) {
        const TFontStyles s = font_->Style();
        gfxFont_ = gfx::Font{font_->Family(),
                             font_->Size(),
                             s.contains(TFontStyle::fsBold),
                             s.contains(TFontStyle::fsItalic),
                             s.contains(TFontStyle::fsUnderline),
                             s.contains(TFontStyle::fsStrikeOut)};
        gfxFontValid_ = true;
    }
    return gfxFont_;
}

namespace {
gfx::TextAlign toGfx(TTextAlign a) {
    switch (a) {
        case TTextAlign::taLeading: return gfx::TextAlign::Leading;
        case TTextAlign::taTrailing: return gfx::TextAlign::Trailing;
        // Leaves the switch to share the final return, which also covers a value outside the
        // enumeration.
        case TTextAlign::taCenter: break;
    }
    return gfx::TextAlign::Center;
}
gfx::TextTrimming toGfx(TTextTrimming t) {
    switch (t) {
        case TTextTrimming::ttCharacter: return gfx::TextTrimming::Character;
        case TTextTrimming::ttWord: return gfx::TextTrimming::Word;
        case TTextTrimming::ttNone: break;
    }
    return gfx::TextTrimming::None;
}
}  // namespace

gfx::TextOptions TText::GfxOptions() const {
    gfx::TextOptions o;
    o.horizontal = toGfx(horz_);
    o.vertical = toGfx(vert_);
    o.wordWrap = wordWrap_;
    o.trimming = toGfx(trimming_);
    o.accelerators = true;
    return o;
}

void TText::Paint(gfx::Canvas& canvas) {
    // An empty or fully transparent text would leave no mark, so this returns before a font is
    // built for it.
    if (text_.empty() || gfx::alphaOf(color_) == 0) return;
    canvas.fillText(LocalRect(), text_, GfxFont(), color_, GfxOptions());
}

}  // namespace plat
