// The edit box as people expect one: undo and redo, words, the mouse's double and triple
// clicks, the middle button's selection. Each edit the user makes echoes in the label.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ShowcaseDriver.h"

namespace showcase::testing {
namespace {

namespace host = plat::host;
using host::Key;

class EditBoxTest : public ::testing::Test {
public:
    ShowcaseDriver driver;
    TForm1& f = driver.form();

    void SetUp() override {
        for (int i = 0; i < 40 && f.Focused() != f.Edit1; ++i) driver.key(Key::Tab);
        ASSERT_EQ(f.Focused(), f.Edit1);
    }
    // As a hand types: one character at a time.
    void typeByHand(const std::string& text) {
        for (char c : text) driver.type(std::string(1, c));
    }
    void ctrl(Key k, host::Modifiers more = 0) { driver.key(k, host::kControl | more); }
    // The edit box's text, and that the label echoed it.
    void expectShows(const std::string& text) {
        EXPECT_EQ(f.Edit1->Text(), text);
        EXPECT_EQ(f.Label1->Text(), text);
    }
};

TEST_F(EditBoxTest, UndoTakesTypingBackAWordAtATimeAndRedoMakesItAgain) {
    driver.key(Key::End);
    typeByHand(" hello world");
    expectShows("Edit1 hello world");
    ctrl(Key::Z);
    expectShows("Edit1 hello ");
    ctrl(Key::Z);
    expectShows("Edit1 ");
    ctrl(Key::Z);
    expectShows("Edit1");
    f.Label1->SetText("unchanged");
    ctrl(Key::Z);
    EXPECT_EQ(f.Edit1->Text(), "Edit1");
    EXPECT_EQ(f.Label1->Text(), "unchanged") << "nothing left to undo raises nothing";
    // Both ways of redoing.
    ctrl(Key::Z, host::kShift);
    expectShows("Edit1 ");
    ctrl(Key::Y);
    expectShows("Edit1 hello ");
    EXPECT_EQ(f.Edit1->CaretPosition(), f.Edit1->Text().size());
    // A new edit forgets what was undone.
    typeByHand("x");
    ctrl(Key::Y);
    expectShows("Edit1 hello x");
}

TEST_F(EditBoxTest, UndoBringsBackWhatAnEditReplacedWithItsSelection) {
    struct Case {
        const char* name;
        std::function<void(EditBoxTest&)> edit;
        const char* after;
    };
    const Case cases[] = {
        {"typed over", [](EditBoxTest& t) { t.typeByHand("xy"); }, "xy"},
        {"cut", [](EditBoxTest& t) { t.ctrl(Key::X); }, ""},
        {"deleted", [](EditBoxTest& t) { t.driver.key(Key::Delete); }, ""},
        {"pasted over", [](EditBoxTest& t) {
             t.driver.host().setClipboardText("pasted");
             t.ctrl(Key::V);
         }, "pasted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.Edit1->SetText("Edit1");
        ctrl(Key::A);
        c.edit(*this);
        expectShows(c.after);
        ctrl(Key::Z);
        expectShows("Edit1");
        EXPECT_EQ(f.Edit1->SelStart(), 0u);
        EXPECT_EQ(f.Edit1->SelLength(), 5u) << "the selection is back as it was";
        ctrl(Key::Y);
        expectShows(c.after);
    }
}

TEST_F(EditBoxTest, ACaretMovedBetweenKeystrokesStartsANewStep) {
    driver.key(Key::End);
    typeByHand("ab");
    driver.key(Key::Left);
    driver.key(Key::Right);
    typeByHand("cd");
    ctrl(Key::Z);
    expectShows("Edit1ab");
    ctrl(Key::Z);
    expectShows("Edit1");
}

TEST_F(EditBoxTest, ATextSetByTheProgramIsNoStepToUndo) {
    typeByHand("z");
    f.Edit1->SetText("from the program");
    ctrl(Key::Z);
    EXPECT_EQ(f.Edit1->Text(), "from the program");
    EXPECT_FALSE(f.Edit1->CanUndo());
}

// A long session keeps a bounded history: the oldest steps are let go, the newest stay.
TEST_F(EditBoxTest, TheHistoryKeepsTheNewestStepsOfALongSession) {
    f.Edit1->SetText("");
    constexpr int kWords = 260;
    for (int i = 0; i < kWords; ++i) typeByHand("w ");
    int undone = 0;
    while (f.Edit1->CanUndo() && undone < kWords + 1) {
        ctrl(Key::Z);
        ++undone;
    }
    EXPECT_LT(undone, kWords);
    EXPECT_GT(undone, 100);
    std::string left;
    for (int i = undone; i < kWords; ++i) left += "w ";
    EXPECT_EQ(f.Edit1->Text(), left);
}

// Ctrl with the arrows, Backspace and Delete works by words: a word is a run of letters
// and digits, whatever the spaces and punctuation between.
TEST_F(EditBoxTest, CtrlMovesSelectsAndDeletesByWords) {
    struct Case {
        const char* name;
        const char* text;
        std::size_t caret;
        std::vector<std::pair<Key, host::Modifiers>> keys;
        const char* after;
        std::size_t selStart, selLength;
    };
    const host::Modifiers c = host::kControl, cs = host::kControl | host::kShift;
    const Case cases[] = {
        {"Ctrl+Left to the word's start", "one two, three", 14, {{Key::Left, c}}, "one two, three", 9, 0},
        {"Ctrl+Left twice, over the comma", "one two, three", 14, {{Key::Left, c}, {Key::Left, c}}, "one two, three", 4, 0},
        {"Ctrl+Right to the word's end", "one two, three", 0, {{Key::Right, c}}, "one two, three", 3, 0},
        {"Ctrl+Right over the comma", "one two, three", 7, {{Key::Right, c}}, "one two, three", 14, 0},
        {"Ctrl+Shift+Left selects a word", "one two, three", 14, {{Key::Left, cs}}, "one two, three", 9, 5},
        {"Ctrl+Shift+Right twice", "one two, three", 0, {{Key::Right, cs}, {Key::Right, cs}}, "one two, three", 0, 7},
        {"Ctrl+Backspace", "one two, three", 14, {{Key::Backspace, c}}, "one two, ", 9, 0},
        {"Ctrl+Backspace twice", "one two, three", 14, {{Key::Backspace, c}, {Key::Backspace, c}}, "one ", 4, 0},
        {"Ctrl+Delete", "one two, three", 0, {{Key::Delete, c}}, " two, three", 0, 0},
        {"Ctrl+Delete in the middle", "one two, three", 4, {{Key::Delete, c}}, "one , three", 4, 0},
        {"Ctrl+Backspace with a selection deletes only it", "one two, three", 14, {{Key::Left, host::kShift}, {Key::Backspace, c}},
         "one two, thre", 13, 0},
        {"words beyond ASCII", "h\xC3\xA9llo w\xC3\xB6rld", 13, {{Key::Left, c}}, "h\xC3\xA9llo w\xC3\xB6rld", 7, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        f.Edit1->SetText(k.text);
        f.Edit1->SetCaretPosition(k.caret);
        for (const auto& [key, mods] : k.keys) driver.key(key, mods);
        EXPECT_EQ(f.Edit1->Text(), k.after);
        EXPECT_EQ(f.Edit1->SelStart(), k.selStart);
        EXPECT_EQ(f.Edit1->SelLength(), k.selLength);
        if (std::string(k.after) != k.text) {
            EXPECT_EQ(f.Label1->Text(), k.after) << "the deletion echoes";
        }
    }
}

// A password's words stay hidden: Ctrl steps over the whole text.
TEST_F(EditBoxTest, InAPasswordCtrlStepsOverTheWholeText) {
    f.Edit1->SetPassword(true);
    f.Edit1->SetText("two words");
    driver.key(Key::Left, host::kControl);
    EXPECT_EQ(f.Edit1->CaretPosition(), 0u);
    driver.key(Key::Right, host::kControl);
    EXPECT_EQ(f.Edit1->CaretPosition(), 9u);
    driver.key(Key::Backspace, host::kControl);
    EXPECT_EQ(f.Edit1->Text(), "");
}

TEST_F(EditBoxTest, TheOlderClipboardKeysWorkAsTheCommonOnes) {
    f.Edit1->SetText("abc");
    driver.key(Key::Left, host::kShift);
    driver.key(Key::Insert, host::kControl);
    EXPECT_EQ(driver.host().clipboardText(), "c");
    driver.key(Key::Delete, host::kShift);
    expectShows("ab");
    EXPECT_EQ(driver.host().clipboardText(), "c");
    driver.key(Key::Home);
    driver.key(Key::Insert, host::kShift);
    expectShows("cab");
}

// A press in the edit box at `x` from its left, as the window system counts it in a quick
// series (1 single, 2 double, 3 triple); the button is held until release().
class EditBoxMouseTest : public EditBoxTest {
public:
    plat::gfx::PointF at(float x) const {
        const auto p = f.Edit1->LocalToAbsolute({x, f.Edit1->Height() / 2});
        return {p.x, p.y};
    }
    void press(float x, int clicks, host::MouseButton button = host::MouseButton::Left) {
        const auto p = at(x);
        driver.host().mouseMove(driver.window(), p.x, p.y);
        driver.host().mouseDown(driver.window(), p.x, p.y, button, 0, clicks);
        driver.pump();
    }
    void dragTo(float x) {
        const auto p = at(x);
        driver.host().mouseMove(driver.window(), p.x, p.y, host::kLeftButton);
        driver.pump();
    }
    void release(float x, host::MouseButton button = host::MouseButton::Left) {
        const auto p = at(x);
        driver.host().mouseUp(driver.window(), p.x, p.y, button);
        driver.pump();
    }
    void click(float x, int clicks) {
        press(x, clicks);
        release(x);
    }
    float end() const { return f.Edit1->Width() - 8; }  // right of the text's end
    void expectSelected(std::size_t start, std::size_t length) {
        EXPECT_EQ(f.Edit1->SelStart(), start);
        EXPECT_EQ(f.Edit1->SelLength(), length);
    }
};

TEST_F(EditBoxMouseTest, ADoubleClickSelectsAWordAndATripleClickEverything) {
    f.Edit1->SetText("ab cd");
    f.Label1->SetText("unchanged");
    click(6, 1);
    click(6, 2);
    expectSelected(0, 2);
    click(6, 3);
    expectSelected(0, 5);
    // At the text's end the word before it is taken.
    click(end(), 1);
    click(end(), 2);
    expectSelected(3, 2);
    // A single click afterwards only places the caret.
    click(6, 1);
    expectSelected(f.Edit1->CaretPosition(), 0);
    EXPECT_EQ(f.Label1->Text(), "unchanged") << "selecting is no edit";
}

TEST_F(EditBoxMouseTest, ADragAfterADoubleClickSelectsByWholeWords) {
    f.Edit1->SetText("ab cd");
    click(6, 1);
    press(6, 2);
    dragTo(end());
    expectSelected(0, 5);
    dragTo(6);
    expectSelected(0, 2);  // the first word stays selected
    release(6);
    // And from the last word back.
    click(end(), 1);
    press(end(), 2);
    dragTo(6);
    expectSelected(0, 5);
    release(6);
}

TEST_F(EditBoxMouseTest, InAPasswordADoubleClickSelectsItWhole) {
    f.Edit1->SetPassword(true);
    f.Edit1->SetText("ab cd");
    click(6, 1);
    click(6, 2);
    expectSelected(0, 5);
}

// What is selected is offered as the desktop's primary selection once the selecting hand
// lets go; the clipboard is not touched.
TEST_F(EditBoxMouseTest, WhatIsSelectedIsOfferedAsThePrimarySelection) {
    driver.host().setClipboardText("clipboard");
    driver.host().setPrimarySelectionText("before");
    f.Edit1->SetText("ab cd");
    click(6, 1);
    press(6, 2);
    dragTo(end());
    EXPECT_EQ(driver.host().primarySelectionText(), "before") << "offered while still selecting";
    release(end());
    EXPECT_EQ(driver.host().primarySelectionText(), "ab cd");
    // By the keyboard, once the key is let go.
    driver.key(Key::End);
    driver.key(Key::Left, host::kShift | host::kControl);
    EXPECT_EQ(driver.host().primarySelectionText(), "cd");
    // Losing the selection takes nothing back.
    click(6, 1);
    EXPECT_EQ(driver.host().primarySelectionText(), "cd");
    EXPECT_EQ(driver.host().clipboardText(), "clipboard");
    // A password is never offered.
    f.Edit1->SetPassword(true);
    driver.key(Key::A, host::kControl);
    EXPECT_EQ(f.Edit1->SelLength(), 5u);
    EXPECT_EQ(driver.host().primarySelectionText(), "cd");
}

TEST_F(EditBoxMouseTest, TheMiddleButtonPastesThePrimarySelectionWhereItIsClicked) {
    f.Edit1->SetText("ab cd");
    driver.key(Key::A, host::kControl);
    driver.host().setPrimarySelectionText("X\nY");
    press(end(), 1, host::MouseButton::Middle);
    EXPECT_EQ(f.Edit1->Text(), "ab cd") << "pasted before the button is let go";
    release(end(), host::MouseButton::Middle);
    expectShows("ab cdXY");
    EXPECT_EQ(f.Edit1->CaretPosition(), 7u);
    ctrl(Key::Z);
    expectShows("ab cd");
    // Let go outside the box, the press pastes nothing.
    press(6, 1, host::MouseButton::Middle);
    const auto away = f.ClientToWindow(driver.centreOf(*f.Button1));
    driver.host().mouseUp(driver.window(), away.x, away.y, host::MouseButton::Middle);
    driver.pump();
    EXPECT_EQ(f.Edit1->Text(), "ab cd");
}

}  // namespace
}  // namespace showcase::testing
