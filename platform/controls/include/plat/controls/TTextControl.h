#pragma once
// A styled control with a text. Font family, size, style and colour, and the alignment,
// come from the style's "text" part unless the control keeps them (StyledSettings).

#include <memory>
#include <string>

#include "plat/controls/TStyledControl.h"
#include "plat/scene/TFont.h"

namespace plat {

class TText;

enum class TStyledSetting : unsigned char { ssFamily, ssSize, ssStyle, ssFontColor, ssOther };
PLAT_ENUM_NAMES(TStyledSetting, "ssFamily", "ssSize", "ssStyle", "ssFontColor", "ssOther");
using TStyledSettings = TSet<TStyledSetting>;

class TTextControl : public TStyledControl {
    PLAT_CLASS(TTextControl)
public:
    explicit TTextControl(TComponent* owner);
    ~TTextControl() override;

    const std::string& Text() const { return text_; }
    virtual void SetText(const std::string& text);

    TFont* Font() const { return font_.get(); }
    std::uint32_t FontColor() const { return fontColor_; }
    void SetFontColor(std::uint32_t c);
    TTextAlign TextAlign() const { return textAlign_; }
    void SetTextAlign(TTextAlign a);
    TTextAlign VertTextAlign() const { return vertTextAlign_; }
    void SetVertTextAlign(TTextAlign a);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool w);
    TTextTrimming Trimming() const { return trimming_; }
    void SetTrimming(TTextTrimming t);
    // The settings taken from the style's "text" part when a style is applied; the others
    // keep the control's own values. ssOther stands for alignment, wrapping and trimming.
    TStyledSettings StyledSettings() const { return styledSettings_; }
    void SetStyledSettings(TStyledSettings s);

    // The caption part of the style in use, or null.
    TText* TextPart() const { return textPart_; }

    const LookContract& LookParts() const override;

protected:
    // The text as the style's "text" part should show it.
    virtual std::string DisplayedText() const { return text_; }
    // Pushes text and the settings the control keeps into the "text" part.
    void UpdateTextPart();
    void ApplyStyle() override;
    virtual void TextChanged() {}

private:
    void takeStyleDefaults(const TText& part);
    void fontChanged();

    std::string text_;
    std::unique_ptr<TFont> font_;
    std::uint32_t fontColor_ = 0xFF000000;
    TTextAlign textAlign_ = TTextAlign::taLeading;
    TTextAlign vertTextAlign_ = TTextAlign::taCenter;
    bool wordWrap_ = false;
    TTextTrimming trimming_ = TTextTrimming::ttNone;
    TStyledSettings styledSettings_{TStyledSetting::ssFamily, TStyledSetting::ssSize, TStyledSetting::ssFontColor};
    TText* textPart_ = nullptr;
    bool takingStyle_ = false;  // font changes made while taking the style's defaults
};

}  // namespace plat
