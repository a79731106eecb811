/*
 * Holds a menu as elements of the tree: the entries of a TMainMenu, or of an item with a submenu,
 * are its TMenuItem children. Nothing is drawn here; a new text, check mark, enabled or visible
 * state goes through changed, which has the window informed.
 */
#include "plat/controls/TMenuItem.h"

#include "plat/controls/IWindow.h"
#include "plat/controls/TStyledControl.h"

namespace plat {

const ClassInfo& TMenuItem::StaticClass() {
    static const ClassInfo info = ClassBuilder<TMenuItem>("TMenuItem", &TElement::StaticClass())
                                      .creatable()
                                      .property<&TMenuItem::Text, &TMenuItem::SetText>("Text")
                                      .property<&TMenuItem::IsChecked, &TMenuItem::SetIsChecked>("IsChecked")
                                      .property<&TMenuItem::RadioItem, &TMenuItem::SetRadioItem>("RadioItem")
                                      .property<&TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex>("GroupIndex")
                                      .property<&TMenuItem::AutoCheck, &TMenuItem::SetAutoCheck>("AutoCheck")
                                      .property<&TMenuItem::Enabled, &TMenuItem::SetEnabled>("Enabled")
                                      .property<&TMenuItem::Visible, &TMenuItem::SetVisible>("Visible")
                                      .event<&TMenuItem::OnClick>("OnClick")
                                      .build();
    return info;
}

TMenuItem::TMenuItem(TComponent* owner) : TElement(owner) {}

void TMenuItem::SetText(const std::string& t) {
    // An equal value ends here, as in the other setters, so the window hears of real changes only.
    if (t == text_) return;
    text_ = t;
    changed();
}

void TMenuItem::SetIsChecked(bool c) {
    if (c == checked_) return;
    checked_ = c;
    changed();
}

void TMenuItem::SetEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    changed();
}

void TMenuItem::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed();
}

std::vector<TMenuItem*> TMenuItem::Items() const {
    std::vector<TMenuItem*> list;
    // The list is built anew on each call, in child order and without children of other kinds.
    // Later changes to the tree do not show in a list already taken.
    for (TElement* e : Children())
        if (auto* item = dynamic_cast<TMenuItem*>(e)) list.push_back(item);
    return list;
}

void TMenuItem::Click() {
    if (IsSeparator() || !enabled_) return;
    // The mark flips before the event, so a handler of OnClick reads the new state.
    if (autoCheck_) SetIsChecked(!checked_);
    if (OnClick) OnClick(this);
}

// The menu bar is drawn by the window the menu belongs to: the styled control it sits in.
void TMenuItem::changed() {
    // The climb stops at the nearest styled control, even if that has no window yet. An item
    // outside such a control changes silently.
    for (TElement* e = Parent(); e; e = e->Parent())
        if (auto* holder = dynamic_cast<TStyledControl*>(e)) {
            if (IWindow* window = holder->Window()) window->MenuChanged();
            return;
        }
}

const ClassInfo& TMainMenu::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TMainMenu>("TMainMenu", &TElement::StaticClass()).creatable().build();
    return info;
}

TMainMenu::TMainMenu(TComponent* owner) : TElement(owner) {}

// Gives the top-level entries only; each entry's own Items leads further down.
std::vector<TMenuItem*> TMainMenu::Items() const {
    std::vector<TMenuItem*> list;
    for (TElement* e : Children())
        if (auto* item = dynamic_cast<TMenuItem*>(e)) list.push_back(item);
    return list;
}

}  // namespace plat
