/*
 * Registers the properties and events of controls and carries their shared behaviour: change
 * handling, states, place in the tree and input events. A setter returns early when nothing
 * changes; otherwise it stores the value and reports damage, and where room is affected it asks
 * the parent for a new layout. Changes to the tree pass through AddElement, RemoveElement and
 * ParentChanged, which keep the cached window, matrices, paint bounds and preparing marks in step.
 * The order of invalidating and storing matters, because hidden controls report no damage.
 */
#include "plat/scene/TControl.h"

#include <cmath>
#include <numbers>

#include "plat/scene/Scene.h"

namespace plat {

const ClassInfo& TTouchManager::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TTouchManager>("TTouchManager", nullptr)
            .reference<TComponent, &TTouchManager::GestureManager, &TTouchManager::SetGestureManager>("GestureManager")
            .property<&TTouchManager::InteractiveGestures, &TTouchManager::SetInteractiveGestures>("InteractiveGestures")
            .build();
    return info;
}

const ClassInfo& TControl::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TControl>("TControl", &TElement::StaticClass())
            .object<&TControl::Position>("Position")
            .property<&TControl::Width, &TControl::SetWidth>("Width")
            .property<&TControl::Height, &TControl::SetHeight>("Height")
            .property<&TControl::Align, &TControl::SetAlign>("Align")
            .object<&TControl::Padding>("Padding")
            .object<&TControl::Margins>("Margins")
            .object<&TControl::Scale>("Scale")
            .object<&TControl::RotationCenter>("RotationCenter")
            .property<&TControl::RotationAngle, &TControl::SetRotationAngle>("RotationAngle")
            .property<&TControl::Opacity, &TControl::SetOpacity>("Opacity")
            .property<&TControl::Visible, &TControl::SetVisible>("Visible")
            .property<&TControl::Enabled, &TControl::SetEnabled>("Enabled")
            .property<&TControl::HitTest, &TControl::SetHitTest>("HitTest")
            .property<&TControl::ClipChildren, &TControl::SetClipChildren>("ClipChildren")
            .property<&TControl::Locked, &TControl::SetLocked>("Locked")
            .property<&TControl::TabOrder, &TControl::SetTabOrder>("TabOrder")
            .property<&TControl::CanFocus, &TControl::SetCanFocus>("CanFocus")
            .property<&TControl::DisableFocusEffect, &TControl::SetDisableFocusEffect>("DisableFocusEffect")
            .object<&TControl::Touch>("Touch")
            .event<&TControl::OnClick>("OnClick")
            .event<&TControl::OnMouseDown>("OnMouseDown")
            .event<&TControl::OnMouseUp>("OnMouseUp")
            .event<&TControl::OnMouseMove>("OnMouseMove")
            .event<&TControl::OnMouseWheel>("OnMouseWheel")
            .event<&TControl::OnKeyDown>("OnKeyDown")
            .event<&TControl::OnResize>("OnResize")
            .event<&TControl::OnGesture>("OnGesture")
            .build();
    return info;
}

TControl::TControl(TComponent* owner)
    : TElement(owner),
      scale_(1.0f, 1.0f),
      rotationCenter_(0.5f, 0.5f) {
    MarkAsControl(true);
    // Moving an aligned child also makes the parent lay out again, which puts the child back in
    // its place.
    position_.OnChange = [this] {
        TransformChanged();
        parentRealign();
    };
    scale_.OnChange = [this] { TransformChanged(); };
    rotationCenter_.OnChange = [this] { TransformChanged(); };
    // Padding moves this control's own children, while margins change the room it takes in its
    // parent.
    padding_.OnChange = [this] { Realign(); };
    margins_.OnChange = [this] { parentRealign(); };
}

TControl::~TControl() {
    // Owned components go first, while this control's members still exist for the calls made as
    // they leave.
    DestroyComponents();
    // Looked up afresh: a window being destroyed is no longer one.
    sceneKnown_ = false;
    if (IScene* scene = Scene()) {
        scene->ControlRemoved(*this);
        scene->InvalidateRect(PaintBounds());
    }
    MarkAsControl(false);
}


void TControl::SetAlign(TAlignLayout a) {
    if (a == align_) return;
    align_ = a;
    AlignChanged();
    parentRealign();
}

void TControl::SetOpacity(float o) {
    if (o == opacity_) return;
    // Stored unclamped: painting skips the control at 0 or below and uses a layer below 1. The
    // bounds stay the same, so damage is enough.
    opacity_ = o;
    InvalidateArea();
}

void TControl::SetVisible(bool v) {
    if (v == visible_) return;
    // Must come before the flag changes, since InvalidateArea does nothing for a hidden control
    // and the old picture would stay.
    if (!v) InvalidateArea();
    visible_ = v;
    PaintBoundsChanged();
    if (v) {
        InvalidateArea();
        // PrepareMarked clears the parent's mark even when it passes over a hidden child, so the
        // way up has to be marked again or this subtree would not be reached.
        if (prepareSelf_ || prepareBelow_) markPreparingUp();
    }
    SetState(ControlState::Visible, v);
    if (!v)
        if (IScene* scene = Scene()) scene->ControlRemoved(*this);
    // A hidden child takes no room, so its aligned siblings move up, and make way again when it is
    // shown.
    parentRealign();
}

void TControl::SetEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    if (!e)
        if (IScene* scene = Scene()) scene->ControlRemoved(*this);
    SetState(ControlState::Enabled, e);
    Repaint();
}

void TControl::SetClipChildren(bool c) {
    if (c == clipChildren_) return;
    clipChildren_ = c;
    // PaintBounds counts the children only when they are not clipped, so the cached bounds here
    // and above are out of date.
    PaintBoundsChanged();
    InvalidateArea();
}

void TControl::SetState(ControlState state, bool on) {
    const StateBits bit = stateBit(state);
    // Records that the state has been set at all, even when the value stays the same.
    known_ |= bit;
    if (((states_ & bit) != 0) == on) return;
    // Stored before StateChanged, so an override already sees the new value. With bits 0101,
    // switching on 0010 gives 0111; a second such call returns above without a notice.
    states_ = on ? states_ | bit : states_ & ~bit;
    StateChanged(state);
}

void TControl::SetIsMouseOver(bool v) {
    if (v == IsMouseOver()) return;
    SetState(ControlState::MouseOver, v);
    Repaint();
}

void TControl::SetIsFocused(bool v) {
    if (v == IsFocused()) return;
    SetState(ControlState::Focused, v);
    InvalidateArea();
}

void TControl::SetIsPressedState(bool v) {
    if (v == IsPressed()) return;
    SetState(ControlState::Pressed, v);
    Repaint();
}

void TControl::StateChanged(ControlState) {}

// One hidden control on the way up hides everything below it, whatever the flags further down say.
bool TControl::IsShown() const {
    for (const TControl* c = this; c; c = c->parentControl_)
        if (!c->visible_) return false;
    return true;
}

bool TControl::IsEnabledInChain() const {
    for (const TControl* c = this; c; c = c->parentControl_)
        if (!c->enabled_) return false;
    return true;
}

// --- tree -----------------------------------------------------------------------------

std::vector<TControl*> TControl::Controls() const {
    std::vector<TControl*> list;
    list.reserve(Children().size());
    for (TElement* e : Children())
        if (TControl* c = AsControl(e)) list.push_back(c);
    return list;
}

// Each control remembers its window, taken from the nearest control above it, so a lookup
// costs one step for a control whose parent already knows. The memory goes when the control
// moves (ParentChanged) and when the window goes (SceneGoing), for the whole subtree.
IScene* TControl::Scene() const {
    if (!sceneKnown_) {
        // A window of its own wins over the one above. Elements that are not controls are stepped
        // over in the search.
        scene_ = OwnScene();
        if (!scene_) {
            const TElement* above = Parent();
            while (above && !above->IsControl()) above = above->Parent();
            if (above) scene_ = static_cast<const TControl*>(above)->Scene();
        }
        // Set for a null result too: a control outside a window remembers that until forgetScene
        // clears it.
        sceneKnown_ = true;
    }
    return scene_;
}

void TControl::forgetScene() {
    sceneKnown_ = false;
    for (TElement* e : Children())
        if (TControl* c = AsControl(e)) c->forgetScene();
}

void TControl::AddElement(TElement* child) {
    TElement::AddElement(child);
    if (TControl* c = AsControl(child)) {
        // The child's matrix was composed with its former parent or none, so it must be worked out
        // again.
        c->invalidateMatrix();
        PaintBoundsChanged();
        // A child marked before it was added could not mark this parent. If prepareBelow_ is
        // already set here, the marks above were made at that time.
        if ((c->prepareSelf_ || c->prepareBelow_) && !prepareBelow_) {
            prepareBelow_ = true;
            markPreparingUp();
        }
        // While loading, the layout waits for Loaded, so it is not repeated for each child.
        if (!IsLoading()) Realign();
        // After the layout, so the damage covers the child where it ends up.
        c->InvalidateArea();
    }
}

void TControl::RemoveElement(TElement* child) {
    if (TControl* c = AsControl(child)) {
        // Before the child is detached: its area and window are still found through this parent.
        c->InvalidateArea();
        if (IScene* scene = Scene()) scene->ControlRemoved(*c);
    }
    TElement::RemoveElement(child);
    // Only after the child has left, or bounds worked out in between could still include it.
    PaintBoundsChanged();
    // A tree going as a whole (its owner destroying what it owns, this control among them)
    // is not laid out again for every child that leaves before it.
    const TComponent* owner = Owner();
    const bool goingTogether = owner && owner->IsDestroying() && child->Owner() == owner;
    if (!IsLoading() && !IsDestroying() && !goingTogether) Realign();
}

void TControl::ParentChanged() {
    // Null when the direct parent is not a control, although Scene still searches further up.
    parentControl_ = AsControl(Parent());
    forgetScene();
    invalidateMatrix();
}

void TControl::Loaded() {
    TElement::Loaded();
    // Makes up for the layouts that Realign refused while loading.
    Realign();
}

// --- input ----------------------------------------------------------------------------

void TControl::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, float x, float y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

// The flag is passed by reference, so a handler's answer reaches the caller; without a handler it
// stays as it came.
void TControl::MouseWheel(TShiftState shift, int wheelDelta, bool& handled) {
    if (OnMouseWheel) OnMouseWheel(this, shift, wheelDelta, handled);
}

void TControl::KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, keyChar, shift);
}

void TControl::KeyUp(TKey&, char32_t&, TShiftState) {}

void TControl::TypedText(const std::string& utf8) {
    for (unsigned char c : utf8) {
        // Only ASCII bytes become key events: "aé" is the bytes 61 C3 A9 and gives one KeyDown,
        // for "a". The unsigned loop variable makes this comparison work where char is signed.
        if (c >= 0x80) continue;
        // Fresh for each character, so what a handler writes into them does not carry over to the
        // next.
        TKey k = 0;
        char32_t ch = c;
        KeyDown(k, ch, {});
    }
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

}  // namespace plat
