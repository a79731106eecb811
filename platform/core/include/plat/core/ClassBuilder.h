#pragma once
// Builds a ClassInfo beside the code it describes. Property types are taken from the getter
// and checked at compile time:
//
//   const ClassInfo& TCheckBox::StaticClass() {
//       static const ClassInfo info = ClassBuilder<TCheckBox>("TCheckBox", &TPresentedText::StaticClass())
//           .creatable()
//           .property<&TCheckBox::IsChecked, &TCheckBox::SetIsChecked>("IsChecked")
//           .event<&TCheckBox::OnChange>("OnChange")
//           .build();
//       return info;
//   }

#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <limits>
#include <type_traits>
#include <utility>

#include "plat/core/ClassInfo.h"
#include "plat/core/EnumInfo.h"
#include "plat/core/Set.h"

namespace plat {

class TComponent;

namespace detail {

template <class M>
struct MemberTraits;
template <class C, class R>
struct MemberTraits<R (C::*)() const> {
    using Class = C;
    using Value = std::remove_cvref_t<R>;
};
template <class C, class A>
struct MemberTraits<void (C::*)(A)> {
    using Class = C;
    using Value = std::remove_cvref_t<A>;
};
template <class C, class T>
struct MemberTraits<T C::*> {
    using Class = C;
    using Value = T;
};

template <class T>
struct IsSet : std::false_type {};
template <class E>
struct IsSet<TSet<E>> : std::true_type {
    using Member = E;
};

// How a C++ value type is stored in the published-property accessor of its kind.
template <class T>
constexpr PropertyKind kindOf() {
    if constexpr (std::is_same_v<T, bool>) return PropertyKind::Bool;
    else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) return PropertyKind::Float;
    else if constexpr (std::is_same_v<T, std::string>) return PropertyKind::String;
    else if constexpr (std::is_enum_v<T>) return PropertyKind::Enum;
    else if constexpr (IsSet<T>::value) return PropertyKind::Set;
    else if constexpr (std::is_integral_v<T>) return PropertyKind::Integer;
    else static_assert(sizeof(T) == 0, "this type cannot be published as a property");
}

template <PropertyKind K>
struct StorageOf;
template <> struct StorageOf<PropertyKind::Bool> { using type = bool; };
template <> struct StorageOf<PropertyKind::Float> { using type = double; };
template <> struct StorageOf<PropertyKind::String> { using type = std::string; };
template <> struct StorageOf<PropertyKind::Enum> { using type = int; };
template <> struct StorageOf<PropertyKind::Set> { using type = std::uint64_t; };
template <> struct StorageOf<PropertyKind::Integer> { using type = std::int64_t; };
template <> struct StorageOf<PropertyKind::Color> { using type = std::uint32_t; };

// Whether a stored value fits the declared type: integers within its range, finite numbers
// within a float's. Infinities and NaN pass to the setter, which knows what they mean.
template <class T, class S>
bool fits(const S& s) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_integral_v<S>)
        return std::in_range<T>(s);
    else if constexpr (std::is_same_v<T, float> && std::is_same_v<S, double>)
        return !std::isfinite(s) || std::fabs(s) <= static_cast<double>(std::numeric_limits<float>::max());
    else return true;
}

template <class T, class S>
T fromStorage(const S& s) {
    if constexpr (IsSet<T>::value) return T::fromBits(s);
    else return static_cast<T>(s);
}
template <class S, class T>
S toStorage(const T& v) {
    if constexpr (IsSet<T>::value) return v.bits();
    else return static_cast<S>(v);
}

template <auto Get, auto Set, PropertyKind K>
struct PropertyAccessor {
    using Class = typename MemberTraits<decltype(Get)>::Class;
    using Value = typename MemberTraits<decltype(Get)>::Value;
    using Storage = typename StorageOf<K>::type;
    static inline const Accessor<Storage> value{
        [](const TObject& o) -> Storage { return toStorage<Storage>((static_cast<const Class&>(o).*Get)()); },
        [](TObject& o, const Storage& v) {
            if (!fits<Value>(v)) return false;
            (static_cast<Class&>(o).*Set)(fromStorage<Value>(v));
            return true;
        },
    };
};

template <class E, class... Args>
struct EventThunks;

}  // namespace detail

template <class C>
class ClassBuilder {
public:
    ClassBuilder(std::string_view name, const ClassInfo* parent) {
        info_.name = name;
        info_.parent = parent;
    }

    ClassBuilder& creatable() {
        info_.create = [](TComponent* owner) -> TComponent* { return new C(owner); };
        return *this;
    }

    template <auto Get, auto Set>
    ClassBuilder& property(std::string_view name) {
        using Value = typename detail::MemberTraits<decltype(Get)>::Value;
        constexpr PropertyKind kind = detail::kindOf<Value>();
        PropertyInfo p{name, kind};
        if constexpr (kind == PropertyKind::Enum) p.enumInfo = &EnumTraits<Value>::info();
        if constexpr (kind == PropertyKind::Set) p.enumInfo = &EnumTraits<typename detail::IsSet<Value>::Member>::info();
        p.accessor = &detail::PropertyAccessor<Get, Set, kind>::value;
        if constexpr (kind == PropertyKind::Integer || kind == PropertyKind::Float) p.width = sizeof(Value);
        info_.properties.push_back(p);
        return *this;
    }

    // An ARGB colour held as std::uint32_t, written "claWhite" or "xFF000000".
    template <auto Get, auto Set>
    ClassBuilder& color(std::string_view name) {
        PropertyInfo p{name, PropertyKind::Color};
        p.accessor = &detail::PropertyAccessor<Get, Set, PropertyKind::Color>::value;
        info_.properties.push_back(p);
        return *this;
    }

    // A sub-object reached by a dotted path. Get: `Sub* (C::*)() const`.
    template <auto Get>
    ClassBuilder& object(std::string_view name) {
        using Sub = std::remove_pointer_t<typename detail::MemberTraits<decltype(Get)>::Value>;
        static const ObjectAccessor accessor{
            [](TObject& o) -> TObject* { return (static_cast<C&>(o).*Get)(); }};
        PropertyInfo p{name, PropertyKind::Object};
        p.targetClass = &Sub::StaticClass();
        p.accessor = &accessor;
        info_.properties.push_back(p);
        return *this;
    }

    // Bytes. Set: `bool (C::*)(std::span<const std::uint8_t>)`, false when the payload is refused.
    template <auto Set>
    ClassBuilder& binary(std::string_view name) {
        static const BinaryAccessor accessor{
            [](TObject& o, std::span<const std::uint8_t> bytes) { return (static_cast<C&>(o).*Set)(bytes); }};
        PropertyInfo p{name, PropertyKind::Binary};
        p.accessor = &accessor;
        info_.properties.push_back(p);
        return *this;
    }

    // A collection of Item objects: Clear, Add (returns the new item) and Done member functions.
    template <class Item, auto Clear, auto Add, auto Done>
    ClassBuilder& collection(std::string_view name) {
        static const CollectionAccessor accessor{
            [](TObject& o) { (static_cast<C&>(o).*Clear)(); },
            [](TObject& o) -> TObject* { return (static_cast<C&>(o).*Add)(); },
            [](TObject& o) { (static_cast<C&>(o).*Done)(); },
        };
        PropertyInfo p{name, PropertyKind::Collection};
        p.targetClass = &Item::StaticClass();
        p.accessor = &accessor;
        info_.properties.push_back(p);
        return *this;
    }

    // Another component, named in the text and resolved when the whole text is read.
    template <class Target, auto Get, auto Set>
    ClassBuilder& reference(std::string_view name) {
        static const Accessor<TComponent*> accessor{
            [](const TObject& o) -> TComponent* { return (static_cast<const C&>(o).*Get)(); },
            [](TObject& o, TComponent* const& v) {
                (static_cast<C&>(o).*Set)(static_cast<Target*>(v));
                return true;
            },
        };
        PropertyInfo p{name, PropertyKind::Reference};
        p.targetClass = &Target::StaticClass();
        p.accessor = &accessor;
        info_.properties.push_back(p);
        return *this;
    }

    // An event field `TEvent<...> C::*`, bound by handler name.
    template <auto Field>
    ClassBuilder& event(std::string_view name) {
        using E = typename detail::MemberTraits<decltype(Field)>::Value;
        static const EventAccessor accessor{[](TObject& o, TObject* target, const MethodInfo& m) {
            static_cast<C&>(o).*Field = E(target, reinterpret_cast<typename E::Thunk>(m.thunk));
        }};
        PropertyInfo p{name, PropertyKind::Event};
        p.signature = E::signature();
        p.accessor = &accessor;
        info_.properties.push_back(p);
        return *this;
    }

    // A published component field of a form: `T* C::*`.
    template <auto Field>
    ClassBuilder& field(std::string_view name) {
        using Target = std::remove_pointer_t<typename detail::MemberTraits<decltype(Field)>::Value>;
        info_.fields.push_back(FieldInfo{name, &Target::StaticClass(), [](TObject& form, TComponent* c) {
                                             static_cast<C&>(form).*Field = static_cast<Target*>(c);
                                         }});
        return *this;
    }

    // A published handler: `void (C::*)(Args...)`; its signature is the event type E.
    template <class E, auto Method>
    ClassBuilder& method(std::string_view name) {
        typename E::Thunk thunk = MethodThunk<E, Method>::call;
        info_.methods.push_back(MethodInfo{name, E::signature(), reinterpret_cast<void (*)()>(thunk)});
        return *this;
    }

    ClassInfo build() { return std::move(info_); }

private:
    template <class E, auto Method, class = typename E::Thunk>
    struct MethodThunk;
    template <class E, auto Method, class... Args>
    struct MethodThunk<E, Method, void (*)(TObject*, Args...)> {
        static void call(TObject* self, Args... args) { (static_cast<C*>(self)->*Method)(args...); }
    };

    ClassInfo info_;
};

}  // namespace plat

// Declares the class description members. Put in the public part of the class.
#define PLAT_CLASS(Class)                    \
public:                                      \
    static const ::plat::ClassInfo& StaticClass(); \
    const ::plat::ClassInfo& classInfo() const override { return StaticClass(); }
