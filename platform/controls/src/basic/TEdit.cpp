#include "plat/controls/TEdit.h"

#include <algorithm>

#include "EditLine.h"
#include "Utf8Steps.h"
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

TEdit::TEdit(TComponent* owner) : TStyledControl(owner) { SetCanFocus(true); }

void TEdit::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    // A new text puts the caret at its end, never inside a character.
    caret_ = anchor_ = text_.size();
    restartLineAt(0);
    Repaint();
    if (!IsLoading() && OnChange) OnChange(this);
}

void TEdit::SetPassword(bool p) {
    if (p == password_) return;
    password_ = p;
    Repaint();
}

void TEdit::SetCaretPosition(std::size_t p) {
    caret_ = anchor_ = utf8::characterStart(text_, std::min(p, text_.size()));
    Repaint();
}

std::size_t TEdit::SelStart() const { return std::min(caret_, anchor_); }
std::size_t TEdit::SelLength() const { return std::max(caret_, anchor_) - SelStart(); }

void TEdit::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
    Repaint();
}

// The line is laid out from byte `at` on, which goes to the box's left edge.
void TEdit::restartLineAt(std::size_t at) {
    lineStart_ = at;
    scrollX_ = 0;
}

// Whether byte `at` lies left of what the box shows (the line is laid out from lineStart_ on).
bool TEdit::leftOfBox(std::size_t at) const {
    if (at < lineStart_) return true;
    if (scrollX_ <= 0 || at - lineStart_ > EditLine::kMostBytes) return false;
    return EditLine(text_, password_, font_).width(lineStart_, at) < scrollX_;
}

// Edits in place: the text is copied only where it changes, however long it is. An edit
// that starts left of the box is shown from its start, so what was typed or pasted over a
// selection reaching out of the box shows.
void TEdit::edit(std::size_t start, std::size_t length, std::string_view insert) {
    const bool same = text_.compare(start, length, insert) == 0;
    caret_ = anchor_ = start + insert.size();
    if (!same) {
        if (leftOfBox(start)) restartLineAt(start);
        text_.replace(start, length, insert);
        changedSinceEnter_ = true;
    }
    Repaint();
    if (!same && OnChange) OnChange(this);
}

void TEdit::replaceSelection(std::string_view insert) {
    const std::size_t start = SelStart(), length = SelLength();
    if (maxLength_ > 0) {
        const std::size_t kept = utf8::count(text_) - utf8::count(std::string_view(text_).substr(start, length));
        const std::size_t most = static_cast<std::size_t>(maxLength_);
        std::size_t room = most > kept ? most - kept : 0, end = 0;
        for (; room > 0 && end < insert.size(); --room) end = utf8::next(insert, end);
        insert = insert.substr(0, end);
    }
    edit(start, length, insert);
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
            moveTo(!extend && SelLength() ? SelStart() : utf8::previous(text_, caret_));
            break;
        case vk::Right:
            moveTo(!extend && SelLength() ? SelStart() + SelLength() : utf8::next(text_, caret_));
            break;
        case vk::Home: moveTo(0); break;
        case vk::End: moveTo(text_.size()); break;
        case vk::Back:
            if (SelLength()) replaceSelection("");
            else if (caret_ > 0) {
                const std::size_t from = utf8::previous(text_, caret_);
                edit(from, caret_ - from, "");
            }
            break;
        case vk::Delete:
            if (SelLength()) replaceSelection("");
            else if (caret_ < text_.size())
                edit(caret_, utf8::next(text_, caret_) - caret_, "");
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
    if (contentPart_)
        if (const auto origin = AbsoluteToLocal(contentPart_->LocalToAbsolute({0, 0})))
            return gfx::RectF::fromSize(origin->x, origin->y, contentPart_->Width(), contentPart_->Height());
    return {inset_[0], inset_[1], Width() - inset_[2], Height() - inset_[3]};
}

// Only the stretch of the line between its start and x is laid out, on either side.
std::size_t TEdit::offsetAt(float x) const {
    const EditLine line(text_, password_, font_);
    const std::size_t start = std::min(lineStart_, text_.size());
    const float along = x - textBox().left + scrollX_;
    if (along > 0 || start == 0) return line.byteAtX(start, line.reachAfter(start, start, along), along);
    const std::size_t from = line.reachBefore(start, -along);
    return line.byteAtX(from, start, line.width(from, start) + along);
}

// First the line's start: never after the caret (the caret then starts the box), nor more
// than a stretch before it (the caret then ends the box). Then its end: a box's width past
// the caret, the most the box can show right of it. Then the scroll that keeps the caret in
// the box. Finally, a start more than two boxes left of the box moves up to a box before it,
// so what is laid out stays a few boxes wide.
TEdit::ShownLine TEdit::scrollToCaret(const EditLine& line, float boxWidth) {
    lineStart_ = std::min(lineStart_, text_.size());
    if (caret_ < lineStart_) {
        lineStart_ = caret_;
        scrollX_ = 0;
    } else if (caret_ - lineStart_ > EditLine::kMostBytes) {
        lineStart_ = line.reachBefore(caret_, boxWidth);
        scrollX_ = 0;
    }
    for (int pass = 0;; ++pass) {
        const std::size_t end = line.reachAfter(lineStart_, caret_, boxWidth);
        const float caretX = line.xOf(lineStart_, end, caret_);
        if (caretX - scrollX_ > boxWidth - 1) scrollX_ = caretX - boxWidth + 1;
        if (caretX - scrollX_ < 0) scrollX_ = caretX;
        if (pass > 0 || scrollX_ <= 2 * boxWidth) return {end, caretX};
        const std::size_t from = line.byteAtX(lineStart_, end, scrollX_ - boxWidth);
        scrollX_ -= line.xOf(lineStart_, end, from);
        lineStart_ = from;
    }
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
    if (!contentPart_) {
        const TControl* content = FindDefaultStylePart("content");
        const TBounds* m = content ? content->Margins() : nullptr;
        const float inset[4] = {m ? m->Left() : 0, m ? m->Top() : 0, m ? m->Right() : 0, m ? m->Bottom() : 0};
        std::copy(std::begin(inset), std::end(inset), std::begin(inset_));
    }
    textBrush_ = foregroundPart_ ? foregroundPart_->Brush() : nullptr;
    selectionBrush_ = selectionPart_ ? selectionPart_->Brush() : nullptr;
    // The style's font object gives the text its family and size.
    font_ = gfx::Font{};
    if (fontPart_) {
        if (const std::string& family = fontPart_->Font()->Family(); !family.empty()) font_.family = family;
        if (const float size = fontPart_->Font()->Size(); size > 0) font_.size = size;
    }
}

void TEdit::FreeStyle() {
    textBrush_ = selectionBrush_ = nullptr;
    TStyledControl::FreeStyle();
}

// Where the text goes comes from the look, or else from the default style's look; its
// brushes likewise.
const LookContract& TEdit::LookParts() const {
    static const LookContract parts =
        LookContract::Of<TEdit>()
            .part<&TEdit::contentPart_>("content", PartNeed::Required)
            .part<&TEdit::foregroundPart_>("foreground", PartNeed::Required, PartSource::DefaultStyle)
            .part<&TEdit::selectionPart_>("selection", PartNeed::Optional, PartSource::DefaultStyle)
            .part<&TEdit::fontPart_>("font", PartNeed::Optional)
            .part<&TEdit::selectionAreaPart_>("selectionarea", PartNeed::Optional, PartSource::DefaultStyle)
            .part<&TEdit::caretAreaPart_>("caretarea", PartNeed::Optional, PartSource::DefaultStyle)
            .build();
    return parts;
}

// How far the selection or the caret stays off the top and the bottom of the text box: the
// margins of their area in the look (or in the default style's look).
static gfx::RectF insetBy(const gfx::RectF& box, const TControl* area) {
    const TBounds* m = area ? area->Margins() : nullptr;
    return {box.left, box.top + (m ? m->Top() : 0), box.right, box.bottom - (m ? m->Bottom() : 0)};
}

void TEdit::AfterPaint(gfx::Canvas& canvas) {
    const gfx::RectF box = textBox();
    const gfx::Font font = font_;
    if (!textBrush_) return;
    const std::uint32_t color = textBrush_->Color();
    const EditLine line(text_, password_, font);
    const ShownLine shownLine = scrollToCaret(line, box.width());
    const std::string shown = line.shown(lineStart_, shownLine.end);
    const float caretX = shownLine.caretX;
    canvas.save();
    canvas.clipRect(box);
    gfx::TextOptions options;
    options.accelerators = false;
    const gfx::RectF textArea{box.left - scrollX_, box.top, box.left - scrollX_ + 100000, box.bottom};
    if (IsFocused() && caret_ != anchor_ && selectionBrush_) {
        // A selection going on beyond the stretch laid out goes on beyond the box.
        const std::size_t from = SelStart(), to = from + SelLength();
        const float a = from < lineStart_ ? scrollX_ - 1 : line.xOf(lineStart_, shownLine.end, from);
        const float b = to > shownLine.end ? scrollX_ + box.width() + 1 : line.xOf(lineStart_, shownLine.end, to);
        gfx::Brush brush;
        brush.kind = gfx::BrushKind::Solid;
        brush.color = selectionBrush_->Color();
        const gfx::RectF band = insetBy(box, selectionAreaPart_);
        canvas.fillRect({textArea.left + a, band.top, textArea.left + b, band.bottom}, brush);
    }
    canvas.fillText(textArea, shown, font, color, options);
    if (IsFocused()) {
        gfx::Brush brush;
        brush.kind = gfx::BrushKind::Solid;
        brush.color = color;
        const float x = std::round(textArea.left + caretX);
        const gfx::RectF band = insetBy(box, caretAreaPart_);
        canvas.fillRect({x, band.top, x + 1, band.bottom}, brush);
    }
    canvas.restore();
}

}  // namespace plat
