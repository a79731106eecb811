#pragma once
// Published properties reached by a dotted path ("Fill.Color", "Position.X"), with typed
// reads and writes. Animations drive properties this way; the loader assigns them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "plat/core/ClassInfo.h"

namespace plat {

class PropertyRef {
public:
    PropertyRef() = default;
    PropertyRef(TObject* object, const PropertyInfo* info) : object_(object), info_(info) {}

    explicit operator bool() const { return info_ != nullptr; }
    TObject* object() const { return object_; }
    const PropertyInfo* info() const { return info_; }
    PropertyKind kind() const { return info_->kind; }

    // Each returns nullopt / false when the property is not of a fitting kind.
    std::optional<float> getFloat() const;
    bool setFloat(float value) const;
    std::optional<std::uint32_t> getColor() const;
    bool setColor(std::uint32_t argb) const;
    std::optional<bool> getBool() const;
    bool setBool(bool value) const;
    std::optional<std::int64_t> getInteger() const;
    bool setInteger(std::int64_t value) const;
    std::optional<std::string> getString() const;
    bool setString(const std::string& value) const;
    std::optional<int> getEnum() const;
    bool setEnum(int value) const;
    TObject* getObject() const;  // Object kind: the sub-object

private:
    TObject* object_ = nullptr;
    const PropertyInfo* info_ = nullptr;
};

// Follows the path through sub-objects; an empty ref when a segment is unknown.
PropertyRef findProperty(TObject& object, std::string_view path);

}  // namespace plat
