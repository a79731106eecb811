/*
 * Keeps components in an ownership tree: a component registers with its owner when constructed and
 * leaves the list when destroyed, and an owner deletes what it still owns. Name lookup covers
 * direct children only, and the end of loading is announced through Loaded().
 */
#include "plat/core/TComponent.h"

#include <algorithm>

namespace plat {

const ClassInfo& TComponent::StaticClass() {
    static const ClassInfo info = ClassBuilder<TComponent>("TComponent", nullptr)
                                      .property<&TComponent::Tag, &TComponent::SetTag>("Tag")
                                      .build();
    return info;
}

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_) owner_->insertComponent(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_) owner_->removeComponent(this);
}

void TComponent::DestroyComponents() {
    state_.include(TComponentStateFlag::csDestroying);
    // Last created first: children are created after their parents, so they go first.
    while (!components_.empty()) {
        TComponent* last = components_.back();
        components_.pop_back();
        // Cleared first, so the child's destructor does not call back into removeComponent() here.
        last->owner_ = nullptr;
        delete last;
    }
}

void TComponent::removeComponent(TComponent* c) {
    auto it = std::find(components_.begin(), components_.end(), c);
    if (it != components_.end()) components_.erase(it);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    for (TComponent* c : components_)
        if (equalsIgnoringAsciiCase(c->Name(), name)) return c;
    return nullptr;
}

void TComponent::EndLoading() {
    if (!IsLoading()) return;
    // Cleared before the call, so Loaded() runs with the flag already off.
    state_.exclude(TComponentStateFlag::csLoading);
    Loaded();
}

}  // namespace plat
