#pragma once
// A styled control that shows a value between Min and Max along one direction (progress
// bar, track bar, track, scroll bar): the range is one RangeModel, published once. Every
// change of the range, the orientation or the size has the control place its parts again
// (PlaceParts); a control that raises an event for a change hooks RangeChanged.

#include "plat/controls/RangeModel.h"
#include "plat/controls/TOrientation.h"
#include "plat/controls/TStyledControl.h"

namespace plat {

class TRangeControl : public TStyledControl {
    PLAT_CLASS(TRangeControl)
public:
    float Min() const { return range_.Min(); }
    void SetMin(float v) { apply(range_.SetMin(v)); }
    float Max() const { return range_.Max(); }
    void SetMax(float v) { apply(range_.SetMax(v)); }
    float Value() const { return range_.Value(); }
    // Kept inside Min..Max (less the viewport, for controls that have one).
    void SetValue(float v) { apply(range_.SetValue(v)); }
    TOrientation Orientation() const { return orientation_; }
    void SetOrientation(TOrientation o);
    // The visible share, for controls that scroll a view: Value then runs from Min to
    // Max - ViewportSize. Published by those that have one.
    float ViewportSize() const { return range_.ViewportSize(); }
    void SetViewportSize(float v) { apply(range_.SetViewportSize(v)); }
    // The largest Value: Max less the viewport.
    float MaxValue() const { return range_.MaxValue(); }

protected:
    explicit TRangeControl(TComponent* owner) : TStyledControl(owner) {}

    const RangeModel& Range() const { return range_; }
    void SetRangeFrequency(float f) { range_.SetFrequency(f); }
    // A value the user chose; true when it moved the value.
    bool UserSetsValue(float v);
    // Shows the range: places the thumb, the indicator or the nested track.
    virtual void PlaceParts() = 0;
    // Something of the range changed (never called for nothing).
    virtual void RangeChanged(RangeModel::Change) { PlaceParts(); }
    virtual void OrientationChanged() { PlaceParts(); }
    void Resized() override { PlaceParts(); }
    bool Horizontal() const { return orientation_ == TOrientation::orHorizontal; }

private:
    void apply(RangeModel::Change change) {
        if (change.any) RangeChanged(change);
    }
    RangeModel range_;
    TOrientation orientation_ = TOrientation::orHorizontal;
};

}  // namespace plat
