#pragma once
// The root of every class the loader can create or reach by property path.

#include <cstddef>
#include <new>
#include <string_view>

#include "plat/core/ObjectRegion.h"

namespace plat {

struct ClassInfo;

class TObject {
public:
    virtual ~TObject() = default;

    // The most derived class's description (name, base, published members).
    virtual const ClassInfo& classInfo() const = 0;

    std::string_view ClassName() const;
    bool InheritsFrom(const ClassInfo& base) const;

    // From the thread's object region while a scope is open (see ObjectRegion.h), else
    // from the heap; deleting tells the two apart.
    static void* operator new(std::size_t bytes) { return detail::allocateObject(bytes); }
    static void operator delete(void* object) noexcept { detail::releaseObject(object); }
    static void* operator new(std::size_t bytes, std::align_val_t alignment) { return ::operator new(bytes, alignment); }
    static void operator delete(void* object, std::align_val_t alignment) noexcept { ::operator delete(object, alignment); }
    // Construction in memory the caller already has, which is then the caller's to free.
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}

protected:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
};

}  // namespace plat
