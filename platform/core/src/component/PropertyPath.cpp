/*
 * Resolves dotted property paths and gives typed access to what they lead to. A lookup yields the
 * object that holds the last property together with that property's description, and the getters
 * and setters work on this pair. Lookups go through the per-thread cache, which falls back on the
 * plain walk by name here.
 */
#include "plat/core/PropertyPath.h"

#include "PropertyPathCache.h"
#include "plat/core/TObject.h"

namespace plat {

PropertyRef findProperty(TObject& object, std::string_view path) {
    TObject* holder = nullptr;
    const PropertyInfo* info = detail::findPropertyIn(object, path, holder);
    if (!info) return {};
    return {holder, info};
}

// Walks one segment at a time: "Font.Size" finds Font, moves to the object it holds, then finds
// Size there. An unknown segment, a dot after something that is not a sub-object, or a null
// sub-object gives an empty result.
PropertyRef detail::findPropertyByName(TObject& object, std::string_view path) {
    TObject* holder = &object;
    while (true) {
        const std::size_t dot = path.find('.');
        const std::string_view segment = path.substr(0, dot);
        const PropertyInfo* info = holder->classInfo().findProperty(segment);
        if (!info) return {};
        if (dot == std::string_view::npos) return {holder, info};
        if (info->kind != PropertyKind::Object) return {};
        holder = info->as<ObjectAccessor>().get(*holder);
        if (!holder) return {};
        path.remove_prefix(dot + 1);
    }
}

namespace {
template <class T>
std::optional<T> read(const PropertyRef& p, PropertyKind kind) {
    // The kind must match exactly, because it decides which accessor type is valid; nothing is
    // converted between kinds.
    if (!p || p.kind() != kind) return std::nullopt;
    return p.info()->as<Accessor<T>>().get(*p.object());
}
template <class T>
bool write(const PropertyRef& p, PropertyKind kind, const T& v) {
    if (!p || p.kind() != kind) return false;
    return p.info()->as<Accessor<T>>().set(*p.object(), v);
}
}  // namespace

std::optional<float> PropertyRef::getFloat() const {
    // Float properties are accessed as double, so a double-wide one loses precision here.
    const std::optional<double> v = read<double>(*this, PropertyKind::Float);
    return v ? std::optional<float>(static_cast<float>(*v)) : std::nullopt;
}
bool PropertyRef::setFloat(float v) const { return write<double>(*this, PropertyKind::Float, v); }
std::optional<std::uint32_t> PropertyRef::getColor() const { return read<std::uint32_t>(*this, PropertyKind::Color); }
bool PropertyRef::setColor(std::uint32_t v) const { return write<std::uint32_t>(*this, PropertyKind::Color, v); }
std::optional<bool> PropertyRef::getBool() const { return read<bool>(*this, PropertyKind::Bool); }
bool PropertyRef::setBool(bool v) const { return write<bool>(*this, PropertyKind::Bool, v); }
std::optional<std::int64_t> PropertyRef::getInteger() const { return read<std::int64_t>(*this, PropertyKind::Integer); }
bool PropertyRef::setInteger(std::int64_t v) const { return write<std::int64_t>(*this, PropertyKind::Integer, v); }
std::optional<std::string> PropertyRef::getString() const { return read<std::string>(*this, PropertyKind::String); }
bool PropertyRef::setString(const std::string& v) const { return write<std::string>(*this, PropertyKind::String, v); }
std::optional<int> PropertyRef::getEnum() const { return read<int>(*this, PropertyKind::Enum); }
bool PropertyRef::setEnum(int v) const { return write<int>(*this, PropertyKind::Enum, v); }

TObject* PropertyRef::getObject() const {
    // Null means either no such sub-object property or one that holds nothing at present.
    if (!info_ || info_->kind != PropertyKind::Object) return nullptr;
    return info_->as<ObjectAccessor>().get(*object_);
}

}  // namespace plat
