/*
 * Links elements into a parent and child tree separate from component ownership: a child need not
 * be owned by its parent. SetParent() moves an element and then tells it, while attachChild() and
 * detachChild() keep both ends of the link in step and leave the notices to their callers.
 */
#include "plat/core/TElement.h"

#include <algorithm>

namespace plat {

const ClassInfo& TElement::StaticClass() {
    static const ClassInfo info = ClassBuilder<TElement>("TElement", &TComponent::StaticClass())
                                      .property<&TElement::StyleName, &TElement::SetStyleName>("StyleName")
                                      .build();
    return info;
}

TElement::TElement(TComponent* owner) : TComponent(owner) {}

TElement::~TElement() {
    // Owned elements go while this one's child list still stands, since their destructors call
    // RemoveElement() on their parent; the base destructor then finds nothing left to delete.
    DestroyComponents();
    // Children are owned elsewhere; they only lose their place in the tree.
    const std::vector<TElement*> orphans = std::move(children_);
    children_.clear();
    for (TElement* child : orphans) {
        child->parent_ = nullptr;
        child->ParentChanged();
    }
    if (parent_) parent_->RemoveElement(this);
}

void TElement::SetParent(TElement* parent) {
    if (parent == parent_) return;
    if (parent_) parent_->RemoveElement(this);
    if (parent) parent->AddElement(this);
    ParentChanged();
}

void TElement::AddElement(TElement* child) {
    attachChild(child, children_.size());
    ChildrenChanged();
}

void TElement::RemoveElement(TElement* child) {
    detachChild(child);
    ChildrenChanged();
}

void TElement::attachChild(TElement* child, std::size_t index) {
    if (child->parent_) child->parent_->detachChild(child);
    child->parent_ = this;
    // The size is read after the detach: moving the first of three children to index 3 inserts at
    // 2, the new end.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), child);
}

void TElement::detachChild(TElement* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
}

TElement* TElement::FindStyleResource(std::string_view styleName) const {
    for (TElement* child : children_) {
        if (equalsIgnoringAsciiCase(child->StyleName(), styleName)) return child;
        if (TElement* found = child->FindStyleResource(styleName)) return found;
    }
    return nullptr;
}

// Each child's destructor takes it out of children_, which is what ends the loop.
void TElement::DeleteChildren() {
    while (!children_.empty()) delete children_.back();
}

}  // namespace plat
