// The edit box as people expect one: undo and redo, words, the mouse's double and triple
// clicks, the middle button's selection. Each edit the user makes echoes in the label.

#include <gtest/gtest.h>

#include <functional>
#include <string>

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

}  // namespace
}  // namespace showcase::testing
