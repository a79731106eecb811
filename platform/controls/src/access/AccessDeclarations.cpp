// One line or a few per control class: role, name, states, value, text and actions.

#include "plat/controls/access/AccessDeclarations.h"

#include <array>
#include <cmath>

#include "plat/controls/access/TextOffsets.h"
#include "plat/controls/TCheckBox.h"
#include "plat/controls/TComboBox.h"
#include "plat/controls/TCustomButton.h"
#include "plat/controls/TEdit.h"
#include "plat/controls/TGroupBox.h"
#include "plat/controls/TLabel.h"
#include "plat/controls/TListBox.h"
#include "plat/controls/TPanel.h"
#include "plat/controls/TProgressBar.h"
#include "plat/controls/TRadioButton.h"
#include "plat/controls/TScrollBar.h"
#include "plat/controls/TStatusBar.h"
#include "plat/controls/TTrackBar.h"
#include "plat/graphics/Text.h"
#include "lists/ComboPopup.h"

namespace plat::access {

using host::AccessNode;
using host::AccessRequest;
using host::AccessRequestKind;
using host::AccessRole;
using host::AccessState;
using host::accessBit;

namespace {

// Unchecked casts: they hold only because declarationOf picks an entry whose class is the
// control's own or one of its bases. An entry paired with functions for another class would
// compile and read the wrong object.
template <class T>
const T& as(const TControl& c) {
    return static_cast<const T&>(c);
}
template <class T>
T& as(TControl& c) {
    return static_cast<T&>(c);
}

void caption(const TControl& c, AccessNode& n) { n.name = gfx::displayText(as<TTextControl>(c).Text()); }
void nothing(const TControl&, AccessNode&) {}
bool refuse(TControl&, const AccessRequest&) { return false; }
// Only adds bits: with `on` false the state is left as it was, not cleared.
void set(AccessNode& n, AccessState s, bool on = true) {
    if (on) n.states |= accessBit(s);
}

// The index counts into the node's actions; the classes here offer one action at most, so 0 is the
// one that matches.
bool doAction(const AccessRequest& r, int index = 0) { return r.kind == AccessRequestKind::DoAction && r.index == index; }
// True means that the press was delivered, not that it changed anything.
bool clickIfAsked(TControl& c, const AccessRequest& r) {
    if (!doAction(r)) return false;
    pressAndRelease(c);
    return true;
}

void button(const TControl& c, AccessNode& n) {
    caption(c, n);
    const auto& b = as<TCustomButton>(c);
    set(n, AccessState::Pressed, b.IsPressed());
    n.actions = {"click"};
    // Such a button flips its pressed state with each press, so it reports a role other than the
    // PushButton of its table entry.
    if (b.StaysPressed()) n.role = AccessRole::ToggleButton;
}

void checkBox(const TControl& c, AccessNode& n) {
    caption(c, n);
    set(n, AccessState::Checkable);
    set(n, AccessState::Checked, as<TCheckBox>(c).IsChecked());
    n.actions = {"toggle"};
}

void radioButton(const TControl& c, AccessNode& n) {
    caption(c, n);
    set(n, AccessState::Checkable);
    set(n, AccessState::Checked, as<TRadioButton>(c).IsChecked());
    n.actions = {"check"};
}

void label(const TControl& c, AccessNode& n) {
    caption(c, n);
    n.liveRegion = true;
}

// The name is the selected row's text, so it changes with the selection.
void comboBox(const TControl& c, AccessNode& n) {
    const auto& box = as<TComboBox>(c);
    n.name = gfx::displayText(box.SelectedText());
    set(n, AccessState::Expandable);
    set(n, box.IsDroppedDown() ? AccessState::Expanded : AccessState::Collapsed);
    n.actions = {"press"};
    n.selection = true;
}

bool comboBoxAct(TControl& c, const AccessRequest& r) {
    auto& box = as<TComboBox>(c);
    // The one action works both ways: an open drop-down closes without taking a row (listItemAct
    // passes true to take one), a closed one gets a press.
    if (doAction(r)) {
        if (ComboPopup* popup = box.Popup()) popup->CloseDropDown(false);
        else pressAndRelease(box);
        return true;
    }
    // With three rows, indexes 0 to 2 pass and 3 is refused; an empty box refuses each index, and
    // -1 cannot be used to clear the selection.
    if (r.kind != AccessRequestKind::SelectChild || r.index < 0 || r.index >= box.Count()) return false;
    box.SetItemIndex(r.index);
    return true;
}

// Serves both TListBox and the drop-down's ComboPopupList, so it must not cast the control to
// either.
void listBox(const TControl&, AccessNode& n) { n.selection = true; }

bool listBoxAct(TControl& c, const AccessRequest& r) {
    auto& list = as<TListBox>(c);
    if (r.kind != AccessRequestKind::SelectChild || r.index < 0 || r.index >= list.Count()) return false;
    list.SetItemIndex(r.index);
    return true;
}

void listItem(const TControl& c, AccessNode& n) {
    caption(c, n);
    set(n, AccessState::Selectable);
    set(n, AccessState::Selected, as<TListBoxItem>(c).IsSelected());
    n.actions = {"click"};
}

// A row of a list box is chosen as a press on it chooses it; a row of an open drop-down as
// a release on it does, which closes the drop-down.
bool listItemAct(TControl& c, const AccessRequest& r) {
    if (!doAction(r)) return false;
    auto& item = as<TListBoxItem>(c);
    TItemList* list = item.List();
    // An item without a list gets -1, but that index goes unused: both casts below give null for a
    // null list, and the request is refused.
    const int index = list ? list->IndexOf(&item) : -1;
    if (auto* box = dynamic_cast<TListBox*>(list)) {
        box->SetItemIndex(index);
        return true;
    }
    // A drop-down's row names the combo box as its list, not the popup that shows it. The
    // highlight is set first because closing with true is what takes the highlighted row; the
    // popup is not touched after that.
    auto* combo = dynamic_cast<TComboBox*>(list);
    if (!combo || !combo->Popup()) return false;
    combo->Popup()->List().SetHighlight(index);
    combo->Popup()->CloseDropDown(true);
    return true;
}

void edit(const TControl& c, AccessNode& n) {
    const auto& e = as<TEdit>(c);
    n.name = e.Name();
    set(n, AccessState::Editable);
    set(n, AccessState::SingleLine);
    // One asterisk for each character, not each byte, keeps the caret in step with the text
    // reported: "né" is three bytes, reported as "**", and a caret at byte 3 is reported as 2.
    const std::string shown = e.Password() ? std::string(characterCount(e.Text()), '*') : e.Text();
    n.text = host::AccessText{shown, characterCount(e.Text(), e.CaretPosition())};
}

// Text arrives as typed text does: over the selection, at the caret.
bool editAct(TControl& c, const AccessRequest& r) {
    auto& e = as<TEdit>(c);
    switch (r.kind) {
        case AccessRequestKind::SetText:
            // An empty text needs its own way, since TypedText does nothing when there is nothing
            // printable to insert. Other texts replace the whole selection as typing would, so
            // MaxLength applies and the change can be undone.
            if (r.text.empty()) e.SetText("");
            else {
                e.SelectAll();
                e.TypedText(r.text);
            }
            return true;
        case AccessRequestKind::InsertText:
            // Setting the caret also drops any selection, so the text is inserted without
            // replacing anything, and it ends the typing run, so the insertion becomes an undo
            // step of its own.
            e.SetCaretPosition(byteOffset(e.Text(), r.offset));
            e.TypedText(r.text);
            return true;
        case AccessRequestKind::DeleteText: {
            // Character numbers become bytes: in "añb", deleting from 1 to 2 gives bytes 1 to 3
            // and leaves "ab". Numbers beyond the text are held to its ends.
            const std::size_t end = byteOffset(e.Text(), r.end), start = byteOffset(e.Text(), r.offset);
            // Covers an empty range, a reversed one and one wholly past the end.
            if (end <= start) return false;
            e.SetText(e.Text().substr(0, start) + e.Text().substr(end));
            // SetText has put the caret at the end of the text, so it is moved back to the gap
            // afterwards.
            e.SetCaretPosition(start);
            return true;
        }
        case AccessRequestKind::SetCaret: e.SetCaretPosition(byteOffset(e.Text(), r.offset)); return true;
        default: return false;
    }
}

void trackBar(const TControl& c, AccessNode& n) {
    const auto& t = as<TTrackBar>(c);
    // The last figure is the step; a track bar with no positive frequency reports 1.
    n.value = host::AccessValue{t.Min(), t.Max(), t.Value(), t.Frequency() > 0 ? t.Frequency() : 1.0};
    set(n, AccessState::Horizontal, t.Orientation() == TOrientation::orHorizontal);
}

bool trackBarAct(TControl& c, const AccessRequest& r) {
    // NaN fails each comparison and so could slip through a range check; it is turned away here
    // together with the infinities.
    if (r.kind != AccessRequestKind::SetValue || !std::isfinite(r.number)) return false;
    as<TTrackBar>(c).SetValue(static_cast<float>(r.number));
    return true;
}

void progressBar(const TControl& c, AccessNode& n) {
    const auto& p = as<TProgressBar>(c);
    // A step of 0, as the value cannot be set from outside: the table pairs this with refuse.
    n.value = host::AccessValue{p.Min(), p.Max(), p.Value(), 0};
}

void scrollBar(const TControl& c, AccessNode& n) {
    const auto& s = as<TScrollBar>(c);
    n.value = host::AccessValue{s.Min(), s.Max(), s.Value(), s.SmallChange()};
}

// Holds the function rather than the ClassInfo, so building the table does not call StaticClass()
// during static initialization; the first lookup does.
struct Entry {
    const ClassInfo& (*cls)();
    Declaration declaration;
};

// Each class appears once, so the order of entries does not affect the lookup. A class derived
// from one listed here needs an entry only where it should differ from its base.
const std::array kEntries = {
    Entry{&TCustomButton::StaticClass, {AccessRole::PushButton, button, clickIfAsked}},
    Entry{&TCheckBox::StaticClass, {AccessRole::CheckBox, checkBox, clickIfAsked}},
    Entry{&TRadioButton::StaticClass, {AccessRole::RadioButton, radioButton, clickIfAsked}},
    Entry{&TLabel::StaticClass, {AccessRole::Label, label, refuse}},
    Entry{&TGroupBox::StaticClass, {AccessRole::Group, caption, refuse}},
    Entry{&TPanel::StaticClass, {AccessRole::Panel, nothing, refuse}},
    Entry{&TStatusBar::StaticClass, {AccessRole::StatusBar, nothing, refuse}},
    Entry{&TComboBox::StaticClass, {AccessRole::ComboBox, comboBox, comboBoxAct}},
    Entry{&TListBox::StaticClass, {AccessRole::List, listBox, listBoxAct}},
    Entry{&ComboPopupList::StaticClass, {AccessRole::List, listBox, refuse}},
    Entry{&TListBoxItem::StaticClass, {AccessRole::ListItem, listItem, listItemAct}},
    Entry{&TEdit::StaticClass, {AccessRole::Text, edit, editAct}},
    Entry{&TTrackBar::StaticClass, {AccessRole::Slider, trackBar, trackBarAct}},
    Entry{&TProgressBar::StaticClass, {AccessRole::ProgressBar, progressBar, refuse}},
    Entry{&TScrollBar::StaticClass, {AccessRole::ScrollBar, scrollBar, refuse}},
};

}  // namespace

const Declaration* declarationOf(const TControl& control) {
    // From the control's own class up through its parents, so the nearest entry wins: a TButton
    // has none and gets TCustomButton's. Comparing addresses is enough because StaticClass()
    // returns the same object each time.
    for (const ClassInfo* c = &control.classInfo(); c; c = c->parent)
        for (const Entry& e : kEntries)
            if (&e.cls() == c) return &e.declaration;
    return nullptr;
}

TControl* openDropDownList(const TControl& comboBox) {
    const auto* combo = dynamic_cast<const TComboBox*>(&comboBox);
    return combo && combo->Popup() ? &combo->Popup()->List() : nullptr;
}

void pressAndRelease(TControl& control) {
    // Both events use the same point, so the release lands where the press did: a control of 80 by
    // 24 gets both at (40, 12).
    const float x = control.Width() / 2, y = control.Height() / 2;
    control.MouseDown(TMouseButton::mbLeft, {}, x, y);
    control.MouseUp(TMouseButton::mbLeft, {}, x, y);
}

}  // namespace plat::access
