#include "plat/styles/StyleClone.h"

#include <array>

#include "plat/core/ClassInfo.h"
#include "plat/core/TElement.h"
#include "plat/scene/TControl.h"
#include "plat/styles/IClonePayload.h"
#include "plat/styles/IStyledControl.h"

namespace plat::styles {

namespace {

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
    const auto* payload = dynamic_cast<const IClonePayload*>(&from);
    if (!payload) return;
    const auto& accessor = p.as<CollectionAccessor>();
    accessor.clear(to);
    for (const TObject* item : payload->CollectionItems(p.name))
        if (TObject* copy = accessor.add(to)) copyProperties(*item, *copy);
    accessor.done(to);
}

void copyProperty(const PropertyInfo& p, const TObject& from, TObject& to) {
    switch (p.kind) {
        case PropertyKind::Bool: return copyValue<bool>(p, from, to);
        case PropertyKind::Integer: return copyValue<std::int64_t>(p, from, to);
        case PropertyKind::Float: return copyValue<float>(p, from, to);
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
    // Base classes first, as a fresh object is built.
    std::array<const ClassInfo*, 32> chain{};
    std::size_t depth = 0;
    for (const ClassInfo* c = &from.classInfo(); c && depth < chain.size(); c = c->parent) chain[depth++] = c;
    while (depth > 0)
        for (const PropertyInfo& p : chain[--depth]->properties) copyProperty(p, from, to);
    if (const auto* payload = dynamic_cast<const IClonePayload*>(&from)) payload->CopyPayloadTo(to);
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
    if (const auto* styled = dynamic_cast<const IStyledControl*>(&from)) worn = styled->ResourceLink();
    TComponent* partsOwner = parent ? owner : element;
    for (const TElement* child : from.Children())
        if (child != worn) copyTree(*child, partsOwner, element, created);
    return element;
}

}  // namespace

TControl* CloneStyle(const TElement& source, TComponent* owner) {
    if (!dynamic_cast<const TControl*>(&source)) return nullptr;
    std::vector<TComponent*> created;
    created.reserve(16);
    TElement* copy = copyTree(source, owner, nullptr, created);
    for (TComponent* c : created) c->EndLoading();
    return static_cast<TControl*>(copy);
}

}  // namespace plat::styles
