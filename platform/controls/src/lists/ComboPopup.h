#pragma once
// The drop-down of a combo box: a frame ("combopopupstyle") holding a list (the combo's
// ListBoxResource look) whose rows are the combo box's own items, lent for as long as it
// is open. The highlight follows the pointer and the arrow keys; closing it, any way, makes
// the highlighted item the combo box's.

#include "lists/RowHighlight.h"
#include "plat/controls/TDropDown.h"

namespace plat {

class TComboBox;
class TListBoxItem;

class ComboPopupList : public TStyledControl {
    PLAT_CLASS(ComboPopupList)
public:
    ComboPopupList(TComponent* owner, TComboBox& combo);
    ~ComboPopupList() override;

    int Highlight() const { return highlight_.index(); }
    void SetHighlight(int index);
    float RowHeight() const { return 19; }

    // Gives the rows back to the combo box; nothing of it is touched afterwards.
    void releaseRows();

    TControl* ObjectAtPoint(gfx::PointF clientPoint) override;
    void MouseMove(TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    std::string DefaultStyleLookupName() const override;

protected:
    void Resized() override;
    void RemoveElement(TElement* child) override;

private:
    int rowAt(float y) const;
    void layoutRows();
    TComboBox& combo_;
    std::vector<TListBoxItem*> rows_;
    RowHighlight highlight_;
};

class ComboPopup : public TDropDown {
    PLAT_CLASS(ComboPopup)
public:
    explicit ComboPopup(TComboBox& combo);

    ComboPopupList& List() const { return *list_; }
    void CloseDropDown(bool accept) override;
    bool DropDownKey(TKey key) override;
    std::string DefaultStyleLookupName() const override { return "combopopupstyle"; }

private:
    TComboBox& combo_;
    ComboPopupList* list_ = nullptr;
};

}  // namespace plat
