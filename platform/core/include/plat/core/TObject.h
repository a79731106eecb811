#pragma once
// The root of every class the loader can create or reach by property path.

#include <string_view>

namespace plat {

struct ClassInfo;

class TObject {
public:
    virtual ~TObject() = default;

    // The most derived class's description (name, base, published members).
    virtual const ClassInfo& classInfo() const = 0;

    std::string_view ClassName() const;
    bool InheritsFrom(const ClassInfo& base) const;

protected:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
};

}  // namespace plat
