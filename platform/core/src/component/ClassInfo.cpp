/*
 * Answers questions about classes at run time: what a class descends from, which member or class a
 * name means, and how enum names map to values. Member searches climb from the class through its
 * parents. Registered classes sit in two tables filled together under one lock, a hash of exact
 * names and a map that ignores ASCII case; a class lookup tries them in that order. It takes no
 * lock, so registration must not run alongside it.
 */
#include "plat/core/ClassInfo.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "plat/core/EnumInfo.h"
#include "plat/core/TObject.h"

namespace plat {

namespace {
// Bytes outside A to Z pass unchanged, so UTF-8 sequences compare exactly.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

std::string_view TObject::ClassName() const { return classInfo().name; }
bool TObject::InheritsFrom(const ClassInfo& base) const { return classInfo().inheritsFrom(base); }

// A class counts as inheriting from itself. Classes are told apart by address, not by name.
bool ClassInfo::inheritsFrom(const ClassInfo& base) const {
    for (const ClassInfo* c = this; c; c = c->parent)
        if (c == &base) return true;
    return false;
}

// A property declared again in a derived class hides its parent's, as the climb stops at the first
// match.
const PropertyInfo* ClassInfo::findProperty(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->parent)
        for (const PropertyInfo& p : c->properties)
            if (equalsIgnoringAsciiCase(p.name, name)) return &p;
    return nullptr;
}

const FieldInfo* ClassInfo::findField(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->parent)
        for (const FieldInfo& f : c->fields)
            if (equalsIgnoringAsciiCase(f.name, name)) return &f;
    return nullptr;
}

const MethodInfo* ClassInfo::findMethod(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->parent)
        for (const MethodInfo& m : c->methods)
            if (equalsIgnoringAsciiCase(m.name, name)) return &m;
    return nullptr;
}

namespace classes {
namespace {
struct CaseInsensitiveLess {
    using is_transparent = void;
    // Must find two names equivalent exactly when equalsIgnoringAsciiCase does. After equal
    // beginnings the shorter sorts first: "Edit" before "Editor".
    bool operator()(std::string_view a, std::string_view b) const {
        const std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i) {
            const char x = lowerAscii(a[i]), y = lowerAscii(b[i]);
            if (x != y) return x < y;
        }
        return a.size() < b.size();
    }
};
std::map<std::string_view, const ClassInfo*, CaseInsensitiveLess>& table() {
    static std::map<std::string_view, const ClassInfo*, CaseInsensitiveLess> t;
    return t;
}
// The same classes by their names as registered: texts write them so, once per object.
// Open addressing over a hash of the name eight characters a step, at most half full.
class ExactNames {
public:
    void add(const ClassInfo& info) {
        if (find(info.name)) return;
        // At least half the slots stay null, and a null slot is what ends the probe in find() for
        // an unknown name. With 128 slots the 65th class makes the table grow, since 65 * 2
        // exceeds 128.
        if ((count_ + 1) * 2 > slots_.size()) grow();
        place(info);
        ++count_;
    }

    const ClassInfo* find(std::string_view name) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hashOf(name) & mask;; at = (at + 1) & mask) {
            const ClassInfo* info = slots_[at];
            if (!info) return nullptr;
            if (info->name == name) return info;
        }
    }

private:
    static std::size_t hashOf(std::string_view name) {
        std::uint64_t hash = name.size();
        std::size_t at = 0;
        for (; at + 8 <= name.size(); at += 8) {
            std::uint64_t word;
            std::memcpy(&word, name.data() + at, 8);
            hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
        }
        for (; at < name.size(); ++at) hash = (hash ^ static_cast<unsigned char>(name[at])) * 0x100000001B3ull;
        // The mask keeps only low bits, while multiplying carries differences upwards, so the high
        // half is folded back down.
        return static_cast<std::size_t>(hash ^ (hash >> 32));
    }

    // Checks neither for a duplicate nor for room; add() has done both by then.
    void place(const ClassInfo& info) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = hashOf(info.name) & mask;
        while (slots_[at]) at = (at + 1) & mask;
        slots_[at] = &info;
    }

    void grow() {
        std::vector<const ClassInfo*> old = std::move(slots_);
        slots_.assign(old.size() * 2, nullptr);
        for (const ClassInfo* info : old)
            if (info) place(*info);
    }

    // The size must stay a power of two, as masking stands in for the remainder; doubling keeps it
    // so.
    std::vector<const ClassInfo*> slots_ = std::vector<const ClassInfo*>(128, nullptr);
    std::size_t count_ = 0;
};

// Never destroyed, as objects may still be made while statics go.
ExactNames& exactNames() {
    static auto* t = new ExactNames;
    return *t;
}
}  // namespace

void add(const ClassInfo& info) {
    // Registrars on two threads at once must not build the tables over each other.
    static std::mutex adding;
    const std::lock_guard lock(adding);
    // Both tables hold the address of `info` and the key views its name, so it must outlive them.
    auto [it, added] = table().try_emplace(info.name, &info);
    // Registering the same ClassInfo again is harmless. Another one whose name differs only in
    // case is refused here, before the exact table sees it.
    if (!added && it->second != &info)
        throw std::logic_error("class \"" + std::string(info.name) + "\" is registered twice");
    exactNames().add(info);
}

const ClassInfo* find(std::string_view name) {
    if (const ClassInfo* exact = exactNames().find(name)) return exact;
    auto& t = table();
    auto it = t.find(name);
    return it == t.end() ? nullptr : it->second;
}
}  // namespace classes

std::optional<int> EnumInfo::valueOf(std::string_view name) const {
    // Exact spelling goes first: with names "on" and "On", asking for "On" gives 1, where the
    // second loop alone would give 0.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (equalsIgnoringAsciiCase(names[i], name)) return static_cast<int>(i);
    return std::nullopt;
}

std::string_view EnumInfo::nameOf(int value) const {
    // With three names, both -1 and 3 give an empty name.
    if (value < 0 || static_cast<std::size_t>(value) >= names.size()) return {};
    return names[static_cast<std::size_t>(value)];
}

}  // namespace plat
