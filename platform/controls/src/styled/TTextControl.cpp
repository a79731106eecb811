/*
 * Keeps a caption with its font, colour and layout settings, and passes them to the text part of
 * the current look. Setters store a value and, while a part is bound, push just that one to it.
 * When a look is applied, the settings that StyledSettings leaves to the style are read from the
 * part, then the whole set is written back, so the control's own choices override the look. The
 * values live in the control and so outlast any one look.
 */
#include "plat/controls/TTextControl.h"

#include "plat/styles/TBrushObject.h"
#include "plat/styles/TText.h"

namespace plat {

const ClassInfo& TTextControl::StaticClass() {
    using T = TTextControl;
    static const ClassInfo info = ClassBuilder<T>("TTextControl", &TStyledControl::StaticClass())
                                      .property<&T::Text, &T::SetText>("Text")
                                      .object<&T::Font>("Font")
                                      .color<&T::FontColor, &T::SetFontColor>("FontColor")
                                      .property<&T::TextAlign, &T::SetTextAlign>("TextAlign")
                                      .property<&T::VertTextAlign, &T::SetVertTextAlign>("VertTextAlign")
                                      .property<&T::WordWrap, &T::SetWordWrap>("WordWrap")
                                      .property<&T::Trimming, &T::SetTrimming>("Trimming")
                                      .property<&T::StyledSettings, &T::SetStyledSettings>("StyledSettings")
                                      .build();
    return info;
}

TTextControl::TTextControl(TComponent* owner) : TStyledControl(owner), font_(std::make_unique<TFont>()) {
    // Font has no setter of its own here: edits are made on the object itself and reach the part
    // through this callback.
    font_->OnChange = [this] { fontChanged(); };
}

TTextControl::~TTextControl() = default;

void TTextControl::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    if (textPart_) textPart_->SetText(DisplayedText());
    TextChanged();
    Repaint();
}

void TTextControl::fontChanged() {
    // takeStyleDefaults is still reading the part. Passing on the change of family now would
    // assign the old size and style to the part, and the next lines would read those back as the
    // style's.
    if (takingStyle_) return;
    if (textPart_) textPart_->Font()->Assign(*font_);
    Repaint();
}

void TTextControl::SetFontColor(std::uint32_t c) {
    if (c == fontColor_) return;
    fontColor_ = c;
    if (textPart_) textPart_->SetColor(c);
    Repaint();
}

void TTextControl::SetTextAlign(TTextAlign a) {
    if (a == textAlign_) return;
    textAlign_ = a;
    if (textPart_) textPart_->SetHorzTextAlign(a);
}

void TTextControl::SetVertTextAlign(TTextAlign a) {
    if (a == vertTextAlign_) return;
    vertTextAlign_ = a;
    if (textPart_) textPart_->SetVertTextAlign(a);
}

void TTextControl::SetWordWrap(bool w) {
    if (w == wordWrap_) return;
    wordWrap_ = w;
    if (textPart_) textPart_->SetWordWrap(w);
}

void TTextControl::SetTrimming(TTextTrimming t) {
    if (t == trimming_) return;
    trimming_ = t;
    if (textPart_) textPart_->SetTrimming(t);
}

// The bound part can't supply a newly added setting, because UpdateTextPart has overwritten it
// with the control's values; a fresh copy of the look is needed.
void TTextControl::SetStyledSettings(TStyledSettings s) {
    if (s == styledSettings_) return;
    styledSettings_ = s;
    // What the style gives has changed: take it again before the next paint.
    if (ResourceLink()) NeedStyleLookup();
}

// Each setter above pushes only its own value, so a trigger animating another property of
// the part (the text colour of a selected item) is not undone by an unrelated change.
void TTextControl::UpdateTextPart() {
    if (!textPart_) return;
    textPart_->SetText(DisplayedText());
    textPart_->Font()->Assign(*font_);
    textPart_->SetColor(fontColor_);
    textPart_->SetHorzTextAlign(textAlign_);
    textPart_->SetVertTextAlign(vertTextAlign_);
    textPart_->SetWordWrap(wordWrap_);
    textPart_->SetTrimming(trimming_);
}

void TTextControl::ApplyStyle() {
    TStyledControl::ApplyStyle();
    if (!textPart_) return;
    // Must come before UpdateTextPart, which overwrites the very values read here.
    takeStyleDefaults(*textPart_);
    UpdateTextPart();
}

void TTextControl::takeStyleDefaults(const TText& part) {
    // With only ssFamily in the set, the family comes from the look while size, style, colour and
    // layout stay the control's own.
    const TStyledSettings s = styledSettings_;
    takingStyle_ = true;
    if (s.contains(TStyledSetting::ssFamily)) font_->SetFamily(part.Font()->Family());
    if (s.contains(TStyledSetting::ssSize)) font_->SetSize(part.Font()->Size());
    if (s.contains(TStyledSetting::ssStyle)) font_->SetStyle(part.Font()->Style());
    takingStyle_ = false;
    if (s.contains(TStyledSetting::ssFontColor)) {
        // A look with a foreground brush gives its text that colour; otherwise the caption
        // part's own colour stands.
        const auto* foreground = FindStylePart<TBrushObject>("foreground");
        fontColor_ = foreground ? foreground->Brush()->Color() : part.Color();
    }
    // One flag covers all four: alignment can't stay the control's own while wrapping follows the
    // style.
    if (s.contains(TStyledSetting::ssOther)) {
        // Written straight to the fields, as UpdateTextPart pushes them afterwards.
        textAlign_ = part.HorzTextAlign();
        vertTextAlign_ = part.VertTextAlign();
        wordWrap_ = part.WordWrap();
        trimming_ = part.Trimming();
    }
}

// A look without a "text" shows no caption; the control keeps its text all the same.
const LookContract& TTextControl::LookParts() const {
    // Optional means bindParts does not list an absent part as missing; textPart_ is then null and
    // the setters only store.
    static const LookContract parts =
        LookContract::Of<TTextControl>().part<&TTextControl::textPart_>("text", PartNeed::Optional).build();
    return parts;
}

}  // namespace plat
