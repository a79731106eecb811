#pragma once
#include <string_view>

#include "plat/controls/TStyledControl.h"
#include "plat/graphics/Font.h"

namespace plat {

enum class TVirtualKeyboardType : unsigned char {
    vktDefault, vktNumbersAndPunctuation, vktNumberPad, vktPhonePad, vktAlphabet, vktURL, vktNamePhonePad,
    vktEmailAddress, vktDecimalNumberPad,
};
PLAT_ENUM_NAMES(TVirtualKeyboardType, "vktDefault", "vktNumbersAndPunctuation", "vktNumberPad", "vktPhonePad",
                "vktAlphabet", "vktURL", "vktNamePhonePad", "vktEmailAddress", "vktDecimalNumberPad");

// A one-line text entry. OnChange follows every edit that changes the text, and again on
// Enter and on losing the focus when the text changed since the focus came.
class TEdit : public TStyledControl {
    PLAT_CLASS(TEdit)
public:
    explicit TEdit(TComponent* owner);

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    TVirtualKeyboardType KeyboardType() const { return keyboardType_; }
    void SetKeyboardType(TVirtualKeyboardType k) { keyboardType_ = k; }
    bool Password() const { return password_; }
    void SetPassword(bool p);
    std::int64_t MaxLength() const { return maxLength_; }
    void SetMaxLength(std::int64_t m) { maxLength_ = m; }
    // Caret and selection, as byte offsets into Text().
    std::size_t CaretPosition() const { return caret_; }
    void SetCaretPosition(std::size_t p);
    std::size_t SelStart() const;
    std::size_t SelLength() const;
    void SelectAll();

    TNotifyEvent OnChange;

    // Typed characters, as the window receives them.
    bool TakesTypedText() const override { return true; }
    void TypedText(const std::string& utf8) override;
    void KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseMove(TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    bool CapturesMouse() const override { return true; }
    void CaptureLost() override;
    void DoEnter() override;
    void DoExit() override;

    const LookContract& LookParts() const override;

protected:
    void AfterPaint(gfx::Canvas& canvas) override;
    void ApplyStyle() override;
    void FreeStyle() override;

private:
    struct ShownLine {
        std::size_t end;  // of the stretch laid out, from lineStart_
        float caretX;     // in that stretch
    };
    void replaceSelection(std::string_view insert);
    void edit(std::size_t start, std::size_t length, std::string_view insert);
    void restartLineAt(std::size_t at);
    bool leftOfBox(std::size_t at) const;
    ShownLine scrollToCaret(const class EditLine& line, float boxWidth);
    std::size_t offsetAt(float x) const;
    gfx::RectF textBox() const;

    std::string text_;
    TVirtualKeyboardType keyboardType_ = TVirtualKeyboardType::vktDefault;
    bool password_ = false;
    std::int64_t maxLength_ = 0;
    std::size_t caret_ = 0, anchor_ = 0;
    bool changedSinceEnter_ = false;
    bool selecting_ = false;
    // The line is laid out from byte lineStart_ on (a character's start); scrollX_ is how far
    // left of the box that start lies.
    std::size_t lineStart_ = 0;
    float scrollX_ = 0;
    // Bound when a look is applied: where the text goes, and the brushes of the text (and
    // caret) and of the selection, from the look or else from the default look.
    TControl* contentPart_ = nullptr;
    const class TBrushObject* foregroundPart_ = nullptr;
    const class TBrushObject* selectionPart_ = nullptr;
    const class TFontObject* fontPart_ = nullptr;
    // Where the selection and the caret reach, top and bottom, inside the text box.
    const TControl* selectionAreaPart_ = nullptr;
    const TControl* caretAreaPart_ = nullptr;
    const class TBrush* textBrush_ = nullptr;
    const class TBrush* selectionBrush_ = nullptr;
    // Where the text goes in a look without a "content": inside the margins the default
    // style's look gives its content (left, top, right, bottom).
    float inset_[4] = {0, 0, 0, 0};
    gfx::Font font_;
};

}  // namespace plat
