/*
 * Keeps a two-level table: the manager owns entries, and an entry pairs one control with the
 * gesture items it owns. Both levels are filled the same way: clear the list, add an element, then
 * set its fields through the returned pointer. GesturesOf answers from this table for a given
 * control.
 */
#pragma once
// The gestures registered per control, and the standard gesture names.

#include <memory>
#include <vector>

#include "plat/core/TElement.h"

namespace plat {

enum class TStandardGesture : unsigned char {
    sgiNoGesture, sgiLeft, sgiRight, sgiUp, sgiDown, sgiUpLeft, sgiUpRight, sgiDownLeft, sgiDownRight,
    sgiLeftUp, sgiLeftDown, sgiRightUp, sgiRightDown, sgiUpDown, sgiDownUp, sgiLeftRight, sgiRightLeft,
    sgiUpLeftLong, sgiUpRightLong, sgiDownLeftLong, sgiDownRightLong, sgiScratchout, sgiTriangle, sgiSquare,
    sgiCheck, sgiCurlicue, sgiDoubleCurlicue, sgiCircle, sgiDoubleCircle, sgiSemiCircleLeft,
    sgiSemiCircleRight, sgiChevronUp, sgiChevronDown, sgiChevronLeft, sgiChevronRight,
};
// The names stand in the order of the enumerators, so a new gesture must take the same place in
// both lists.
PLAT_ENUM_NAMES(TStandardGesture, "sgiNoGesture", "sgiLeft", "sgiRight", "sgiUp", "sgiDown", "sgiUpLeft",
                "sgiUpRight", "sgiDownLeft", "sgiDownRight", "sgiLeftUp", "sgiLeftDown", "sgiRightUp",
                "sgiRightDown", "sgiUpDown", "sgiDownUp", "sgiLeftRight", "sgiRightLeft", "sgiUpLeftLong",
                "sgiUpRightLong", "sgiDownLeftLong", "sgiDownRightLong", "sgiScratchout", "sgiTriangle",
                "sgiSquare", "sgiCheck", "sgiCurlicue", "sgiDoubleCurlicue", "sgiCircle", "sgiDoubleCircle",
                "sgiSemiCircleLeft", "sgiSemiCircleRight", "sgiChevronUp", "sgiChevronDown", "sgiChevronLeft",
                "sgiChevronRight");

class TGestureItem : public TObject {
    PLAT_CLASS(TGestureItem)
public:
    TStandardGesture GestureID() const { return id_; }
    void SetGestureID(TStandardGesture id) { id_ = id; }

private:
    TStandardGesture id_ = TStandardGesture::sgiNoGesture;
};

// The gestures of one control.
class TGestureCollectionEntry : public TObject {
    PLAT_CLASS(TGestureCollectionEntry)
public:
    // A plain reference: the entry does not own the control, and it is null until SetControl is
    // called.
    TComponent* Control() const { return control_; }
    void SetControl(TComponent* c) { control_ = c; }
    const std::vector<std::unique_ptr<TGestureItem>>& Gestures() const { return gestures_; }

    void clearGestures() { gestures_.clear(); }
    // The new item is already in the list and reads sgiNoGesture until SetGestureID is called.
    // Items are held by pointer, so the returned address stays good as the list grows, until
    // clearGestures.
    TGestureItem* addGesture() { return gestures_.emplace_back(std::make_unique<TGestureItem>()).get(); }
    void gesturesDone() {}

private:
    TComponent* control_ = nullptr;
    std::vector<std::unique_ptr<TGestureItem>> gestures_;
};

class TGestureManager : public TElement {
    PLAT_CLASS(TGestureManager)
public:
    explicit TGestureManager(TComponent* owner);

    const std::vector<std::unique_ptr<TGestureCollectionEntry>>& GestureData() const { return data_; }
    // The standard gestures registered for a control (empty when none).
    std::vector<TStandardGesture> GesturesOf(const TComponent* control) const;

    // Destroys the entries together with their gesture items, so pointers got from addEntry or
    // addGesture must not be used afterwards.
    void clearData() { data_.clear(); }
    TGestureCollectionEntry* addEntry() { return data_.emplace_back(std::make_unique<TGestureCollectionEntry>()).get(); }
    // Nothing is left to finish here, as addEntry puts each entry in place at once.
    void dataDone() {}

private:
    std::vector<std::unique_ptr<TGestureCollectionEntry>> data_;
};

}  // namespace plat
