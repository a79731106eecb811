#pragma once
// Small walks over a window's control tree, shared by its files.

#include <functional>

#include "plat/scene/TControl.h"

namespace plat::formtree {

inline bool isInside(const TElement* e, const TControl& ancestor) {
    for (; e; e = e->Parent())
        if (e == &ancestor) return true;
    return false;
}

inline void forEachControl(TControl& root, const std::function<void(TControl&)>& f) {
    f(root);
    for (TElement* e : root.Children())
        if (auto* c = dynamic_cast<TControl*>(e)) forEachControl(*c, f);
}

}  // namespace plat::formtree
