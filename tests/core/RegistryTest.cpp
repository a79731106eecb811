// The class registry checks itself: values keep the width of the type a property declares,
// a value beyond that type's range is skipped as unfit, an accessor is read only as what it
// is, and a name is given to one class only.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "plat/core/ClassBuilder.h"
#include "plat/core/Loader.h"
#include "plat/core/Notation.h"
#include "plat/core/PropertyPath.h"
#include "plat/core/TElement.h"

namespace {

using namespace plat;

class TWidths : public TElement {
    PLAT_CLASS(TWidths)
public:
    explicit TWidths(TComponent* owner) : TElement(owner) {}
    int Count() const { return count_; }
    void SetCount(int c) { count_ = c; }
    std::uint8_t Level() const { return level_; }
    void SetLevel(std::uint8_t l) { level_ = l; }
    double Exact() const { return exact_; }
    void SetExact(double e) { exact_ = e; }
    float Rough() const { return rough_; }
    void SetRough(float r) { rough_ = r; }

private:
    int count_ = 7;
    std::uint8_t level_ = 3;
    double exact_ = 0;
    float rough_ = 0;
};

const ClassInfo& TWidths::StaticClass() {
    static const ClassInfo info = ClassBuilder<TWidths>("TWidths", &TElement::StaticClass())
                                      .property<&TWidths::Count, &TWidths::SetCount>("Count")
                                      .property<&TWidths::Level, &TWidths::SetLevel>("Level")
                                      .property<&TWidths::Exact, &TWidths::SetExact>("Exact")
                                      .property<&TWidths::Rough, &TWidths::SetRough>("Rough")
                                      .build();
    return info;
}

struct Loaded {
    std::string text;  // the document's nodes point into it
    notation::Document document;
    std::unique_ptr<TWidths> object = std::make_unique<TWidths>(nullptr);
    LoadReport report;
};

std::unique_ptr<Loaded> load(const std::string& body) {
    auto result = std::make_unique<Loaded>();
    result->text = "object W: TWidths\n" + body + "end\n";
    auto read = notation::read(result->text);
    EXPECT_TRUE(read) << body;
    if (!read) return result;
    result->document = std::move(read.document());
    LoadOptions options;
    options.root = result->object.get();
    result->report = loadInto(*result->object, result->document.root, options);
    return result;
}

TEST(Registry, ValuesWithinTheDeclaredTypeAreTakenAtItsWidth) {
    const auto w = load("  Count = -2147483648\n  Level = 255\n  Exact = 0.1\n  Rough = 0.1\n");
    ASSERT_TRUE(w->report.ok) << w->report.error.describe();
    EXPECT_EQ(w->report.skippedCount(), 0);
    EXPECT_EQ(w->object->Count(), INT32_MIN);
    EXPECT_EQ(w->object->Level(), 255);
    EXPECT_EQ(w->object->Exact(), 0.1) << "a double keeps a double's precision";
    EXPECT_EQ(w->object->Rough(), 0.1f);
}

TEST(Registry, AValueBeyondTheDeclaredRangeIsSkippedAndTheOldValueStays) {
    struct Case {
        const char* line;
        int count;
        int level;
        float rough;
    };
    for (const Case& c : {Case{"  Count = 2147483648\n", 7, 3, 0}, Case{"  Count = -9999999999\n", 7, 3, 0},
                          Case{"  Level = 256\n", 7, 3, 0}, Case{"  Level = -1\n", 7, 3, 0},
                          Case{"  Rough = 1e39\n", 7, 3, 0}}) {
        SCOPED_TRACE(c.line);
        const auto w = load(c.line);
        ASSERT_TRUE(w->report.ok) << w->report.error.describe();
        ASSERT_EQ(w->report.skippedCount(), 1);
        EXPECT_EQ(w->report.skipped[0].line, 2);
        EXPECT_EQ(w->object->Count(), c.count);
        EXPECT_EQ(w->object->Level(), c.level);
        EXPECT_EQ(w->object->Rough(), c.rough);
    }
}

TEST(Registry, APropertyPathRefusesAnUnfitInteger) {
    TWidths w(nullptr);
    const PropertyRef level = findProperty(w, "Level");
    EXPECT_FALSE(level.setInteger(300));
    EXPECT_EQ(w.Level(), 3);
    EXPECT_TRUE(level.setInteger(200));
    EXPECT_EQ(w.Level(), 200);
}

TEST(Registry, AnAccessorIsReadOnlyAsWhatItIs) {
    const PropertyInfo* count = TWidths::StaticClass().findProperty("Count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->kind, PropertyKind::Integer);
    EXPECT_NO_THROW(count->as<Accessor<std::int64_t>>());
    EXPECT_THROW(count->as<Accessor<double>>(), std::bad_variant_access);
    EXPECT_THROW(count->as<Accessor<int>>(), std::bad_variant_access);
}

TEST(Registry, ANameBelongsToOneClass) {
    classes::add(TWidths::StaticClass());
    EXPECT_NO_THROW(classes::add(TWidths::StaticClass())) << "the same class again is harmless";
    static const ClassInfo impostor = ClassBuilder<TWidths>("twidths", &TElement::StaticClass()).build();
    EXPECT_THROW(classes::add(impostor), std::logic_error);
    EXPECT_EQ(classes::find("TWidths"), &TWidths::StaticClass());
}

}  // namespace
