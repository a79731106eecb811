#pragma once
// The base of every visual object, style objects and controls alike: bounds, alignment,
// the composed transform and its inverse, hit-testing, opacity, visibility, states,
// painting order and invalidation.

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "plat/core/TElement.h"
#include "plat/core/TPosition.h"
#include "plat/graphics/Canvas.h"
#include "plat/graphics/Geometry.h"
#include "plat/graphics/Matrix.h"
#include "plat/scene/Align.h"
#include "plat/scene/ControlStates.h"
#include "plat/scene/Input.h"

namespace plat {

class IScene;
class TControl;
namespace testkit {
struct ControlStates;
}

// Touch settings of a control: the gesture manager that recognises its strokes and the
// touch gestures delivered over it.
class TTouchManager : public TObject {
    PLAT_CLASS(TTouchManager)
public:
    TComponent* GestureManager() const { return gestureManager_; }
    void SetGestureManager(TComponent* manager) { gestureManager_ = manager; }
    TInteractiveGestures InteractiveGestures() const { return interactive_; }
    void SetInteractiveGestures(TInteractiveGestures g) { interactive_ = g; }

private:
    TComponent* gestureManager_ = nullptr;
    TInteractiveGestures interactive_;
};

class TControl : public TElement {
    PLAT_CLASS(TControl)
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    // Geometry, relative to the parent control.
    TPosition* Position() const { return &position_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    virtual void SetWidth(float w);
    virtual void SetHeight(float h);
    virtual void SetSize(float w, float h);
    void SetBounds(float x, float y, float w, float h);
    gfx::RectF LocalRect() const { return {0, 0, width_, height_}; }
    gfx::RectF BoundsRect() const;  // in the parent's coordinates, untransformed

    TAlignLayout Align() const { return align_; }
    void SetAlign(TAlignLayout a);
    TBounds* Padding() const { return &padding_; }
    TBounds* Margins() const { return &margins_; }

    // Transform: scaled from the top-left corner, turned about RotationCenter of the scaled size.
    TPosition* Scale() const { return &scale_; }
    TPosition* RotationCenter() const { return &rotationCenter_; }
    float RotationAngle() const { return rotationAngle_; }
    void SetRotationAngle(float degrees);

    float Opacity() const { return opacity_; }
    void SetOpacity(float o);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool HitTest() const { return hitTest_; }
    void SetHitTest(bool h) { hitTest_ = h; }
    bool ClipChildren() const { return clipChildren_; }
    void SetClipChildren(bool c);
    bool Locked() const { return locked_; }
    void SetLocked(bool l) { locked_ = l; }
    std::int64_t TabOrder() const { return tabOrder_; }
    void SetTabOrder(std::int64_t t) { tabOrder_ = t; }
    bool CanFocus() const { return canFocus_; }
    void SetCanFocus(bool c) { canFocus_ = c; }
    bool DisableFocusEffect() const { return disableFocusEffect_; }
    void SetDisableFocusEffect(bool d) { disableFocusEffect_ = d; }
    // A part of a look (a shape, a text, an effect): what its subtree draws depends on
    // nothing but what it paints through the canvas, so a kept picture of it may stand in
    // for painting it (gfx::PictureCache). Looks mark their parts; other controls are
    // painted every time.
    bool PictureKept() const { return pictureKept_; }
    void SetPictureKept(bool k) { pictureKept_ = k; }
    TTouchManager* Touch() const { return &touch_; }

    // States, kept by the window and the control's own input handling.
    bool IsMouseOver() const { return State(ControlState::MouseOver); }
    bool IsPressed() const { return State(ControlState::Pressed); }
    bool IsFocused() const { return State(ControlState::Focused); }
    void SetIsMouseOver(bool v);
    void SetIsFocused(bool v);
    void SetIsPressedState(bool v);

    // Every trigger state as one value; and the states this control has (raised or
    // declared at least once), since a trigger naming another never holds.
    StateBits States() const { return states_; }
    StateBits KnownStates() const { return known_; }
    bool State(ControlState s) const { return (states_ & stateBit(s)) != 0; }
    // The control has this state from now on, though it has not raised it yet.
    void DeclareState(ControlState s) { known_ |= stateBit(s); }

    // Visible and enabled along the whole parent chain.
    bool IsShown() const;
    bool IsEnabledInChain() const;

    // The composed transform: own coordinates → the window's client coordinates.
    const gfx::Matrix& AbsoluteMatrix() const;
    // None while the transform squashes the control to a line or a point (a scale of 0 on
    // an axis, here or above): such a control takes no input and is not painted.
    const std::optional<gfx::Matrix>& InverseAbsoluteMatrix() const;
    bool IsInvertible() const { return InverseAbsoluteMatrix().has_value(); }
    gfx::Matrix LocalMatrix() const;  // own coordinates → parent's
    // A client point in own coordinates; none when the control is not invertible.
    std::optional<gfx::PointF> AbsoluteToLocal(gfx::PointF p) const;
    gfx::PointF LocalToAbsolute(gfx::PointF p) const;
    gfx::RectF AbsoluteRect() const;  // bounding box on screen of the own rectangle
    // Bounding box on screen of everything this control and its descendants draw.
    gfx::RectF PaintBounds() const;
    // What PaintBounds() depends on changed in a way the control cannot see (its paint
    // margin, through its look or effects).
    void PaintBoundsChanged();

    // Work to do before the next paint (a look to find). Marking a control marks the way
    // up, so that the window walks only towards marked controls.
    void NeedsPreparing();
    // The window calls this on itself before painting: marked, shown controls prepare.
    void PrepareMarked();

    TControl* ParentControl() const { return parentControl_; }
    // The element as a control, or null; a tag check, not a dynamic_cast.
    static TControl* AsControl(TElement* e) { return e && e->IsControl() ? static_cast<TControl*>(e) : nullptr; }
    static const TControl* AsControl(const TElement* e) {
        return e && e->IsControl() ? static_cast<const TControl*>(e) : nullptr;
    }
    std::vector<TControl*> Controls() const;
    IScene* Scene() const;

    // The topmost enabled, visible control that takes hits at the client point, this one included.
    virtual TControl* ObjectAtPoint(gfx::PointF clientPoint);
    // Whether the client point lies in the own rectangle, edges included; never for a
    // control that is not invertible.
    bool PointInObject(gfx::PointF clientPoint) const;

    // Painting: own content in own coordinates, then the children in stored order.
    void PaintTo(gfx::Canvas& canvas, const gfx::RectF& dirty);
    // One walk for all of the damage: a control none of `dirty` touches is passed over.
    void PaintTo(gfx::Canvas& canvas, std::span<const gfx::RectF> dirty);
    void Repaint();
    void InvalidateArea();  // own and descendants' painted area

    // Lays out aligned children in this control's rectangle.
    void Realign();

    // Input, in own coordinates. The window calls these.
    virtual void MouseDown(TMouseButton button, TShiftState shift, float x, float y);
    virtual void MouseMove(TShiftState shift, float x, float y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, float x, float y);
    virtual void MouseWheel(TShiftState shift, int wheelDelta, bool& handled);
    virtual void KeyDown(TKey& key, char32_t& keyChar, TShiftState shift);
    virtual void KeyUp(TKey& key, char32_t& keyChar, TShiftState shift);
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    virtual void DoEnter() {}  // gains focus
    virtual void DoExit() {}   // loses focus
    virtual void Click();
    // Whether the control reads typed text while focused; the window turns the system's
    // text input on for it (on-screen keyboards, input methods) and off for others.
    virtual bool TakesTypedText() const { return false; }
    // Text typed while focused, as UTF-8. By default each ASCII character arrives as a
    // KeyDown with no key (type-to-select).
    virtual void TypedText(const std::string& utf8);
    // Whether a press captures the pointer until release.
    virtual bool CapturesMouse() const { return false; }
    // The capture ended without a release (the window lost focus, the control was hidden):
    // whatever the press was doing is abandoned, nothing is clicked.
    virtual void CaptureLost() {}
    // The control that handles touch gestures over this one: itself or an ancestor.
    virtual bool HandleGesture(const TGestureEventInfo&) { return false; }

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TMouseWheelEvent OnMouseWheel;
    TKeyEvent OnKeyDown;
    TNotifyEvent OnResize;
    TGestureEvent OnGesture;

protected:
    // Raises or clears a state; only the control itself calls this (the window reaches the
    // pointer and focus states through their setters above). The look's triggers follow;
    // repainting is the caller's.
    void SetState(ControlState s, bool on);

    virtual void Paint(gfx::Canvas&) {}
    // The work NeedsPreparing() asked for.
    virtual void Prepare() {}
    // After the children have been painted.
    virtual void AfterPaint(gfx::Canvas&) {}
    virtual void Resized() {}
    // A state that style triggers may name changed.
    virtual void StateChanged(ControlState state);
    virtual void AlignChanged() {}
    // Where aligned children are laid out; by default the rectangle less Padding.
    virtual gfx::RectF ContentRect() const;
    // Where a child is clipped when ClipChildren is on; by default the own rectangle.
    virtual gfx::RectF ChildClip(const TControl& child) const;
    // Extra area around the own rectangle that painting may touch (glows, shadows).
    virtual float PaintMargin() const { return 0; }
    // Whether what this control draws is made from what its parent draws (an effect):
    // repainting anything in the parent repaints all that it reaches.
    virtual bool DrawsFromParent() const { return false; }

    void AddElement(TElement* child) override;
    void RemoveElement(TElement* child) override;
    void ParentChanged() override;
    void Loaded() override;

    void TransformChanged();
    void SizeChanged(float oldWidth, float oldHeight);

    // The window this control is itself, if it is one. A window overrides this; while it is
    // being destroyed the override no longer runs, so a window going is no longer one.
    virtual IScene* OwnScene() const { return nullptr; }
    // A window calls this as the last thing it does while still whole: the controls below
    // it forget it, so none reaches it through a remembered pointer afterwards.
    void SceneGoing() { forgetScene(); }

private:
    // Tests raise a state no input of theirs can (plat/testkit/ControlStates.h).
    friend struct testkit::ControlStates;

    void invalidateMatrix() const;
    void geometryChanged();
    void markPreparingUp();
    void forgetScene();
    void parentRealign();
    gfx::RectF withEffectsAbove(gfx::RectF area) const;
    // The walk's steps: own content and children; the same while being recorded, with
    // the part's bounds marked; and through a kept picture when one may stand in.
    void paintSubtree(gfx::Canvas& canvas, std::span<const gfx::RectF> dirty);
    void recordSubtree(gfx::Canvas& canvas, std::span<const gfx::RectF> dirty);
    bool paintThroughPicture(gfx::Canvas& canvas, std::span<const gfx::RectF> dirty);

    // Parts of the control itself, not allocations of their own: every control has all of
    // them. Mutable because the const accessors hand them out for change, as paths need.
    mutable TPosition position_;
    mutable TPosition scale_;
    mutable TPosition rotationCenter_;
    mutable TBounds padding_;
    mutable TBounds margins_;
    mutable TTouchManager touch_;
    float width_ = 0, height_ = 0;
    float rotationAngle_ = 0;
    float opacity_ = 1;
    TAlignLayout align_ = TAlignLayout::alNone;
    bool visible_ = true, enabled_ = true, hitTest_ = true, clipChildren_ = false, locked_ = false;
    bool canFocus_ = false, disableFocusEffect_ = false, pictureKept_ = false;
    StateBits states_ = stateBit(ControlState::Visible) | stateBit(ControlState::Enabled);
    StateBits known_ = stateBit(ControlState::MouseOver) | stateBit(ControlState::Pressed) |
                       stateBit(ControlState::Focused) | stateBit(ControlState::Visible) |
                       stateBit(ControlState::Enabled);
    bool realigning_ = false;
    std::int64_t tabOrder_ = -1;
    TControl* parentControl_ = nullptr;
    mutable IScene* scene_ = nullptr;  // cached; forgotten when the control or an ancestor moves
    mutable bool sceneKnown_ = false;

    gfx::RectF painted_;  // PaintBounds() when last painted
    static constexpr std::uint8_t kNotKeptPaints = 31;
    std::uint8_t notKeptFor_ = 0;  // paints to go before a part not kept whole is recorded again
    mutable gfx::RectF bounds_;
    mutable bool boundsValid_ = false;
    bool prepareSelf_ = false, prepareBelow_ = false;
    mutable bool matrixValid_ = false;
    mutable gfx::Matrix absolute_;
    mutable std::optional<gfx::Matrix> inverse_;
};

}  // namespace plat
