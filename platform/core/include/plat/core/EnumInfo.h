#pragma once
// Names of enumeration members as the notation writes them ("alClient", "sdTop").

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace plat {

struct EnumInfo {
    std::string_view typeName;
    std::span<const std::string_view> names;  // index = member value

    std::optional<int> valueOf(std::string_view name) const;  // exact spelling first, then ignoring ASCII case
    std::string_view nameOf(int value) const;                  // empty when out of range
};

// Specialise for each published enumeration: `static const EnumInfo& info();`
template <class E>
struct EnumTraits;

template <class E, class = void>
struct IsPublishedEnum : std::false_type {};
template <class E>
struct IsPublishedEnum<E, std::void_t<decltype(EnumTraits<E>::info())>> : std::true_type {};

}  // namespace plat

// Declares the names of an enumeration in order of its values. Use at namespace `plat` scope.
#define PLAT_ENUM_NAMES(Enum, ...)                                           \
    template <>                                                              \
    struct EnumTraits<Enum> {                                                \
        static const EnumInfo& info() {                                      \
            static constexpr std::string_view names[] = {__VA_ARGS__};       \
            static const EnumInfo info{#Enum, names};                        \
            return info;                                                     \
        }                                                                    \
    }
