// The window's input routing: pointer, wheel, keys and typed text go to the menu bar and an
// open drop-down first, then to the captured control, then to the control under the
// pointer or the focused one. Focus, hover and capture are kept here.

#include <algorithm>
#include <limits>
#include <vector>

#include "access/AccessPublisher.h"
#include "form/FormTree.h"
#include "form/KeyMap.h"
#include "gestures/GestureEngine.h"
#include "menu/MenuBar.h"
#include "plat/controls/TDropDown.h"
#include "plat/window/TForm.h"

namespace plat {

using formtree::isInside;

namespace {
TMouseButton toButton(host::MouseButton b) {
    switch (b) {
        case host::MouseButton::Right: return TMouseButton::mbRight;
        case host::MouseButton::Middle: return TMouseButton::mbMiddle;
        default: return TMouseButton::mbLeft;
    }
}
}  // namespace

TControl*& TForm::holder(Tracked role) {
    switch (role) {
        case Tracked::Focus: return focused_;
        case Tracked::Hover: return hovered_;
        case Tracked::Capture: break;
    }
    return captured_;
}

// The role changes hands first, so that what the old holder does on leaving (a handler
// that moves focus, a control that hides itself) sees the window as it now is; then the
// old holder is told, then the new one, if it still holds the role.
void TForm::track(Tracked role, TControl* next) {
    TControl*& slot = holder(role);
    if (slot == next) return;
    TControl* previous = slot;
    slot = next;
    if (previous && !previous->IsDestroying()) {
        switch (role) {
            case Tracked::Focus:
                previous->SetIsFocused(false);
                previous->DoExit();
                break;
            case Tracked::Hover:
                previous->SetIsMouseOver(false);
                previous->MouseLeave();
                break;
            case Tracked::Capture: previous->CaptureLost(); break;
        }
    }
    if (role == Tracked::Focus) updateTextInput();
    if (!next || slot != next) return;
    switch (role) {
        case Tracked::Focus:
            next->SetIsFocused(true);
            next->DoEnter();
            break;
        case Tracked::Hover:
            next->SetIsMouseOver(true);
            next->MouseEnter();
            break;
        case Tracked::Capture: break;
    }
}

// The system's text input (input methods, on-screen keyboards) is on while the focused
// control reads typed text.
void TForm::updateTextInput() {
    const bool wanted = focused_ && focused_->TakesTypedText();
    if (wanted == textInputOn_ || !Host() || window_ == host::kNoWindow) return;
    textInputOn_ = wanted;
    if (wanted) Host()->startTextInput(window_);
    else Host()->stopTextInput(window_);
}

// A control that is hidden, disabled or leaves the window loses focus, capture and hover
// as it would by the user's hand; one being destroyed is only forgotten.
void TForm::ControlRemoved(TControl& control) {
    if (gestures_) gestures_->ControlRemoved(control);
    for (Tracked role : {Tracked::Capture, Tracked::Hover, Tracked::Focus})
        if (TControl* held = holder(role); held && isInside(held, control)) track(role, nullptr);
}

void TForm::SetFocused(TControl* control) {
    if (control == focused_) return;
    if (control && (!control->CanFocus() || !control->IsShown() || !control->IsEnabledInChain())) return;
    track(Tracked::Focus, control);
}

gfx::PointF TForm::toClient(const host::Event& e) const { return {e.x, e.y}; }

void TForm::HandleEvent(const host::Event& e, bool modal) {
    using host::EventType;
    if (e.type == EventType::AccessRequest) return access_->perform(e.access, modal);
    access_->touch();
    if (e.type == EventType::FocusGained || e.type == EventType::FocusLost)
        access_->windowActivated(e.type == EventType::FocusGained);
    switch (gestures_->Follow(e, modal)) {
        case GestureEngine::Outcome::Pass: break;
        case GestureEngine::Outcome::Held: return;
        case GestureEngine::Outcome::Tap: contactAsPointer(gestures_->HeldTouch()); break;
    }
    switch (e.type) {
        case EventType::CloseRequested:
            if (!modal) Close();
            return;
        case EventType::Resized: resizeClient(e.width, e.height); return;
        case EventType::Exposed:
            // The picture is unchanged: it only has to reach the screen again.
            needsPresent_ = true;
            return;
        case EventType::MouseLeave: updateHover(nullptr); return;
        case EventType::FocusLost:
            // No release or lift of what is held down will reach us; the next contact leads.
            contact_.reset();
            track(Tracked::Capture, nullptr);
            if (dropDown_) dropDown_->CloseDropDown(false);
            if (menuBar_ && menuBar_->active()) {
                menuBar_->close();
                menuChanged();
            }
            return;
        default: break;
    }
    if (modal) {
        // The contact working the controls may lift while a box is open: its press ends
        // without a click, and the next contact may lead.
        const bool lifted = e.type == EventType::TouchUp || e.type == EventType::PenUp;
        if (lifted && contact_ == Contact{e.type == EventType::TouchUp, e.pointerId}) {
            contact_.reset();
            track(Tracked::Capture, nullptr);
        }
        return;
    }
    switch (e.type) {
        case EventType::MouseDown: pointerDown(e); break;
        case EventType::MouseMove: pointerMove(e); break;
        case EventType::MouseUp: pointerUp(e); break;
        case EventType::MouseWheel: wheel(e); break;
        case EventType::KeyDown: key(e); break;
        case EventType::KeyUp:
            if (menuBar_ && menuBar_->keyUp(e.key)) menuChanged();
            else if (focused_) {
                TKey k = toControlKey(e.key);
                char32_t ch = 0;
                focused_->KeyUp(k, ch, toShiftState(e.modifiers));
            }
            break;
        case EventType::TextInput: textInput(e); break;
        case EventType::TouchDown:
        case EventType::TouchMove:
        case EventType::TouchUp:
        case EventType::PenDown:
        case EventType::PenMove:
        case EventType::PenUp: contactAsPointer(e); break;
        default: break;
    }
}

// A finger or a pen works the controls as the left mouse button does; the first contact
// leads, others are ignored until it lifts.
void TForm::contactAsPointer(const host::Event& e) {
    using host::EventType;
    const bool touch = e.type == EventType::TouchDown || e.type == EventType::TouchMove || e.type == EventType::TouchUp;
    const bool down = e.type == EventType::TouchDown || e.type == EventType::PenDown;
    const bool up = e.type == EventType::TouchUp || e.type == EventType::PenUp;
    const Contact contact{touch, e.pointerId};
    if (down) {
        if (contact_) return;
        contact_ = contact;
    } else if (contact_ != contact) {
        return;
    }
    host::Event pointer = e;
    pointer.button = host::MouseButton::Left;
    pointer.clicks = 1;
    pointer.modifiers = static_cast<host::Modifiers>(e.modifiers | (touch ? host::kTouch : host::kPen) |
                                                     (up ? 0 : host::kLeftButton));
    if (down) {
        pointer.type = EventType::MouseMove;
        pointerMove(pointer);
        pointer.type = EventType::MouseDown;
        pointerDown(pointer);
    } else if (up) {
        contact_.reset();
        pointer.type = EventType::MouseUp;
        pointerUp(pointer);
    } else {
        pointer.type = EventType::MouseMove;
        pointerMove(pointer);
    }
}

void TForm::updateHover(TControl* over) { track(Tracked::Hover, over); }

void TForm::pointerDown(const host::Event& e) {
    if (menuBar_ && (menuBar_->active() || e.y < MenuBarHeight())) {
        const bool taken = menuBar_->pointerDown(e.x, e.y);
        menuChanged();
        if (taken) return;
    }
    const gfx::PointF p = toClient(e);
    // A press outside an open drop-down closes it and goes nowhere else.
    if (dropDown_ && !captured_ && !dropDown_->PointInObject(p)) {
        dropDown_->CloseDropDown(false);
        return;
    }
    // While one button is held on a control, the other buttons go to it as well.
    if (captured_) {
        if (const auto local = captured_->AbsoluteToLocal(p))
            captured_->MouseDown(toButton(e.button), toShiftState(e.modifiers), local->x, local->y);
        return;
    }
    TControl* target = ObjectAtPoint(p);
    if (!target) return;
    TShiftState shift = toShiftState(e.modifiers);
    if (e.clicks >= 2) shift.include(TShiftStateFlag::ssDouble);
    if (target->CanFocus()) SetFocused(target);
    // Focus handlers may have changed the tree.
    target = ObjectAtPoint(p);
    if (!target) return;
    if (target->CapturesMouse() && e.button != host::MouseButton::Right) captured_ = target;
    // Hit-testing found it, so its matrix can be inverted.
    const gfx::PointF local = *target->AbsoluteToLocal(p);
    target->MouseDown(toButton(e.button), shift, local.x, local.y);
}

void TForm::pointerMove(const host::Event& e) {
    if (menuBar_ && !captured_) {
        const bool taken = menuBar_->pointerMove(e.x, e.y);
        menuChanged();
        if (taken) {
            updateHover(nullptr);
            return;
        }
    }
    const gfx::PointF p = toClient(e);
    if (captured_) {
        // The captured control alone follows the pointer; it shows hovered only while over it.
        updateHover(captured_->PointInObject(p) ? captured_ : nullptr);
        if (const auto local = captured_->AbsoluteToLocal(p))
            captured_->MouseMove(toShiftState(e.modifiers), local->x, local->y);
        return;
    }
    TControl* over = ObjectAtPoint(p);
    if (over == this) over = nullptr;
    updateHover(over);
    if (over) {
        const gfx::PointF local = *over->AbsoluteToLocal(p);  // found by hit-testing
        over->MouseMove(toShiftState(e.modifiers), local.x, local.y);
    }
}

void TForm::pointerUp(const host::Event& e) {
    if (menuBar_ && !captured_ && (menuBar_->active() || e.y < MenuBarHeight())) {
        const bool taken = menuBar_->pointerUp(e.x, e.y);
        menuChanged();
        if (taken) return;
    }
    const gfx::PointF p = toClient(e);
    TControl* target = captured_ ? captured_ : ObjectAtPoint(p);
    // The capture ends with the release of the last button held.
    const host::Modifiers held = host::kLeftButton | host::kMiddleButton | host::kRightButton;
    if (!(e.modifiers & held)) captured_ = nullptr;
    // A captured control squashed to nothing since the press cannot place the release:
    // its press is abandoned, as when the capture is lost.
    if (target) {
        if (const auto local = target->AbsoluteToLocal(p)) {
            target->MouseUp(toButton(e.button), toShiftState(e.modifiers), local->x, local->y);
        } else {
            captured_ = nullptr;
            target->CaptureLost();
        }
    }
    TControl* over = ObjectAtPoint(p);
    updateHover(over == this ? nullptr : over);
}

void TForm::wheel(const host::Event& e) {
    if (menuBar_ && menuBar_->dropDownOpen()) return;
    const TShiftState shift = toShiftState(e.modifiers);
    bool handled = false;
    // An open drop-down has the first say.
    if (dropDown_) {
        dropDown_->MouseWheel(shift, e.wheelDelta, handled);
        if (handled) return;
    }
    if (captured_) {
        captured_->MouseWheel(shift, e.wheelDelta, handled);
        return;
    }
    if (OnMouseWheel) OnMouseWheel(this, shift, e.wheelDelta, handled);
    // From the control under the pointer up to the window's direct child.
    for (TControl* c = ObjectAtPoint(toClient(e)); c && c != this && !handled; c = c->ParentControl())
        c->MouseWheel(shift, e.wheelDelta, handled);
}

void TForm::key(const host::Event& e) {
    if (menuBar_ && menuBar_->key(e.key, e.modifiers)) {
        menuChanged();
        return;
    }
    if (dropDown_ && dropDown_->DropDownKey(toControlKey(e.key))) return;
    if (e.key == host::Key::Tab && !(e.modifiers & (host::kControl | host::kAlt))) {
        moveFocus(!(e.modifiers & host::kShift));
        return;
    }
    if (!focused_) return;
    TKey k = toControlKey(e.key);
    char32_t ch = 0;
    focused_->KeyDown(k, ch, toShiftState(e.modifiers));
}

void TForm::textInput(const host::Event& e) {
    if (!focused_ || (menuBar_ && menuBar_->active())) return;
    focused_->TypedText(e.text);
}

namespace {
// Depth first; among siblings, those with a TabOrder come first by it, the others follow
// in stored order.
void tabStops(TControl& parent, std::vector<TControl*>& out) {
    std::vector<TControl*> children = parent.Controls();
    std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
        auto rank = [](const TControl* c) {
            return c->TabOrder() >= 0 ? c->TabOrder() : std::numeric_limits<std::int64_t>::max();
        };
        return rank(a) < rank(b);
    });
    for (TControl* c : children) {
        if (!c->IsShown() || !c->IsEnabledInChain()) continue;
        if (c->CanFocus()) out.push_back(c);
        tabStops(*c, out);
    }
}
}  // namespace

void TForm::moveFocus(bool forward) {
    std::vector<TControl*> order;
    tabStops(*this, order);
    if (order.empty()) return;
    auto it = std::find(order.begin(), order.end(), focused_);
    std::size_t index;
    if (it == order.end()) index = forward ? 0 : order.size() - 1;
    else {
        const std::size_t at = static_cast<std::size_t>(it - order.begin());
        index = forward ? (at + 1) % order.size() : (at + order.size() - 1) % order.size();
    }
    SetFocused(order[index]);
}

}  // namespace plat
