// The class registry checks itself: values keep the width of the type a property declares,
// a value beyond that type's range is skipped as unfit, an accessor is read only as what it
// is, and a name is given to one class only.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "plat/core/ClassBuilder.h"
#include "plat/core/Loader.h"
#include "plat/core/Notation.h"
#include "plat/core/PropertyPath.h"
#include "plat/core/TElement.h"

namespace {

using namespace plat;

// One property for each width under test. Count and Level start at 7 and 3, so that a value left
// alone can be told from one overwritten with zero.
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

// A holder whose sub-object is of the base class or of a class derived from it that
// publishes more: a path resolved on one must not be followed blindly on the other.
class TPart : public TObject {
    PLAT_CLASS(TPart)
public:
    int Size() const { return size_; }
    void SetSize(int s) { size_ = s; }

private:
    int size_ = 1;
};

// Inherits Size and adds Extra, so Part.Size resolves on either kind of part and Part.Extra on
// this one alone.
class TWidePart : public TPart {
    PLAT_CLASS(TWidePart)
public:
    std::string Extra() const { return extra_; }
    void SetExtra(std::string e) { extra_ = std::move(e); }

private:
    std::string extra_;
};

class THolder : public TElement {
    PLAT_CLASS(THolder)
public:
    // The flag picks the class behind the same TPart pointer. THolder publishes Part in the same
    // way for both, so only the object itself shows which properties it has.
    THolder(bool wide) : TElement(nullptr), part_(wide ? std::make_unique<TWidePart>() : std::make_unique<TPart>()) {}
    TPart* Part() const { return part_.get(); }

private:
    std::unique_ptr<TPart> part_;
};

const ClassInfo& TPart::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TPart>("TPart", nullptr).property<&TPart::Size, &TPart::SetSize>("Size").build();
    return info;
}
const ClassInfo& TWidePart::StaticClass() {
    static const ClassInfo info = ClassBuilder<TWidePart>("TWidePart", &TPart::StaticClass())
                                      .property<&TWidePart::Extra, &TWidePart::SetExtra>("Extra")
                                      .build();
    return info;
}
const ClassInfo& THolder::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<THolder>("THolder", &TElement::StaticClass()).object<&THolder::Part>("Part").build();
    return info;
}

TEST(Registry, APathFollowsTheClassOfTheSubObjectEachHolderHas) {
    THolder wide(true), narrow(false);
    // The wide holder is asked first: a lookup that remembered its answer for THolder alone would
    // then wrongly find Extra on the narrow one.
    EXPECT_TRUE(findProperty(wide, "Part.Extra").setString("wide"));
    // The cast is valid because this holder was built with wide set to true.
    EXPECT_EQ(static_cast<TWidePart*>(wide.Part())->Extra(), "wide");
    EXPECT_FALSE(findProperty(narrow, "Part.Extra")) << "the narrow part publishes no Extra";
    EXPECT_FALSE(findProperty(narrow, "part.extra"));

    // Resolved on the narrow part first, then met on the wide one, in another letter case.
    EXPECT_TRUE(findProperty(narrow, "Part.Size").setInteger(5));
    EXPECT_TRUE(findProperty(wide, "PART.size").setInteger(6));
    EXPECT_EQ(narrow.Part()->Size(), 5);
    EXPECT_EQ(wide.Part()->Size(), 6);
    // Size is a plain integer with nothing beneath it, and a path that ends in a dot has an empty
    // last name. Neither resolves.
    EXPECT_FALSE(findProperty(wide, "Part.Size.More"));
    EXPECT_FALSE(findProperty(wide, "Part."));
}

// Keeps all that a loaded document depends on together. It is handed out by pointer and not moved,
// since moving a short string can move its characters and leave the nodes pointing at the old
// place.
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

// -2147483648 is the lowest int and 255 the highest 8-bit value, so both ends of a range count as
// within it.
TEST(Registry, ValuesWithinTheDeclaredTypeAreTakenAtItsWidth) {
    const auto w = load("  Count = -2147483648\n  Level = 255\n  Exact = 0.1\n  Rough = 0.1\n");
    ASSERT_TRUE(w->report.ok) << w->report.error.describe();
    EXPECT_EQ(w->report.skippedCount(), 0);
    EXPECT_EQ(w->object->Count(), INT32_MIN);
    EXPECT_EQ(w->object->Level(), 255);
    EXPECT_EQ(w->object->Exact(), 0.1) << "a double keeps a double's precision";
    // Compared as a float, because 0.1 rounds to different values as a float and as a double.
    EXPECT_EQ(w->object->Rough(), 0.1f);
}

// A float property takes the float nearest the written decimal, never the float nearest
// the double nearest it: the two differ where the double lands on a midpoint of floats.
TEST(Registry, AFloatPropertyTakesTheFloatNearestTheDecimal) {
    std::mt19937 random(1222);
    // The first value lies just above 1 + 2^-24, midway between the floats 1 and 1 + 2^-23. Read
    // as a double it lands on that midpoint and then rounds to 1, while the nearest float is 1 +
    // 2^-23. The second lies just below the midpoint and gives 1. 16777217 is a true tie and goes
    // to the even neighbour, 16777216.
    std::vector<std::string> written = {"1.00000005960464477539062500000001", "1.0000000596046447753906249999",
                                        "0.1", "0.100000001490116119384765625", "3.4028235e38", "16777217.0",
                                        "-2.5", "0.333333333333333333"};
    for (int i = 0; i < 3000; ++i) {
        char buffer[64];
        // A 32-bit number is scaled down by 0 to 39 binary places. The longest result has ten
        // digits, a point and 18 decimals, 29 characters in all, so the buffer is large enough.
        std::snprintf(buffer, sizeof buffer, "%.18f", std::ldexp(static_cast<double>(random()), -static_cast<int>(random() % 40)));
        written.emplace_back(buffer);
    }
    std::string body;
    // The same property is written once for each value. The document keeps these repeats in order,
    // so entry i belongs to written[i].
    for (const std::string& text : written) body += "  Rough = " + text + "\n";
    std::string text = "object W: TWidths\n" + body + "end\n";
    const auto read = notation::read(text);
    ASSERT_TRUE(read) << read.error().describe();
    TWidths w(nullptr);
    const auto& properties = read.document().root.properties;
    ASSERT_EQ(properties.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        float expected = 0;
        // Converts the decimal straight to a float with no double in between, which makes it the
        // measure for the property.
        std::from_chars(written[i].data(), written[i].data() + written[i].size(), expected);
        ASSERT_TRUE(setPropertyFromValue(w, "Rough", properties[i].value)) << written[i];
        // Comparing bits allows no tolerance and tells 0 from -0, which compare equal as floats.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(w.Rough()), std::bit_cast<std::uint32_t>(expected)) << written[i];
    }
}

// The values lie just outside their types: 2147483648 is one above the highest int, 256 and -1 are
// one beyond either end of 8 bits, and 1e39 exceeds the largest float, about 3.4e38. Each case
// expects the starting values 7, 3 and 0.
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
        // An unfit value does not fail the load. It is only listed, with its line.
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
    // Cut down to 8 bits, 300 would become 44. It is refused instead, and the same reference then
    // still takes 200.
    EXPECT_FALSE(level.setInteger(300));
    EXPECT_EQ(w.Level(), 3);
    EXPECT_TRUE(level.setInteger(200));
    EXPECT_EQ(w.Level(), 200);
}

// An integer property is reached through a 64-bit accessor whatever width it declares. Asking for
// Accessor<int> therefore throws, even though Count is an int.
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
    // Differs from TWidths in letter case alone, which shows that names are compared without
    // regard to case. It is static because the registry hands out the addresses of its classes.
    static const ClassInfo impostor = ClassBuilder<TWidths>("twidths", &TElement::StaticClass()).build();
    EXPECT_THROW(classes::add(impostor), std::logic_error);
    // The refused class has not taken the place of the one registered first.
    EXPECT_EQ(classes::find("TWidths"), &TWidths::StaticClass());
}

}  // namespace
