#pragma once
// What the loader and the property paths know of a class: its name, its base, a factory,
// and its published properties, events, fields and methods.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plat/core/Events.h"

namespace plat {

class TObject;
class TComponent;
struct EnumInfo;
struct ClassInfo;

enum class PropertyKind : std::uint8_t {
    Bool,
    Integer,
    Float,
    String,
    Enum,
    Set,
    Color,
    Object,      // a sub-object reached by path ("Position.X")
    Binary,      // bytes ("Data.Path", "Bitmap.PNG")
    Collection,  // items of a class of their own ("Fill.Gradient.Points")
    Reference,   // another component, by name
    Event,       // a bound method, by handler name
};

// `set` is false when the value does not fit the property (an integer beyond the range of
// its declared type, a number beyond a float's); the property is then left as it was.
template <class T>
struct Accessor {
    T (*get)(const TObject&);
    bool (*set)(TObject&, const T&);
};

struct CollectionAccessor {
    void (*clear)(TObject&);
    TObject* (*add)(TObject&);  // a new item, owned by the collection
    void (*done)(TObject&);     // all items given their values
};

struct ObjectAccessor {
    TObject* (*get)(TObject&);
    // For a sub-object built only when first asked for: the one built so far, or null.
    // Null for sub-objects that always exist.
    TObject* (*existing)(const TObject&) = nullptr;
};
struct BinaryAccessor {
    bool (*set)(TObject&, std::span<const std::uint8_t>);  // false: payload refused
};
struct MethodInfo;
struct EventAccessor {
    void (*assign)(TObject& component, TObject* target, const MethodInfo& method);
};

// The accessor of a property, by kind: Bool: Accessor<bool>; Integer: Accessor<std::int64_t>;
// Float: Accessor<double>; String: Accessor<std::string>; Enum: Accessor<int>; Set:
// Accessor<std::uint64_t>; Color: Accessor<std::uint32_t>; Object: ObjectAccessor; Binary:
// BinaryAccessor; Collection: CollectionAccessor; Reference: Accessor<TComponent*>; Event:
// EventAccessor.
using AnyAccessor =
    std::variant<std::monostate, const Accessor<bool>*, const Accessor<std::int64_t>*, const Accessor<double>*,
                 const Accessor<std::string>*, const Accessor<int>*, const Accessor<std::uint64_t>*,
                 const Accessor<std::uint32_t>*, const ObjectAccessor*, const BinaryAccessor*,
                 const CollectionAccessor*, const Accessor<TComponent*>*, const EventAccessor*>;

struct PropertyInfo {
    std::string_view name;
    PropertyKind kind;
    const EnumInfo* enumInfo = nullptr;       // Enum, Set
    const ClassInfo* targetClass = nullptr;   // Object, Collection item, Reference target
    SignatureId signature = nullptr;          // Event
    AnyAccessor accessor{};
    // Integer, Float: the size in bytes of the declared type (a float 4, a double 8).
    std::uint8_t width = 0;

    // The accessor as the kind says it is; std::bad_variant_access if it is another.
    template <class T>
    const T& as() const { return *std::get<const T*>(accessor); }
};

// A published handler of a form: name, signature and a thunk that calls it on its object.
struct MethodInfo {
    std::string_view name;
    SignatureId signature;
    void (*thunk)();  // the TEvent<...>::Thunk, type-erased
};

// A published component field of a form, filled by name while the form loads.
struct FieldInfo {
    std::string_view name;
    const ClassInfo* fieldClass;
    void (*assign)(TObject& form, TComponent* component);
};

struct ClassInfo {
    std::string_view name;
    const ClassInfo* parent = nullptr;
    TComponent* (*create)(TComponent* owner) = nullptr;  // null: cannot be created by name
    std::vector<PropertyInfo> properties;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    bool inheritsFrom(const ClassInfo& base) const;
    // Searches this class, then its bases. Names compare ignoring ASCII case.
    const PropertyInfo* findProperty(std::string_view name) const;
    const FieldInfo* findField(std::string_view name) const;
    const MethodInfo* findMethod(std::string_view name) const;
};

// The registry of classes that can be created by name. Registering is safe from several
// threads at once; finding is not safe while a class is being registered, so a program
// registers its classes before it reads on other threads. Registering a class again is
// harmless; another class under a name already taken (ignoring case) is a logic_error.
namespace classes {
void add(const ClassInfo& info);
const ClassInfo* find(std::string_view name);
}  // namespace classes

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace plat
