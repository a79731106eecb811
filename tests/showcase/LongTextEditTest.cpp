// A megabyte in the window's edit box, pasted or typed, then edited at both ends: the label
// echoes it, caret, selection, mouse and clipboard behave as in a short text, the frame
// shows it, and each keystroke lays out a few boxes' worth of text, never the megabyte.

#include <gtest/gtest.h>

#include <string>

#include "ShowcaseDriver.h"
#include "plat/graphics/Text.h"

namespace showcase::testing {
namespace {

namespace host = plat::host;
using host::Key;

constexpr std::size_t kMegabyte = std::size_t{1} << 20;
// What one keystroke with its frame may lay out: the edit box's stretch and the label's
// lines, a few hundred bytes; laying out the text would be a megabyte.
constexpr std::size_t kMostPerKeystroke = std::size_t{4} << 10;

enum class Entry { Pasted, TypedInChunks };

struct Case {
    const char* name;
    std::string pattern;
    Entry entry;
};

std::string repeated(std::string_view pattern, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + pattern.size());
    while (text.size() < bytes) text += pattern;
    return text;
}

std::string withoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

bool startsCharacter(const std::string& text, std::size_t at) {
    return at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

std::size_t bytesOfFirstCharacter(std::string_view text) {
    std::size_t n = 1;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
    return n;
}

struct Region {
    int left, top, right, bottom;
};

Region regionOf(const plat::TControl& c) {
    const plat::gfx::PointF a = c.LocalToAbsolute({0, 0}), b = c.LocalToAbsolute({c.Width(), c.Height()});
    return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y)};
}

int differing(const host::HeadlessFrame& a, const host::HeadlessFrame& b, Region r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

class LongTextEdit {
public:
    explicit LongTextEdit(ShowcaseDriver& d) : driver(d), f(d.form()) {}

    // Bytes of text laid out while `act` ran (its input and the frames after it).
    template <class Act>
    std::size_t laidOutBy(Act&& act) {
        const std::size_t before = plat::gfx::textCacheStats().bytesLaidOut;
        act();
        return plat::gfx::textCacheStats().bytesLaidOut - before;
    }
    void type(const std::string& text) {
        EXPECT_LE(laidOutBy([&] { driver.type(text); }), kMostPerKeystroke) << "typing " << text;
    }
    void key(Key k, host::Modifiers m = 0) {
        EXPECT_LE(laidOutBy([&] { driver.key(k, m); }), kMostPerKeystroke) << "a key";
    }
    // A point on the edit box's middle line, `x` from its left side, in client coordinates.
    plat::gfx::PointF inBox(float x) const {
        return f.WindowToClient(f.Edit1->LocalToAbsolute({x, f.Edit1->Height() / 2}));
    }
    void expectEchoed(const std::string& text) const {
        EXPECT_EQ(f.Edit1->Text().size(), text.size());
        EXPECT_TRUE(f.Edit1->Text() == text) << "the edit box holds another text";
        EXPECT_TRUE(f.Label1->Text() == text) << "the label shows another text";
    }

    ShowcaseDriver& driver;
    TForm1& f;
};

TEST(LongTextEdit, AMegabyteIsEchoedEditedAtBothEndsAndLaidOutOnlyAroundTheCaret) {
    const Case cases[] = {
        {"one long word, pasted", "abcdefghijklmnopqrstuvwxyz", Entry::Pasted},
        {"one long word, typed in chunks", "zyxwvutsrqponmlkjihgfedcba", Entry::TypedInChunks},
        {"words and spaces, typed in chunks", "lorem ipsum dolor sit amet ", Entry::TypedInChunks},
        {"lines, pasted: their breaks are dropped", "line one\nline two\r\n", Entry::Pasted},
        {"two- and three-byte characters, pasted", "\xC3\xA9t\xC3\xA9\xE4\xB8\xAD\xE6\x96\x87", Entry::Pasted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowcaseDriver driver;
        LongTextEdit t(driver);
        TForm1& f = driver.form();
        driver.clickOn(*f.Edit1);
        driver.key(Key::A, host::kControl);
        driver.key(Key::Backspace);
        ASSERT_EQ(f.Edit1->Text(), "");
        const host::HeadlessFrame empty = driver.host().frame(driver.window());

        const std::string given = repeated(c.pattern, kMegabyte);
        if (c.entry == Entry::Pasted) {
            driver.host().setClipboardText(given);
            driver.key(Key::V, host::kControl);
        } else {
            for (std::size_t at = 0; at < given.size(); at += given.size() / 16 + 1)
                driver.type(given.substr(at, given.size() / 16 + 1));
        }
        std::string text = withoutLineBreaks(given);
        t.expectEchoed(text);
        EXPECT_EQ(f.Edit1->CaretPosition(), text.size());

        // Typed at the end.
        for (const char* letter : {"x", "y", "z"}) t.type(letter);
        text += "xyz";
        t.expectEchoed(text);
        const host::HeadlessFrame shown = driver.host().frame(driver.window());
        EXPECT_GT(differing(empty, shown, regionOf(*f.Edit1)), 40) << "the box shows the text's end";
        EXPECT_GT(differing(empty, shown, regionOf(*f.Label1)), 400) << "the label shows the text";

        // A click near the box's right side puts the caret among the last characters; a drag
        // to its left side selects what the box shows. Both land as in a short text that ends
        // the same way (below).
        const plat::gfx::PointF right = t.inBox(f.Edit1->Width() - 6), left = t.inBox(6);
        driver.click(right.x, right.y);
        const std::size_t clickedBeforeEnd = text.size() - f.Edit1->CaretPosition();
        EXPECT_LE(clickedBeforeEnd, 16u);
        EXPECT_TRUE(startsCharacter(text, f.Edit1->CaretPosition()));
        driver.press(right.x, right.y);
        driver.move(left.x, left.y);
        driver.release(left.x, left.y);
        const std::size_t dragged = f.Edit1->SelLength();
        EXPECT_GE(dragged, 8u) << "the box shows a dozen characters or so";
        EXPECT_EQ(f.Edit1->SelStart() + dragged + clickedBeforeEnd, text.size());
        EXPECT_TRUE(startsCharacter(text, f.Edit1->SelStart()));
        std::size_t tailStart = text.size() - 160;
        while (!startsCharacter(text, tailStart)) ++tailStart;
        const std::string tail = text.substr(tailStart);

        // Selected, copied and cut at the end.
        t.key(Key::End);
        t.key(Key::Left, host::kShift);
        t.key(Key::Left, host::kShift);
        EXPECT_EQ(f.Edit1->SelLength(), 2u);
        t.key(Key::C, host::kControl);
        EXPECT_EQ(driver.host().clipboardText(), "yz");
        t.key(Key::Backspace);
        text.resize(text.size() - 2);
        t.expectEchoed(text);

        // Typed at the start: the label's lines change too.
        t.key(Key::Home);
        EXPECT_EQ(f.Edit1->CaretPosition(), 0u);
        t.type("A");
        text.insert(0, "A");
        t.expectEchoed(text);
        t.key(Key::Right, host::kShift);
        EXPECT_EQ(f.Edit1->SelLength(), bytesOfFirstCharacter(std::string_view(text).substr(1)));
        t.key(Key::X, host::kControl);
        const std::size_t second = bytesOfFirstCharacter(std::string_view(text).substr(1));
        EXPECT_EQ(driver.host().clipboardText(), text.substr(1, second));
        text.erase(1, second);
        t.expectEchoed(text);
        driver.click(left.x, left.y);
        EXPECT_LE(f.Edit1->CaretPosition(), 16u) << "a click at the box's left side, scrolled to the start";

        // All of it selected and copied; then the caret back to the end.
        t.key(Key::A, host::kControl);
        t.key(Key::C, host::kControl);
        EXPECT_TRUE(driver.host().clipboardText() == text);
        t.key(Key::End);
        EXPECT_EQ(f.Edit1->CaretPosition(), text.size());
        EXPECT_EQ(f.Edit1->SelLength(), 0u);
        EXPECT_TRUE(driver.messages().empty());
        EXPECT_LT(plat::gfx::textCacheStats().keptTextBytes, kMegabyte / 8) << "the kept layouts hold the text";

        // The short text that ends the same way, clicked and dragged alike.
        driver.host().setClipboardText(tail);
        t.key(Key::A, host::kControl);
        t.key(Key::V, host::kControl);
        ASSERT_EQ(f.Edit1->Text(), withoutLineBreaks(tail));
        driver.click(right.x, right.y);
        EXPECT_EQ(f.Edit1->Text().size() - f.Edit1->CaretPosition(), clickedBeforeEnd);
        driver.press(right.x, right.y);
        driver.move(left.x, left.y);
        driver.release(left.x, left.y);
        EXPECT_EQ(f.Edit1->SelLength(), dragged);
    }
}

TEST(LongTextEdit, AMegabyteBehindStarsIsEditedAndHitWithoutLayingItOut) {
    ShowcaseDriver driver;
    LongTextEdit t(driver);
    TForm1& f = driver.form();
    f.Edit1->SetPassword(true);
    driver.clickOn(*f.Edit1);
    const std::string given = repeated("\xC3\xA9t\xE4\xB8\xAD", kMegabyte);
    driver.host().setClipboardText(given);
    driver.key(Key::A, host::kControl);
    t.key(Key::V, host::kControl);
    t.type("!");
    t.expectEchoed(given + "!");
    // Each star is one character: a click lands between whole characters near the end, and
    // two Backspaces take the last two characters whatever their length.
    const plat::gfx::PointF right = t.inBox(f.Edit1->Width() - 6);
    driver.click(right.x, right.y);
    EXPECT_LE(f.Edit1->Text().size() - f.Edit1->CaretPosition(), 16u);
    EXPECT_TRUE(startsCharacter(f.Edit1->Text(), f.Edit1->CaretPosition()));
    t.key(Key::End);
    t.key(Key::Backspace);
    t.key(Key::Backspace);
    t.expectEchoed(given.substr(0, given.size() - 3));
    // Nothing hidden goes to the clipboard.
    driver.host().setClipboardText("kept");
    t.key(Key::A, host::kControl);
    t.key(Key::C, host::kControl);
    EXPECT_EQ(driver.host().clipboardText(), "kept");
}

TEST(LongTextEdit, AMegabyteOfBytesThatAreNotUtf8IsEditedWithoutLayingItOut) {
    ShowcaseDriver driver;
    LongTextEdit t(driver);
    TForm1& f = driver.form();
    driver.clickOn(*f.Edit1);
    // Continuation bytes with nothing to continue, each shown as "?".
    const std::string given(kMegabyte, '\x80');
    driver.host().setClipboardText(given);
    driver.key(Key::A, host::kControl);
    t.key(Key::V, host::kControl);
    t.type("!");
    t.key(Key::Home);
    t.type("<");
    t.expectEchoed("<" + given + "!");
    // Each byte is a character of its own to the keys and the mouse.
    t.key(Key::End);
    t.key(Key::Backspace);
    t.key(Key::Backspace);
    t.expectEchoed("<" + given.substr(1));
    t.key(Key::Left, host::kShift);
    EXPECT_EQ(f.Edit1->SelLength(), 1u);
    const plat::gfx::PointF right = t.inBox(f.Edit1->Width() - 6);
    driver.click(right.x, right.y);
    EXPECT_LE(f.Edit1->Text().size() - f.Edit1->CaretPosition(), 2u) << "a click near the end lands near it";
}

}  // namespace
}  // namespace showcase::testing
