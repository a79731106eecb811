#include "plat/controls/TEdit.h"

#include <algorithm>

#include "EditHistory.h"
#include "EditLine.h"
#include "plat/controls/ContextMenu.h"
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

TEdit::TEdit(TComponent* owner) : TStyledControl(owner), history_(std::make_unique<EditHistory>()) { SetCanFocus(true); }

TEdit::~TEdit() { dropMenu(); }

void TEdit::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    ++revision_;
    // A new text puts the caret at its end, never inside a character.
    caret_ = anchor_ = text_.size();
    restartLineAt(0);
    // A text set from outside is no edit of the user's to take back.
    history_->clear();
    Repaint();
    if (!IsLoading() && OnChange) OnChange(this);
}

void TEdit::SetPassword(bool p) {
    if (p == password_) return;
    password_ = p;
    Repaint();
}

void TEdit::SetCaretPosition(std::size_t p) {
    history_->breakRun();
    caret_ = anchor_ = utf8::characterStart(text_, std::min(p, text_.size()));
    Repaint();
}

std::size_t TEdit::SelStart() const { return std::min(caret_, anchor_); }
std::size_t TEdit::SelLength() const { return std::max(caret_, anchor_) - SelStart(); }

void TEdit::SelectAll() {
    history_->breakRun();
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
void TEdit::change(std::size_t start, std::size_t length, std::string_view insert, std::size_t caret,
                   std::size_t anchor) {
    if (leftOfBox(start)) restartLineAt(start);
    text_.replace(start, length, insert);
    ++revision_;
    caret_ = caret;
    anchor_ = anchor;
    changedSinceEnter_ = true;
    Repaint();
    if (OnChange) OnChange(this);
}

// A change by the user's hand, kept so that it can be taken back.
void TEdit::edit(std::size_t start, std::size_t length, std::string_view insert, bool typing) {
    const std::size_t end = start + insert.size();
    if (text_.compare(start, length, insert) == 0) {
        caret_ = anchor_ = end;
        Repaint();
        return;
    }
    history_->record({start, text_.substr(start, length), std::string(insert), caret_, anchor_}, typing);
    change(start, length, insert, end, end);
}

// Undoing brings back the text, the caret and the selection as they were before the step.
void TEdit::Undo() {
    const EditHistory::Step* step = history_->undo();
    if (!step) return;
    const EditHistory::Step taken = *step;  // the handler of OnChange may edit again
    change(taken.at, taken.inserted.size(), taken.removed, taken.caretBefore, taken.anchorBefore);
}

void TEdit::Redo() {
    const EditHistory::Step* step = history_->redo();
    if (!step) return;
    const EditHistory::Step taken = *step;
    const std::size_t end = taken.at + taken.inserted.size();
    change(taken.at, taken.removed.size(), taken.inserted, end, end);
}

bool TEdit::CanUndo() const { return history_->canUndo(); }
bool TEdit::CanRedo() const { return history_->canRedo(); }

void TEdit::replaceSelection(std::string_view insert, bool typing) {
    const std::size_t start = SelStart(), length = SelLength();
    if (maxLength_ > 0) {
        const std::size_t kept = utf8::count(text_) - utf8::count(std::string_view(text_).substr(start, length));
        const std::size_t most = static_cast<std::size_t>(maxLength_);
        std::size_t room = most > kept ? most - kept : 0, end = 0;
        for (; room > 0 && end < insert.size(); --room) end = utf8::next(insert, end);
        insert = insert.substr(0, end);
    }
    edit(start, length, insert, typing);
}

void TEdit::TypedText(const std::string& utf8) {
    // The open menu has the keyboard; what is typed meanwhile goes nowhere.
    if (menu_) return;
    std::string printable;
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) printable += c;
    if (!printable.empty()) replaceSelection(printable, true);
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

void TEdit::DoEnter() {
    changedSinceEnter_ = false;
    Repaint();
}

void TEdit::DoExit() {
    if (menu_) menu_->CloseDropDown(false);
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
    shownCaretX_ = std::clamp(textArea.left + caretX, box.left, box.right);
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
