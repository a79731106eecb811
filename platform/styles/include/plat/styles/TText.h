#pragma once
// A text drawn in the object's rectangle: the caption part of text controls. "&" marks
// an accelerator, so a single "&" is not shown and "&&" shows one.

#include <cstdint>
#include <memory>
#include <string>

#include "plat/graphics/Font.h"
#include "plat/graphics/Text.h"
#include "plat/scene/TControl.h"
#include "plat/scene/TFont.h"

namespace plat {

class TText : public TControl {
    PLAT_CLASS(TText)
public:
    explicit TText(TComponent* owner);
    ~TText() override;

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    TFont* Font() const { return font_.get(); }
    std::uint32_t Color() const { return color_; }
    void SetColor(std::uint32_t c);
    TTextAlign HorzTextAlign() const { return horz_; }
    void SetHorzTextAlign(TTextAlign a);
    TTextAlign VertTextAlign() const { return vert_; }
    void SetVertTextAlign(TTextAlign a);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool w);
    TTextTrimming Trimming() const { return trimming_; }
    void SetTrimming(TTextTrimming t);

    // What painting uses, kept until a value changes.
    const gfx::Font& GfxFont() const;
    gfx::TextOptions GfxOptions() const;

protected:
    void Paint(gfx::Canvas& canvas) override;

private:
    void changed();

    std::string text_;
    std::unique_ptr<TFont> font_;
    std::uint32_t color_ = 0xFF000000;
    TTextAlign horz_ = TTextAlign::taCenter;
    TTextAlign vert_ = TTextAlign::taCenter;
    bool wordWrap_ = true;
    TTextTrimming trimming_ = TTextTrimming::ttNone;
    mutable gfx::Font gfxFont_;
    mutable bool gfxFontValid_ = false;
};

}  // namespace plat
