#include "plat/controls/TEdit.h"

#include <algorithm>

#include "plat/scene/Scene.h"
#include "plat/graphics/Brush.h"
#include "plat/graphics/Text.h"
#include "plat/styles/TBrushObject.h"
#include "plat/styles/TFontObject.h"

namespace plat {

const ClassInfo& TEdit::StaticClass() {
    static const ClassInfo info = ClassBuilder<TEdit>("TEdit", &TStyledControl::StaticClass())
                                      .creatable()
                                      .property<&TEdit::Text, &TEdit::SetText>("Text")
                                      .property<&TEdit::KeyboardType, &TEdit::SetKeyboardType>("KeyboardType")
                                      .property<&TEdit::Password, &TEdit::SetPassword>("Password")
                                      .property<&TEdit::MaxLength, &TEdit::SetMaxLength>("MaxLength")
                                      .event<&TEdit::OnChange>("OnChange")
                                      .build();
    return info;
}

namespace {
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
std::size_t prevBoundary(const std::string& s, std::size_t i) {
    if (i == 0) return 0;
    do --i;
    while (i > 0 && isContinuation(s[i]));
    return i;
}
std::size_t nextBoundary(const std::string& s, std::size_t i) {
    if (i >= s.size()) return s.size();
    do ++i;
    while (i < s.size() && isContinuation(s[i]));
    return i;
}
std::size_t codePoints(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return !isContinuation(c); }));
}
}  // namespace

TEdit::TEdit(TComponent* owner) : TStyledControl(owner) { SetCanFocus(true); }

void TEdit::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    // A new text puts the caret at its end, never inside a character.
    caret_ = anchor_ = text_.size();
    Repaint();
    if (!IsLoading() && OnChange) OnChange(this);
}

void TEdit::SetPassword(bool p) {
    if (p == password_) return;
    password_ = p;
    Repaint();
}

void TEdit::SetCaretPosition(std::size_t p) {
    caret_ = anchor_ = std::min(p, text_.size());
    Repaint();
}

std::size_t TEdit::SelStart() const { return std::min(caret_, anchor_); }
std::size_t TEdit::SelLength() const { return std::max(caret_, anchor_) - SelStart(); }

void TEdit::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
    Repaint();
}

void TEdit::edited(std::string newText, std::size_t newCaret) {
    caret_ = anchor_ = newCaret;
    if (newText == text_) {
        Repaint();
        return;
    }
    text_ = std::move(newText);
    changedSinceEnter_ = true;
    Repaint();
    if (OnChange) OnChange(this);
}

void TEdit::replaceSelection(const std::string& with) {
    std::string insert = with;
    if (maxLength_ > 0) {
        const std::size_t room = static_cast<std::size_t>(maxLength_) - std::min<std::size_t>(
            static_cast<std::size_t>(maxLength_), codePoints(text_) - codePoints(text_.substr(SelStart(), SelLength())));
        while (codePoints(insert) > room) insert.erase(prevBoundary(insert, insert.size()));
    }
    std::string next = text_;
    const std::size_t start = SelStart();
    next.replace(start, SelLength(), insert);
    edited(std::move(next), start + insert.size());
}

void TEdit::TypedText(const std::string& utf8) {
    std::string printable;
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) printable += c;
    if (!printable.empty()) replaceSelection(printable);
}

void TEdit::KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) {
    TStyledControl::KeyDown(key, keyChar, shift);
    const bool extend = shift.contains(TShiftStateFlag::ssShift);
    const bool ctrl = shift.contains(TShiftStateFlag::ssCtrl);
    auto moveTo = [&](std::size_t p) {
        caret_ = p;
        if (!extend) anchor_ = p;
        Repaint();
    };
    switch (key) {
        case vk::Left:
            moveTo(!extend && SelLength() ? SelStart() : prevBoundary(text_, caret_));
            break;
        case vk::Right:
            moveTo(!extend && SelLength() ? SelStart() + SelLength() : nextBoundary(text_, caret_));
            break;
        case vk::Home: moveTo(0); break;
        case vk::End: moveTo(text_.size()); break;
        case vk::Back:
            if (SelLength()) replaceSelection("");
            else if (caret_ > 0) {
                const std::size_t from = prevBoundary(text_, caret_);
                std::string next = text_;
                next.erase(from, caret_ - from);
                edited(std::move(next), from);
            }
            break;
        case vk::Delete:
            if (SelLength()) replaceSelection("");
            else if (caret_ < text_.size()) {
                std::string next = text_;
                next.erase(caret_, nextBoundary(text_, caret_) - caret_);
                edited(std::move(next), caret_);
            }
            break;
        case vk::Return:
            if (changedSinceEnter_ && OnChange) {
                changedSinceEnter_ = false;
                OnChange(this);
            }
            break;
        default:
            if (ctrl && key == 'A') SelectAll();
            else if (ctrl && (key == 'C' || key == 'X') && SelLength() && !password_) {
                if (IScene* scene = Scene()) scene->SetClipboardText(text_.substr(SelStart(), SelLength()));
                if (key == 'X') replaceSelection("");
            } else if (ctrl && key == 'V') {
                if (IScene* scene = Scene()) {
                    std::string clip = scene->ClipboardText();
                    clip.erase(std::remove_if(clip.begin(), clip.end(), [](char c) { return c == '\n' || c == '\r'; }),
                               clip.end());
                    if (!clip.empty()) replaceSelection(clip);
                }
            } else
                return;
    }
    key = 0;
}

gfx::RectF TEdit::textBox() const {
    if (contentPart_) {
        const gfx::PointF origin = AbsoluteToLocal(contentPart_->LocalToAbsolute({0, 0}));
        return gfx::RectF::fromSize(origin.x, origin.y, contentPart_->Width(), contentPart_->Height());
    }
    return {4, 2, Width() - 4, Height() - 2};
}

std::size_t TEdit::offsetAt(float x) const {
    const std::string shown = password_ ? std::string(codePoints(text_), '*') : text_;
    std::size_t index = gfx::byteIndexAtX(shown, font_, x - textBox().left + scrollX_);
    if (password_) {
        std::size_t byte = 0;
        for (std::size_t i = 0; i < index && byte < text_.size(); ++i) byte = nextBoundary(text_, byte);
        return byte;
    }
    return std::min(index, text_.size());
}

void TEdit::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    caret_ = offsetAt(x);
    if (!shift.contains(TShiftStateFlag::ssShift)) anchor_ = caret_;
    selecting_ = true;
    Repaint();
}

void TEdit::MouseMove(TShiftState shift, float x, float y) {
    TStyledControl::MouseMove(shift, x, y);
    if (!selecting_) return;
    caret_ = offsetAt(x);
    Repaint();
}

void TEdit::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseUp(button, shift, x, y);
    selecting_ = false;
}

void TEdit::CaptureLost() { selecting_ = false; }

void TEdit::DoEnter() {
    changedSinceEnter_ = false;
    Repaint();
}

void TEdit::DoExit() {
    anchor_ = caret_;
    Repaint();
    if (changedSinceEnter_) {
        changedSinceEnter_ = false;
        if (OnChange) OnChange(this);
    }
}

void TEdit::ApplyStyle() {
    TStyledControl::ApplyStyle();
    contentPart_ = FindStylePart("content");
    const auto* foreground = FindStylePartOrDefault<TBrushObject>("foreground");
    const auto* selection = FindStylePartOrDefault<TBrushObject>("selection");
    textBrush_ = foreground ? foreground->Brush() : nullptr;
    selectionBrush_ = selection ? selection->Brush() : nullptr;
    // The style's font object gives the text its family and size.
    font_ = gfx::Font{};
    if (const auto* part = FindStylePart<TFontObject>("font")) {
        if (const std::string& family = part->Font()->Family(); !family.empty()) font_.family = family;
        if (const float size = part->Font()->Size(); size > 0) font_.size = size;
    }
}

void TEdit::FreeStyle() {
    contentPart_ = nullptr;
    textBrush_ = selectionBrush_ = nullptr;
    TStyledControl::FreeStyle();
}

void TEdit::AfterPaint(gfx::Canvas& canvas) {
    const gfx::RectF box = textBox();
    const gfx::Font font = font_;
    const std::string shown = password_ ? std::string(codePoints(text_), '*') : text_;
    if (!textBrush_) return;
    const std::uint32_t color = textBrush_->Color();
    std::size_t caretShown = caret_, anchorShown = anchor_;
    if (password_) {
        caretShown = codePoints(text_.substr(0, caret_));
        anchorShown = codePoints(text_.substr(0, anchor_));
    }
    // Keep the caret inside the box.
    const float caretX = gfx::caretRect(shown, font, caretShown).left;
    if (caretX - scrollX_ > box.width() - 1) scrollX_ = caretX - box.width() + 1;
    if (caretX - scrollX_ < 0) scrollX_ = caretX;
    canvas.save();
    canvas.clipRect(box);
    gfx::TextOptions options;
    options.accelerators = false;
    const gfx::RectF textArea{box.left - scrollX_, box.top, box.left - scrollX_ + 100000, box.bottom};
    if (IsFocused() && caret_ != anchor_ && selectionBrush_) {
        const float a = gfx::caretRect(shown, font, std::min(caretShown, anchorShown)).left;
        const float b = gfx::caretRect(shown, font, std::max(caretShown, anchorShown)).left;
        gfx::Brush brush;
        brush.kind = gfx::BrushKind::Solid;
        brush.color = selectionBrush_->Color();
        canvas.fillRect({textArea.left + a, box.top + 2, textArea.left + b, box.bottom - 2}, brush);
    }
    canvas.fillText(textArea, shown, font, color, options);
    if (IsFocused()) {
        gfx::Brush brush;
        brush.kind = gfx::BrushKind::Solid;
        brush.color = color;
        const float x = std::round(textArea.left + caretX);
        canvas.fillRect({x, box.top + 3, x + 1, box.bottom - 3}, brush);
    }
    canvas.restore();
}

}  // namespace plat
