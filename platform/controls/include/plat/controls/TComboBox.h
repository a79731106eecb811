#pragma once
#include <memory>

#include "plat/controls/PressTracker.h"
#include "plat/controls/TListBoxItem.h"

namespace plat {

// Shows the current item; its items live in a drop-down list. OnChange when ItemIndex
// takes a different value.
class TComboBox : public TStyledControl, public TItemList {
    PLAT_CLASS(TComboBox)
public:
    explicit TComboBox(TComponent* owner);
    ~TComboBox() override;

    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    std::int64_t DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(std::int64_t c) { dropDownCount_ = c; }
    const std::string& ListBoxResource() const { return listBoxResource_; }
    void SetListBoxResource(const std::string& key) { listBoxResource_ = key; }
    // The text of the current item, or empty.
    std::string SelectedText() const;

    TNotifyEvent OnChange;

    // The drop-down list: opened by a click, Alt+Down or F4; closed by a choice, Esc or a
    // press elsewhere.
    void DropDown();
    bool IsDroppedDown() const { return popup_ != nullptr; }
    class ComboPopup* Popup() const { return popup_.get(); }
    // The drop-down tells the box it has closed.
    void dropDownClosed();
    void MouseMove(TShiftState shift, float x, float y) override;

    void MouseWheel(TShiftState shift, int wheelDelta, bool& handled) override;
    void KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    bool CapturesMouse() const override { return true; }
    void CaptureLost() override;
    // Typed characters choose the first item that begins with them.
    bool TakesTypedText() const override { return true; }

    const LookContract& LookParts() const override;

protected:
    void AddElement(TElement* child) override;
    void RemoveElement(TElement* child) override;
    void ItemSelected(TListBoxItem& item) override;
    void ApplyStyle() override;
    void Loaded() override;

private:
    void updateShownText();
    void changeIndex(int index);
    void setOpen(bool open);

    int itemIndex_ = -1;
    std::int64_t dropDownCount_ = 8;
    std::string listBoxResource_ = "transparentlistboxstyle";
    class TText* textPart_ = nullptr;
    // The box owns its drop-down. A closed one is kept until the next opens or the box
    // goes, since it may close from inside its own handling of an event.
    std::unique_ptr<class ComboPopup> popup_;
    std::unique_ptr<class ComboPopup> closed_;
    PressTracker press_;
};

}  // namespace plat
