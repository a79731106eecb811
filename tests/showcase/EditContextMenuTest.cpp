// The edit box's context menu: opened by a right click that does not move, by the Menu key
// or Shift+F10; its commands enabled only when they can act, chosen with the mouse or the
// keys; and a right-button stroke that stays a stroke wherever it starts.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ShowcaseDriver.h"
#include "plat/controls/ContextMenu.h"

namespace showcase::testing {
namespace {

namespace host = plat::host;
using host::Key;

const std::array<const char*, 7> kCommands{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};

class EditContextMenuTest : public ::testing::Test {
public:
    ShowcaseDriver driver;
    TForm1& f = driver.form();

    plat::ContextMenu* menu() const { return f.Edit1->OpenContextMenu(); }
    // A right click at a point of the edit box (from its top-left), in window coordinates.
    void rightClick(float x = 30, float y = 10) {
        const auto p = f.Edit1->LocalToAbsolute({x, y});
        driver.host().click(driver.window(), p.x, p.y, host::MouseButton::Right);
        driver.pump();
    }
    void choose(const char* command) {
        ASSERT_NE(menu(), nullptr);
        plat::TControl* row = menu()->Row(command);
        ASSERT_NE(row, nullptr) << command;
        driver.clickOn(*row);
    }
    std::string enabledCommands() const {
        std::string list;
        for (const char* c : kCommands)
            if (menu()->IsEnabled(c)) list += std::string(list.empty() ? "" : ", ") + c;
        return list;
    }
    void select(std::size_t from, std::size_t to) {
        f.Edit1->SetCaretPosition(to);
        for (std::size_t i = to; i > from; --i) driver.key(Key::Left, host::kShift);
    }
};

TEST_F(EditContextMenuTest, ARightClickOpensTheMenuAtThePointerWithWhatCanAct) {
    rightClick(30, 10);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(f.DropDown(), menu());
    EXPECT_EQ(f.Focused(), f.Edit1);
    // At the pointer, above it here: below, the window has no room for it.
    const auto at = f.Edit1->LocalToAbsolute({30, 10});
    const auto shown = menu()->AbsoluteRect();
    EXPECT_NEAR(shown.left, at.x, 1);
    EXPECT_NEAR(shown.bottom, at.y, 1);
    EXPECT_GE(shown.top, driver.menuHeight());
    // At start: nothing selected, nothing to undo, an empty clipboard.
    EXPECT_EQ(enabledCommands(), "Select All");
    EXPECT_EQ(f.Label1->Text(), "This is a label");
}

TEST_F(EditContextMenuTest, EachCommandIsEnabledOnlyWhenItCanAct) {
    struct Case {
        const char* name;
        std::function<void(EditContextMenuTest&)> setUp;
        const char* enabled;
    };
    const Case cases[] = {
        {"a selection", [](EditContextMenuTest& t) { t.select(0, 2); }, "Cut, Copy, Delete, Select All"},
        {"text on the clipboard", [](EditContextMenuTest& t) { t.driver.host().setClipboardText("x"); },
         "Paste, Select All"},
        {"only line breaks on the clipboard", [](EditContextMenuTest& t) { t.driver.host().setClipboardText("\n"); },
         "Select All"},
        {"an edit made", [](EditContextMenuTest& t) { t.driver.key(Key::Backspace); }, "Undo, Select All"},
        {"an edit undone", [](EditContextMenuTest& t) {
             t.driver.key(Key::Backspace);
             t.driver.key(Key::Z, host::kControl);
         }, "Redo, Select All"},
        {"everything selected", [](EditContextMenuTest& t) { t.driver.key(Key::A, host::kControl); },
         "Cut, Copy, Delete"},
        {"a password selected", [](EditContextMenuTest& t) {
             t.f.Edit1->SetPassword(true);
             t.driver.key(Key::A, host::kControl);
         }, "Delete"},
        {"an empty box", [](EditContextMenuTest& t) { t.f.Edit1->SetText(""); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditContextMenuTest& t = *this;
        // Each case starts from a box holding "Edit1" with no history, and an empty clipboard.
        f.Edit1->SetPassword(false);
        f.Edit1->SetText("");
        f.Edit1->SetText("Edit1");
        driver.host().setClipboardText("");
        driver.clickOn(*f.Edit1);
        c.setUp(t);
        rightClick();
        ASSERT_NE(menu(), nullptr);
        EXPECT_EQ(enabledCommands(), c.enabled);
        driver.key(Key::Escape);
        EXPECT_EQ(menu(), nullptr);
    }
}

TEST_F(EditContextMenuTest, TheCommandsDoWhatTheirKeysDoAndEchoTheirEdits) {
    driver.clickOn(*f.Edit1);
    select(0, 2);
    rightClick();
    choose("Cut");
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(f.Edit1->Text(), "it1");
    EXPECT_EQ(f.Label1->Text(), "it1");
    EXPECT_EQ(driver.host().clipboardText(), "Ed");
    f.Edit1->SetCaretPosition(3);
    rightClick(90, 10);
    choose("Paste");
    EXPECT_EQ(f.Label1->Text(), "it1Ed");
    rightClick();
    choose("Undo");
    EXPECT_EQ(f.Label1->Text(), "it1");
    rightClick();
    choose("Redo");
    EXPECT_EQ(f.Label1->Text(), "it1Ed");
    rightClick();
    choose("Select All");
    EXPECT_EQ(f.Edit1->SelLength(), 5u);
    EXPECT_EQ(driver.host().primarySelectionText(), "it1Ed");
    rightClick();
    choose("Copy");
    EXPECT_EQ(driver.host().clipboardText(), "it1Ed");
    EXPECT_EQ(f.Label1->Text(), "it1Ed") << "a copy is no edit";
    rightClick();
    choose("Delete");
    EXPECT_EQ(f.Edit1->Text(), "");
    EXPECT_EQ(f.Label1->Text(), "");
    EXPECT_EQ(f.Focused(), f.Edit1);
}

TEST_F(EditContextMenuTest, ACommandThatCannotActCannotBeChosen) {
    rightClick();
    choose("Undo");
    ASSERT_NE(menu(), nullptr) << "a click on a dimmed row closes nothing";
    EXPECT_EQ(menu()->Highlight(), -1);
    // A press beside the menu closes it and does nothing else.
    driver.clickOn(*f.Button1);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(f.Label1->Text(), "This is a label");
}

TEST_F(EditContextMenuTest, TheKeyboardOpensAndDrivesTheMenu) {
    for (int i = 0; i < 40 && f.Focused() != f.Edit1; ++i) driver.key(Key::Tab);
    ASSERT_EQ(f.Focused(), f.Edit1);
    driver.key(Key::A, host::kControl);
    driver.key(Key::Menu);
    ASSERT_NE(menu(), nullptr);
    // Below the caret, at the text's end.
    EXPECT_GT(menu()->AbsoluteRect().left, f.Edit1->AbsoluteRect().left + 20);
    EXPECT_LT(menu()->AbsoluteRect().left, f.Edit1->AbsoluteRect().right);
    // The first command that can act is highlighted; the arrows skip those that cannot.
    EXPECT_EQ(menu()->Highlight(), 3);  // Cut
    driver.key(Key::Down);
    EXPECT_EQ(menu()->Highlight(), 4);  // Copy
    driver.key(Key::Down);
    EXPECT_EQ(menu()->Highlight(), 6);  // Delete: Paste cannot act
    driver.key(Key::Up);
    driver.key(Key::Up);
    EXPECT_EQ(menu()->Highlight(), 3);
    driver.type("q");
    EXPECT_EQ(f.Edit1->Text(), "Edit1") << "typing went past the open menu";
    driver.key(Key::Escape);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(f.Edit1->Text(), "Edit1");
    // Shift+F10 opens it as well; Enter chooses.
    driver.key(Key::F10, host::kShift);
    ASSERT_NE(menu(), nullptr);
    EXPECT_FALSE(f.IsMenuOpen(*f.MenuItem1)) << "Shift+F10 is not the menu bar's";
    driver.key(Key::Enter);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(f.Edit1->Text(), "");
    EXPECT_EQ(driver.host().clipboardText(), "Edit1");
    EXPECT_EQ(f.Label1->Text(), "");
}

// A right-button press that moves is a stroke, wherever it starts and ends: the left
// stroke shows its message and no menu opens.
TEST_F(EditContextMenuTest, ARightButtonStrokeStaysAStrokeOverTheEditBox) {
    const auto centre = f.Edit1->LocalToAbsolute({f.Edit1->Width() / 2, f.Edit1->Height() / 2});
    struct Case {
        const char* name;
        float fromX, toX;
    };
    const Case cases[] = {
        {"starting on the edit box", centre.x, centre.x - 200},
        {"ending on the edit box", centre.x + 200, centre.x},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.forgetMessages();
        std::vector<host::StrokePoint> points;
        for (int i = 0; i <= 20; ++i)
            points.push_back({c.fromX + (c.toX - c.fromX) * static_cast<float>(i) / 20, centre.y, 0.01 * i});
        driver.host().stroke(driver.window(), host::StrokeTool::RightButton, points);
        driver.pump();
        EXPECT_EQ(driver.messages(), std::vector<std::string>{"Hello"});
        EXPECT_EQ(menu(), nullptr);
        EXPECT_EQ(f.DropDown(), nullptr);
    }
    // A right press that wanders a little further than a tremor opens nothing either.
    const auto p = f.Edit1->LocalToAbsolute({30, 10});
    driver.host().mouseMove(driver.window(), p.x, p.y);
    driver.host().mouseDown(driver.window(), p.x, p.y, host::MouseButton::Right);
    driver.host().mouseMove(driver.window(), p.x + 6, p.y, host::kRightButton);
    driver.host().mouseUp(driver.window(), p.x + 6, p.y, host::MouseButton::Right);
    driver.pump();
    EXPECT_EQ(menu(), nullptr);
}

// Under a stroke that starts on the open menu, the menu closes and the stroke still counts.
TEST_F(EditContextMenuTest, AStrokeOverTheOpenMenuClosesItAndShowsTheMessage) {
    rightClick();
    ASSERT_NE(menu(), nullptr);
    const auto box = menu()->AbsoluteRect();
    std::vector<host::StrokePoint> points;
    for (int i = 0; i <= 20; ++i)
        points.push_back({box.right + 60 - 10.0f * static_cast<float>(i), box.top + 30, 0.01 * i});
    driver.host().stroke(driver.window(), host::StrokeTool::RightButton, points);
    driver.pump();
    EXPECT_EQ(driver.messages(), std::vector<std::string>{"Hello"});
    EXPECT_EQ(menu(), nullptr);
}

TEST_F(EditContextMenuTest, AMenuOpenWhenItsBoxGoesLeavesTheWindow) {
    rightClick();
    ASSERT_NE(menu(), nullptr);
    delete f.Edit1;
    f.Edit1 = nullptr;
    EXPECT_EQ(f.DropDown(), nullptr);
    driver.clickOn(*f.Button1);
    EXPECT_EQ(f.Label1->Text(), "Hello World!");
}

}  // namespace
}  // namespace showcase::testing
