/*
 * Keeps membership in one 64-bit word, so copying and comparing a set is integer work.
 */
#pragma once
// A set of enumeration members, stored as bits (members are numbered from 0).

#include <cstdint>
#include <initializer_list>

namespace plat {

template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> members) {
        for (E m : members) bits_ |= bit(m);
    }
    // Takes the word unchecked: bits that match no member stay and count in empty() and ==.
    static constexpr TSet fromBits(std::uint64_t bits) {
        TSet s;
        s.bits_ = bits;
        return s;
    }

    constexpr bool contains(E m) const { return (bits_ & bit(m)) != 0; }
    constexpr TSet& include(E m) { bits_ |= bit(m); return *this; }
    constexpr TSet& exclude(E m) { bits_ &= ~bit(m); return *this; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr std::uint64_t bits() const { return bits_; }
    friend constexpr bool operator==(TSet, TSet) = default;

private:
    // A member's value must be below 64, as a wider shift is undefined; value 2 gives the mask 4.
    static constexpr std::uint64_t bit(E m) { return std::uint64_t{1} << static_cast<unsigned>(m); }
    std::uint64_t bits_ = 0;
};

}  // namespace plat
