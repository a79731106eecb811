#pragma once
// A component in the parent/child tree, in stored order. Visual objects, style objects
// and non-visual children (menus, style books) are all elements.

#include <string>
#include <vector>

#include "plat/core/TComponent.h"

namespace plat {

class TElement : public TComponent {
    PLAT_CLASS(TElement)
public:
    explicit TElement(TComponent* owner);
    ~TElement() override;

    TElement* Parent() const { return parent_; }
    // True for the visual elements of the scene layer, which mark themselves so; asking
    // this in place of a dynamic_cast keeps tree walks cheap.
    bool IsControl() const { return isControl_; }
    // Moves the element under `parent` (last among its children), or out of the tree.
    void SetParent(TElement* parent);

    const std::vector<TElement*>& Children() const { return children_; }
    // Room for `count` more children, for a loader that knows how many follow.
    void ReserveChildren(std::size_t count) { children_.reserve(children_.size() + count); }
    int ChildrenCount() const { return static_cast<int>(children_.size()); }

    // The key by which style lookup finds this object, and parts find each other.
    const std::string& StyleName() const { return styleName_; }
    void SetStyleName(const std::string& name) { styleName_ = name; }

    // The first descendant (depth first, in stored order) whose StyleName matches, ignoring ASCII case.
    TElement* FindStyleResource(std::string_view styleName) const;

    // Owned children that are not components of a form (style copies) are destroyed with the element.
    void DeleteChildren();

protected:
    // A parent may place a new child elsewhere (a list box takes items into its content).
    // The default appends it to Children().
    virtual void AddElement(TElement* child);
    virtual void RemoveElement(TElement* child);
    virtual void ChildrenChanged() {}
    virtual void ParentChanged() {}

    // Low-level list edits for overrides of AddElement/RemoveElement.
    void attachChild(TElement* child, std::size_t index);
    void detachChild(TElement* child);

    // Set by the constructor of the scene's visual base class and cleared by its destructor,
    // so an element whose visual part is gone is no longer taken for one.
    void MarkAsControl(bool isControl) { isControl_ = isControl; }

private:
    TElement* parent_ = nullptr;
    bool isControl_ = false;
    std::vector<TElement*> children_;
    std::string styleName_;
};

}  // namespace plat
