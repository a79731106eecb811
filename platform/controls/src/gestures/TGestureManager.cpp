/*
 * Describes the gesture manager, its entries and their gesture items to the class system, and
 * answers which gestures a control has. The manager holds entries; each entry ties one control to
 * a collection of items, and each item carries one gesture id.
 */
#include "plat/controls/TGestureManager.h"

namespace plat {

// Neither this class nor the entry names a base or is marked creatable, unlike the manager.
const ClassInfo& TGestureItem::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TGestureItem>("TGestureItem", nullptr)
            .property<&TGestureItem::GestureID, &TGestureItem::SetGestureID>("GestureID")
            .build();
    return info;
}

const ClassInfo& TGestureCollectionEntry::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TGestureCollectionEntry>("TGestureCollectionEntry", nullptr)
            .reference<TComponent, &TGestureCollectionEntry::Control, &TGestureCollectionEntry::SetControl>("Control")
            .collection<TGestureItem, &TGestureCollectionEntry::clearGestures, &TGestureCollectionEntry::addGesture,
                        &TGestureCollectionEntry::gesturesDone>("Collection")
            .build();
    return info;
}

const ClassInfo& TGestureManager::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TGestureManager>("TGestureManager", &TElement::StaticClass())
            .creatable()
            .collection<TGestureCollectionEntry, &TGestureManager::clearData, &TGestureManager::addEntry,
                        &TGestureManager::dataDone>("GestureData")
            .build();
    return info;
}

TGestureManager::TGestureManager(TComponent* owner) : TElement(owner) {}

// Several entries for one control are joined in stored order, repeats included. A control without
// an entry gives an empty list.
std::vector<TStandardGesture> TGestureManager::GesturesOf(const TComponent* control) const {
    std::vector<TStandardGesture> list;
    for (const auto& entry : data_)
        if (entry->Control() == control)
            for (const auto& g : entry->Gestures()) list.push_back(g->GestureID());
    return list;
}

}  // namespace plat
