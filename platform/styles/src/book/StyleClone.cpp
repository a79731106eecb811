#include "plat/styles/StyleClone.h"

#include <unordered_map>
#include <vector>

#include "plat/core/ClassInfo.h"
#include "plat/core/TElement.h"
#include "plat/scene/TControl.h"
#include "plat/styles/IClonePayload.h"
#include "plat/styles/IStyledControl.h"

namespace plat::styles {

namespace {

// What copying an object of one class takes, worked out once per class: the casts to the
// optional interfaces cost more than the whole property walk.
struct ClassPlan {
    std::vector<const PropertyInfo*> properties;  // base classes first, as a fresh object is built
    bool hasPayload = false;
    bool wearsStyle = false;
};

const ClassPlan& planFor(const TObject& object) {
    static std::unordered_map<const ClassInfo*, ClassPlan> plans;
    const ClassInfo& cls = object.classInfo();
    auto it = plans.find(&cls);
    if (it != plans.end()) return it->second;
    ClassPlan plan;
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* c = &cls; c; c = c->parent) chain.push_back(c);
    for (auto c = chain.rbegin(); c != chain.rend(); ++c)
        for (const PropertyInfo& p : (*c)->properties) plan.properties.push_back(&p);
    plan.hasPayload = dynamic_cast<const IClonePayload*>(&object) != nullptr;
    plan.wearsStyle = dynamic_cast<const IStyledControl*>(&object) != nullptr;
    return plans.emplace(&cls, std::move(plan)).first->second;
}

// Only values that differ from the fresh object's are written, so a copy sets off few
// change notifications.
template <class T>
void copyValue(const PropertyInfo& p, const TObject& from, TObject& to) {
    const auto& accessor = p.as<Accessor<T>>();
    T value = accessor.get(from);
    if (!(value == accessor.get(to))) accessor.set(to, value);
}

void copyProperties(const TObject& from, TObject& to);

void copyCollection(const PropertyInfo& p, const TObject& from, TObject& to) {
    if (!planFor(from).hasPayload) return;
    const auto& payload = dynamic_cast<const IClonePayload&>(from);
    const auto& accessor = p.as<CollectionAccessor>();
    accessor.clear(to);
    for (const TObject* item : payload.CollectionItems(p.name))
        if (TObject* copy = accessor.add(to)) copyProperties(*item, *copy);
    accessor.done(to);
}

void copyProperty(const PropertyInfo& p, const TObject& from, TObject& to) {
    switch (p.kind) {
        case PropertyKind::Bool: return copyValue<bool>(p, from, to);
        case PropertyKind::Integer: return copyValue<std::int64_t>(p, from, to);
        case PropertyKind::Float: return copyValue<double>(p, from, to);
        case PropertyKind::String: return copyValue<std::string>(p, from, to);
        case PropertyKind::Enum: return copyValue<int>(p, from, to);
        case PropertyKind::Set: return copyValue<std::uint64_t>(p, from, to);
        case PropertyKind::Color: return copyValue<std::uint32_t>(p, from, to);
        case PropertyKind::Reference: return copyValue<TComponent*>(p, from, to);
        case PropertyKind::Object: {
            const auto& accessor = p.as<ObjectAccessor>();
            TObject* sub = accessor.get(const_cast<TObject&>(from));
            TObject* target = accessor.get(to);
            if (sub && target) copyProperties(*sub, *target);
            return;
        }
        case PropertyKind::Collection: return copyCollection(p, from, to);
        // Payloads come with IClonePayload::CopyPayloadTo; events belong to forms, not styles.
        case PropertyKind::Binary:
        case PropertyKind::Event: return;
    }
}

void copyProperties(const TObject& from, TObject& to) {
    const ClassPlan& plan = planFor(from);
    for (const PropertyInfo* p : plan.properties) copyProperty(*p, from, to);
    if (plan.hasPayload) dynamic_cast<const IClonePayload&>(from).CopyPayloadTo(to);
}

TElement* copyTree(const TElement& from, TComponent* owner, TElement* parent, std::vector<TComponent*>& created) {
    const ClassInfo& cls = from.classInfo();
    if (!cls.create) return nullptr;
    TComponent* component = cls.create(owner);
    auto* element = dynamic_cast<TElement*>(component);
    if (!element) {
        delete component;
        return nullptr;
    }
    // Marked as loading, like objects read from a text: no layout passes until complete.
    element->BeginLoading();
    created.push_back(element);
    if (parent) element->SetParent(parent);
    copyProperties(from, *element);
    // A nested control's own style copy is not part of the look; it looks its style up again.
    const TControl* worn = nullptr;
    if (planFor(from).wearsStyle) worn = dynamic_cast<const IStyledControl&>(from).ResourceLink();
    TComponent* partsOwner = parent ? owner : element;
    for (const TElement* child : from.Children())
        if (child != worn) copyTree(*child, partsOwner, element, created);
    return element;
}

}  // namespace

std::unique_ptr<TControl> CloneStyle(const TElement& source) {
    if (!dynamic_cast<const TControl*>(&source)) return nullptr;
    std::vector<TComponent*> created;
    created.reserve(16);
    std::unique_ptr<TControl> copy(static_cast<TControl*>(copyTree(source, nullptr, nullptr, created)));
    for (TComponent* c : created) c->EndLoading();
    return copy;
}

}  // namespace plat::styles
