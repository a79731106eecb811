#pragma once
#include "plat/controls/TListBoxItem.h"

namespace plat {

class TScrollBar;

// A single-selection list of rows, one below the other. OnChange when ItemIndex takes a
// different value; the sender is the newly selected item. With more rows than fit, a
// vertical scroll bar shows beside them and scrolls them: the look's "vscrollbar", or,
// when the look has none, a bar of the list's own wearing the "scrollbarstyle" look.
// While the list has the focus, the row the keys work from (the selected one, else the
// first) is IsFocused, so that its look shows the focus.
class TListBox : public TStyledControl, public TItemList {
    PLAT_CLASS(TListBox)
public:
    explicit TListBox(TComponent* owner);

    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool m) { multiSelect_ = m; }
    float ItemHeight() const { return itemHeight_; }
    void SetItemHeight(float h);
    // The top of the rows, scrolled by this much.
    float ScrollOffset() const { return scroll_; }
    bool CanScroll() const;
    // The scroll bar in use (shown only while the rows do not fit), or null before a look.
    TScrollBar* ScrollBar() const;

    TNotifyEvent OnChange;

    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseMove(TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseWheel(TShiftState shift, int wheelDelta, bool& handled) override;
    void KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) override;
    bool CapturesMouse() const override { return true; }
    void CaptureLost() override;
    // Typed characters choose the first item that begins with them.
    bool TakesTypedText() const override { return true; }
    TControl* ObjectAtPoint(gfx::PointF clientPoint) override;
    // A pan is handled only when it really scrolls the rows; its first event only marks
    // where it began.
    bool HandleGesture(const TGestureEventInfo& info) override;
    void DoEnter() override;
    void DoExit() override;

    const LookContract& LookParts() const override;

protected:
    void AddElement(TElement* child) override;
    void RemoveElement(TElement* child) override;
    void ItemsChanged() override;
    void ItemSelected(TListBoxItem& item) override;
    void Resized() override;
    gfx::RectF ChildClip(const TControl& child) const override;
    void Loaded() override;
    void ApplyStyle() override;
    // Scrolls by a pan's movement since its previous event; whether the position changed.
    // Without a scroll bar showing the list does not scroll by panning.
    virtual bool ScrollByPan(gfx::PointF delta);

private:
    void layoutItems();
    void markFocusedRow();
    void select(int index);
    int itemAt(float y) const;
    float viewportHeight() const;
    void syncScrollBar();
    float scrollBarSpace() const;
    static void scrollBarChanged(TObject* self, TObject* sender);

    int itemIndex_ = -1;
    bool multiSelect_ = false;
    bool dragging_ = false;
    float itemHeight_ = 19;
    float scroll_ = 0;
    TScrollBar* lookBar_ = nullptr;  // a part of the look
    TScrollBar* ownBar_ = nullptr;   // owned by the list, used when the look has no bar
    gfx::PointF panLast_;
};

}  // namespace plat
