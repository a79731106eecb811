#pragma once
// Names of enumeration members as the notation writes them ("alClient", "sdTop").

#include <optional>
#include <span>
#include <string_view>
#include <iterator>
#include <type_traits>
#include <utility>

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

namespace detail {
// Whether a value of an enumeration is one of its named members, read from how the
// compiler spells the value in a function's signature: a member by its name, any other
// value as a cast, "(E)5". Clang writes a name in an unnamed namespace as
// "(anonymous namespace)::E::m": a parenthesis followed by "::" is part of a name.
template <auto V>
constexpr bool isEnumerator() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::size_t at = signature.find("V = ");
    static_assert(at != std::string_view::npos, "the compiler's signature text is not understood");
    const std::string_view value = signature.substr(at + 4);
    if (value.empty() || value[0] != '(') return true;
    std::size_t depth = 0, close = 0;
    for (; close < value.size(); ++close)
        if (value[close] == '(') ++depth;
        else if (value[close] == ')' && --depth == 0) break;
    return close + 1 < value.size() && value[close + 1] == ':';
}
template <class E, std::size_t... I>
constexpr bool allEnumerators(std::index_sequence<I...>) {
    return (isEnumerator<static_cast<E>(I)>() && ...);
}
// The members of E are exactly the values 0 .. N-1.
template <class E, std::size_t N>
constexpr bool hasMembers() {
    return allEnumerators<E>(std::make_index_sequence<N>{}) && !isEnumerator<static_cast<E>(N)>();
}
}  // namespace detail

}  // namespace plat

// Declares the names of an enumeration in order of its values. Use at namespace `plat` scope.
// The build fails unless there is one name per member.
#define PLAT_ENUM_NAMES(Enum, ...)                                                          \
    template <>                                                                             \
    struct EnumTraits<Enum> {                                                               \
        static constexpr std::string_view kNames[] = {__VA_ARGS__};                         \
        static_assert(::plat::detail::hasMembers<Enum, std::size(kNames)>(),                \
                      "PLAT_ENUM_NAMES(" #Enum "): one name per member, in order of value"); \
        static const EnumInfo& info() {                                                     \
            static const EnumInfo info{#Enum, kNames};                                      \
            return info;                                                                    \
        }                                                                                   \
    }
