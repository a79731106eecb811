#pragma once
#include <memory>
#include <string_view>
#include <utility>

#include "plat/controls/TStyledControl.h"
#include "plat/graphics/Font.h"

namespace plat {

enum class TVirtualKeyboardType : unsigned char {
    vktDefault, vktNumbersAndPunctuation, vktNumberPad, vktPhonePad, vktAlphabet, vktURL, vktNamePhonePad,
    vktEmailAddress, vktDecimalNumberPad,
};
PLAT_ENUM_NAMES(TVirtualKeyboardType, "vktDefault", "vktNumbersAndPunctuation", "vktNumberPad", "vktPhonePad",
                "vktAlphabet", "vktURL", "vktNamePhonePad", "vktEmailAddress", "vktDecimalNumberPad");

// A one-line text entry. OnChange follows every edit that changes the text (typing,
// deleting, cutting, pasting, undoing and redoing), and again on Enter and on losing the
// focus when the text changed since the focus came. Besides the keys of its kind it works
// by words with Ctrl, selects a word on a double click and everything on a triple click,
// shares the desktop's primary selection (the middle button pastes it) and has a menu of
// its editing commands.
class TEdit : public TStyledControl {
    PLAT_CLASS(TEdit)
public:
    explicit TEdit(TComponent* owner);
    ~TEdit() override;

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
    // Takes back the last edit (a typed word, a deletion, a cut or paste), or makes again
    // the last one taken back; either raises OnChange.
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    // The clipboard commands; a password is never copied.
    bool CanCopy() const;
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    void DeleteSelection();
    // Offers what is selected as the desktop's primary selection (never a password's).
    // Done when a selecting gesture ends (a key or a button let go), not at every step of it.
    void OfferSelection();
    // The menu of the editing commands (Undo, Redo, Cut, Copy, Paste, Delete, Select All),
    // each enabled only when it can act, opened at a point of the box: by a right click that
    // does not move, by the Menu key or Shift+F10. Null while it is closed.
    void ShowContextMenu(gfx::PointF local, bool byKeyboard = false);
    class ContextMenu* OpenContextMenu() const { return menu_.get(); }

    TNotifyEvent OnChange;

    // Typed characters, as the window receives them.
    bool TakesTypedText() const override { return true; }
    void TypedText(const std::string& utf8) override;
    void KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseMove(TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    void KeyUp(TKey& key, char32_t& keyChar, TShiftState shift) override;
    bool CapturesMouse() const override { return true; }
    void CaptureLost() override;
    void MouseLeave() override;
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
    void replaceSelection(std::string_view insert, bool typing = false);
    void pasteText(std::string text);
    std::size_t wordBefore(std::size_t at) const;
    std::size_t wordAfter(std::size_t at) const;
    std::pair<std::size_t, std::size_t> wordAround(std::size_t at) const;
    void dropMenu();
    void edit(std::size_t start, std::size_t length, std::string_view insert, bool typing = false);
    void change(std::size_t start, std::size_t length, std::string_view insert, std::size_t caret, std::size_t anchor);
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
    // What a drag with the left button selects by, from the presses that began it.
    enum class SelectingBy : unsigned char { Characters, Words, All };
    SelectingBy selectingBy_ = SelectingBy::Characters;
    int clicks_ = 0;
    std::pair<std::size_t, std::size_t> firstWord_;
    bool middlePressed_ = false;
    // A right press that has not moved yet: a release there opens the menu.
    bool rightPressed_ = false;
    gfx::PointF rightPress_;
    // The open menu, and the one that closed last: it may close from inside its own handling.
    std::unique_ptr<class ContextMenu> menu_, closedMenu_;
    // What was last offered as the primary selection, so that it is offered once.
    std::size_t offeredStart_ = 0, offeredLength_ = 0, offeredRevision_ = 0;
    std::size_t revision_ = 1;  // counts the changes of the text
    // The line is laid out from byte lineStart_ on (a character's start); scrollX_ is how far
    // left of the box that start lies.
    std::size_t lineStart_ = 0;
    float scrollX_ = 0;
    float shownCaretX_ = 0;  // where the last paint put the caret, in the box's coordinates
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
    std::unique_ptr<class EditHistory> history_;
};

}  // namespace plat
