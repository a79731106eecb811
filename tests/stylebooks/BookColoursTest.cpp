// The colours that make each book recognisable, read where the window takes them from:
// the background, the button's fill and caption, the label's text, the edit box's glow
// and selection brush.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "BookCorpus.h"
#include "plat/graphics/Color.h"

namespace books {
namespace {

class Colours : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        b = book(GetParam());
        ASSERT_NE(b, nullptr);
    }
    const plat::notation::ObjectNode& look(std::string_view key) {
        const auto* node = topLevel(*b, key);
        if (!node) throw std::runtime_error("no " + std::string(key));
        return *node;
    }
    const Book* b = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Books, Colours,
                         ::testing::Values("AquaGraphite", "Blend", "Dark", "GoldenGraphite", "RubyGraphite",
                                           "Transparent"));

TEST_P(Colours, LabelAndButtonCaptions) {
    const auto* label = part(look("labelstyle"), "text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->className, "TText");
    EXPECT_EQ(color(*label, "Color"), b->expected->labelText);
    const auto* caption = part(look("buttonstyle"), "text");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(color(*caption, "Color"), b->expected->buttonText);
}

TEST_P(Colours, EditBoxGlowsAndSelectsInTheAccent) {
    const auto& edit = look("editstyle");
    const auto* selection = part(edit, "selection");
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->className, "TBrushObject");
    EXPECT_EQ(color(*selection, "Brush.Color"), b->expected->selection);
    int glows = 0;
    forEachObject(edit, [&](const plat::notation::ObjectNode& node, const plat::notation::ObjectNode*) {
        if (node.className != "TGlowEffect") return;
        ++glows;
        EXPECT_EQ(color(node, "GlowColor"), b->expected->glow);
        EXPECT_EQ(text(node, "Trigger").value_or(""), "IsFocused=true");
    });
    EXPECT_EQ(glows, 1);
}

// Every glow in a book is the book's accent and shows only while focused; every inner glow
// only while pressed.
TEST_P(Colours, EffectsFollowTheirStates) {
    forEachObject(b->root(), [&](const plat::notation::ObjectNode& node, const plat::notation::ObjectNode* top) {
        if (node.className == "TGlowEffect") {
            EXPECT_EQ(color(node, "GlowColor"), b->expected->glow) << styleName(*top);
            EXPECT_EQ(text(node, "Trigger").value_or(""), "IsFocused=true") << styleName(*top);
        }
        if (node.className == "TInnerGlowEffect") {
            EXPECT_EQ(text(node, "Trigger").value_or(""), "IsPressed=true") << styleName(*top);
        }
    });
}

TEST_P(Colours, WindowBackground) {
    const auto& background = look("backgroundstyle");
    if (GetParam() != "Transparent") {
        EXPECT_EQ(background.className, "TRectangle");
        EXPECT_EQ(color(background, "Fill.Color"), b->expected->window);
        return;
    }
    // The tile, then the sheen laid over it.
    ASSERT_EQ(background.children.size(), 2u);
    const auto& tile = background.children[0];
    EXPECT_EQ(tile.className, "TSubImage");
    EXPECT_EQ(text(tile, "WrapMode").value_or(""), "iwTile");
    EXPECT_EQ(number(tile, "SourceRect.Left"), 5);
    EXPECT_EQ(number(tile, "SourceRect.Top"), 5);
    EXPECT_EQ(number(tile, "SourceRect.Right"), 89);
    EXPECT_EQ(number(tile, "SourceRect.Bottom"), 71);
    const auto& sheen = background.children[1];
    std::vector<std::uint32_t> colours;
    for (const auto& stop : gradient(sheen, "Fill.Gradient.Points")) colours.push_back(stop.color);
    EXPECT_EQ(colours, (std::vector<std::uint32_t>{0x00000000, 0x0A3ABEDA, 0x323ABEDA, 0x0A3ABEDA, 0x00000000}));
    // Horizontal: from the left edge to the right one.
    EXPECT_EQ(number(sheen, "Fill.Gradient.StartPosition.X"), 0);
    EXPECT_EQ(number(sheen, "Fill.Gradient.StopPosition.X"), 1);
    EXPECT_EQ(number(sheen, "Fill.Gradient.StartPosition.Y"), number(sheen, "Fill.Gradient.StopPosition.Y"));
}

TEST_P(Colours, ButtonFillTopToBottom) {
    const auto* fill = part(look("buttonstyle"), "background");
    ASSERT_NE(fill, nullptr);
    const std::string name = GetParam();
    if (name == "Transparent") {
        auto rect = [&](const plat::notation::ObjectNode& n, const std::string& prefix) {
            return std::vector<std::optional<double>>{number(n, prefix + ".Left"), number(n, prefix + ".Top"),
                                                      number(n, prefix + ".Right"), number(n, prefix + ".Bottom")};
        };
        using R = std::vector<std::optional<double>>;
        const R normal{4, 168, 84, 207}, over{4, 212, 84, 251}, pressed{4, 255, 84, 294};
        EXPECT_EQ(fill->className, "TSubImage");
        EXPECT_EQ(rect(*fill, "SourceRect"), normal);
        // Pointer over: normal to mouse-over; pressed: mouse-over to pressed, and back.
        std::vector<std::pair<R, R>> switches;
        for (const auto& anim : fill->children)
            if (anim.className == "TRectAnimation") switches.emplace_back(rect(anim, "StartValue"), rect(anim, "StopValue"));
        std::sort(switches.begin(), switches.end());
        EXPECT_EQ(switches, (std::vector<std::pair<R, R>>{{normal, over}, {over, pressed}}));
        return;
    }
    EXPECT_EQ(text(*fill, "Fill.Kind").value_or(""), "bkGradient");
    const auto stops = gradient(*fill, "Fill.Gradient.Points");
    // Top to bottom: the gradient runs down the default axis.
    EXPECT_EQ(fill->property("Fill.Gradient.StartPosition.X"), nullptr);
    using S = std::vector<GradientStop>;
    const std::map<std::string, S> expected{
        {"AquaGraphite", {{0xFF008DE5, 0}, {0xFF006BBB, 0.5}, {0xFF0067B3, 1}}},
        {"GoldenGraphite", {{0xFFE59D00, 0}, {0xFFBB8800, 0.5}, {0xFFB38200, 1}}},
        {"RubyGraphite", {{0xFFE50600, 0}, {0xFFBB0D00, 0.5}, {0xFFB30C00, 1}}},
        {"Dark", {{0xFF505050, 0}, {0xFF303030, 1}}},
        // The upper half in one grey, the lower in another, meeting at a hard edge.
        {"Blend", {{0xFF626262, 0}, {0xFF626262, 0.5}, {0xFF505050, 0.5}, {0xFF505050, 1}}},
    };
    EXPECT_EQ(stops, expected.at(name));
}

// The three graphite books are one design: with colours set aside and their looks taken in
// one order they are the same, apart from the first book's own tab and the gold book's
// missing switch.
TEST(Colours, GraphiteBooksDifferOnlyInColourAndOrder) {
    auto shape = [](const Book& b) {
        std::map<std::string, std::string> looks;
        for (const auto& child : b.root().children) {
            std::string key(styleName(child));
            if (looks.count(key)) key += "#2";
            std::string outline;
            forEachObject(child, [&](const plat::notation::ObjectNode& node, const plat::notation::ObjectNode*) {
                outline += std::string(node.className) + ":";
                for (const auto& p : node.properties)
                    if (!plat::gfx::parseColor(p.value.text) && p.value.kind != plat::notation::ValueKind::Collection &&
                        p.name != "Position.X" && p.name != "Position.Y")
                        outline += std::string(p.name) + "=" + std::string(p.value.text) + ";";
                outline += "\n";
            });
            looks[key] = outline;
        }
        return looks;
    };
    const Book *aqua = book("AquaGraphite"), *golden = book("GoldenGraphite"), *ruby = book("RubyGraphite");
    ASSERT_TRUE(aqua && golden && ruby);
    auto a = shape(*aqua), g = shape(*golden), r = shape(*ruby);
    EXPECT_NE(a["tabitemstyle"], r["tabitemstyle"]);
    EXPECT_EQ(g["tabitemstyle"], r["tabitemstyle"]);
    for (auto* looks : {&a, &g, &r}) looks->erase("tabitemstyle");
    a.erase("switchstyle");
    a.erase("switchthumbstyle");
    EXPECT_EQ(a, g);
    r.erase("switchstyle");
    r.erase("switchthumbstyle");
    EXPECT_EQ(a, r);
    // Their order on the canvas is their own.
    EXPECT_NE(styleName(aqua->root().children[3]), styleName(golden->root().children[3]));
    EXPECT_NE(styleName(golden->root().children[3]), styleName(ruby->root().children[3]));
}

}  // namespace
}  // namespace books
