#pragma once
// A named component with an owner. An owner destroys what it owns, last created first.

#include <cstdint>
#include <string>
#include <vector>

#include "plat/core/ClassBuilder.h"
#include "plat/core/TObject.h"

namespace plat {

enum class TComponentStateFlag : std::uint8_t { csLoading, csDestroying };
using TComponentState = TSet<TComponentStateFlag>;

class TComponent : public TObject {
    PLAT_CLASS(TComponent)
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    std::int64_t Tag() const { return tag_; }
    void SetTag(std::int64_t tag) { tag_ = tag; }

    const std::vector<TComponent*>& Components() const { return components_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* FindComponent(std::string_view name) const;
    // Room for `count` more owned components, for a loader that knows how many follow.
    void ReserveComponents(std::size_t count) { components_.reserve(components_.size() + count); }

    TComponentState ComponentState() const { return state_; }
    bool IsLoading() const { return state_.contains(TComponentStateFlag::csLoading); }
    bool IsDestroying() const { return state_.contains(TComponentStateFlag::csDestroying); }

    // The loader marks a component before giving it its stored values, and tells it once
    // every component of the text has been read.
    void BeginLoading() { state_.include(TComponentStateFlag::csLoading); }
    void EndLoading();

    // Destroys every owned component, last created first. Derived destructors call it first
    // so that owned components go while the owner is still whole.
    void DestroyComponents();

protected:
    // Called once loading is complete, while the component is no longer marked as loading.
    virtual void Loaded() {}

private:
    void insertComponent(TComponent* c) { components_.push_back(c); }
    void removeComponent(TComponent* c);

    TComponent* owner_ = nullptr;
    std::string name_;
    std::int64_t tag_ = 0;
    std::vector<TComponent*> components_;
    TComponentState state_;
};

}  // namespace plat
