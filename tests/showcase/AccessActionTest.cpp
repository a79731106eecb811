// What assistive technology does takes the user's path: each action echoes in the status
// label as the click or key it stands for would, a disabled or hidden object refuses, and
// the changes come back as the events a screen reader speaks.

#include <gtest/gtest.h>

#include <algorithm>

#include "AccessProbe.h"

namespace showcase::testing {
namespace {

using Role = AccessProbe::Role;
using State = AccessProbe::State;
using plat::host::AccessEvent;
using plat::host::AccessEventKind;
using plat::host::AccessRequest;
using plat::host::AccessRequestKind;

// Leaves kind at the request's default, so only the index of the action is chosen; the other
// builders below set kind themselves.
AccessRequest action(int index = 0) {
    AccessRequest r;
    r.index = index;
    return r;
}
// The index counts rows from zero: 2 in the combo box echoes ListBoxItem3, and 1 in the list
// echoes ListBoxItem5.
AccessRequest select(int index) {
    AccessRequest r;
    r.kind = AccessRequestKind::SelectChild;
    r.index = index;
    return r;
}
// The number goes out as given; fitting it to the range is left to the control, so 250 ends as 100
// on the track bar.
AccessRequest value(double v) {
    AccessRequest r;
    r.kind = AccessRequestKind::SetValue;
    r.number = v;
    return r;
}
// Insertion uses offset alone, while deletion takes offset up to but not including end. In
// "Edit1", inserting "ab" at 2 gives "Edabit1", and deleting 1 to 3 removes "di" and leaves "Et1".
AccessRequest text(AccessRequestKind kind, std::string t, int offset = 0, int end = 0) {
    AccessRequest r;
    r.kind = kind;
    r.text = std::move(t);
    r.offset = offset;
    r.end = end;
    return r;
}

// Role and name together find the node, with an empty name for the slider and the list; echo is
// the whole text Label1 must show afterwards.
struct Case {
    Role role;
    const char* name;
    AccessRequest request;
    const char* echo;
};

// Expected echoes assume the window's starting state, such as CheckBox1 checked and the edit box
// holding "Edit1".
TEST(AccessActionTest, EachActionEchoesAsTheUsersInputDoes) {
    const std::vector<Case> table = {
        {Role::PushButton, "Hello World", action(), "Hello World!"},
        {Role::CheckBox, "CheckBox1", action(), "CheckBox1 is unchecked"},
        {Role::CheckBox, "CheckBox2", action(), "CheckBox2 is checked"},
        {Role::RadioButton, "RadioButton3", action(), "RadioButton3 is checked"},
        {Role::ToggleButton, "SpeedButton1", action(), "SpeedButton1 (Pressed)"},
        {Role::PushButton, "SpeedButton2", action(), "SpeedButton2"},
        {Role::ComboBox, "ListBoxItem1", select(2), "ListBoxItem3"},
        {Role::List, "", select(1), "ListBoxItem5"},
        {Role::ListItem, "ListBoxItem6", action(), "ListBoxItem6"},
        {Role::Slider, "", value(30), "Value = 30"},
        {Role::Slider, "", value(250), "Value = 100"},
        {Role::Text, "Edit1", text(AccessRequestKind::SetText, "Typed"), "Typed"},
        {Role::Text, "Edit1", text(AccessRequestKind::InsertText, "ab", 2), "Edabit1"},
        {Role::Text, "Edit1", text(AccessRequestKind::DeleteText, "", 1, 3), "Et1"},
        {Role::Text, "Edit1", text(AccessRequestKind::SetText, ""), ""},
        {Role::MenuItem, "MenuItem7", action(), "MenuItem7"},
        {Role::CheckMenuItem, "MenuItem3", action(), "MenuItem3"},
        {Role::MenuItem, "MenuItem2", action(), "MenuItem2"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.echo);
        // A fresh window for each row keeps one row's change from altering the next row's starting
        // state.
        ShowcaseDriver driver;
        AccessProbe a{driver};
        EXPECT_TRUE(a.request(a.node(c.role, c.name).id, c.request));
        // The label starts as "This is a label", so even the empty echo of the cleared edit box
        // proves that the change got through.
        EXPECT_EQ(driver.form().Label1->Text(), c.echo);
    }
}

TEST(AccessActionTest, TheTrackBarsValueMovesTheProgressBar) {
    ShowcaseDriver driver;
    AccessProbe a{driver};
    EXPECT_TRUE(a.request(a.node(Role::Slider, "").id, value(30)));
    // Checked in the accessibility node and in the control itself, since either could lag behind
    // the other.
    EXPECT_EQ(a.node(Role::ProgressBar, "").value->current, 30);
    EXPECT_EQ(driver.form().ProgressBar1->Value(), 30);
}

TEST(AccessActionTest, TheStyleSwitcherRestylesTheWindow) {
    ShowcaseDriver driver;
    AccessProbe a{driver};
    TForm1& f = driver.form();
    EXPECT_TRUE(a.act(a.node(Role::RadioButton, "Dark")));
    EXPECT_EQ(f.StyleBook(), f.StyleBook3);
    // Checking one style button must clear the other in the model as well, as the buttons exclude
    // each other.
    EXPECT_FALSE(a.node(Role::RadioButton, "None").has(State::Checked));
    EXPECT_TRUE(a.act(a.node(Role::RadioButton, "None")));
    EXPECT_EQ(f.StyleBook(), nullptr);
    // The style buttons write nothing to the status label, so it keeps its starting text through
    // both switches.
    EXPECT_EQ(f.Label1->Text(), "This is a label");
}

// Takes two requests, one to open the box and one on a row, unlike the single SelectChild request
// in the table above.
TEST(AccessActionTest, TheComboBoxOpensAndARowIsChosenInIt) {
    ShowcaseDriver driver;
    AccessProbe a{driver};
    TForm1& f = driver.form();
    EXPECT_TRUE(a.act(a.node(Role::ComboBox, "ListBoxItem1")));
    EXPECT_TRUE(f.ComboBox1->IsDroppedDown());
    EXPECT_TRUE(a.act(a.node(Role::ListItem, "ListBoxItem2")));
    EXPECT_FALSE(f.ComboBox1->IsDroppedDown());
    EXPECT_EQ(f.Label1->Text(), "ListBoxItem2");
    // The box's name follows the chosen row, so it must be looked up as ListBoxItem2 now; once
    // closed it has no child nodes.
    EXPECT_EQ(a.node(Role::ComboBox, "ListBoxItem2").children.size(), 0u);
}

TEST(AccessActionTest, DisabledHiddenAndWrongRequestsAreRefused) {
    ShowcaseDriver driver;
    AccessProbe a{driver};
    TForm1& f = driver.form();
    // The ids are taken while the controls are still usable, so the requests below reach nodes
    // that a client found earlier and kept.
    const plat::host::AccessId button = a.node(Role::PushButton, "Hello World").id;
    const plat::host::AccessId check = a.node(Role::CheckBox, "CheckBox2").id;
    const plat::host::AccessId slider = a.node(Role::Slider, "").id;
    f.Button1->SetEnabled(false);
    f.CheckBox2->SetVisible(false);
    f.TrackBar1->SetEnabled(false);
    driver.pump();
    EXPECT_FALSE(a.request(button, action()));
    EXPECT_FALSE(a.request(check, action()));
    EXPECT_FALSE(a.request(slider, value(40)));
    // A hidden parent hides its children too.
    f.GroupBox1->SetVisible(false);
    driver.pump();
    EXPECT_FALSE(a.act(a.node(Role::RadioButton, "RadioButton2")));
    // Nothing of the node's, or no node at all.
    EXPECT_FALSE(a.request(a.node(Role::CheckBox, "CheckBox1").id, action(1)));
    // A push button has no value to set, a separator and the open-ended menu entry offer no action
    // here, and the next id belongs to no node.
    EXPECT_FALSE(a.request(a.node(Role::PushButton, "Zoom In").id, value(3)));
    EXPECT_FALSE(a.act(a.node(Role::Separator, "")));
    EXPECT_FALSE(a.act(a.node(Role::Menu, "MenuItem1")));
    EXPECT_FALSE(a.request(999999, action()));
    EXPECT_FALSE(a.request(a.node(Role::List, "").id, select(7)));
    EXPECT_FALSE(a.request(a.node(Role::Slider, "").id, value(std::nan(""))));
    // A refusal must also leave no trace: no handler has written to the label and the slider is
    // still at its start.
    EXPECT_EQ(f.Label1->Text(), "This is a label");
    EXPECT_EQ(f.TrackBar1->Value(), 0);
}

// Switches listening on and off directly on the host, without a probe, so that the update count
// shows exactly when the model is sent.
TEST(AccessActionTest, NothingIsBuiltOrSentWhileNobodyListens) {
    ShowcaseDriver driver;
    driver.clickOn(*driver.form().CheckBox2);
    driver.key(plat::host::Key::Tab);
    // The click and the Tab both changed the window, yet neither caused an update.
    EXPECT_EQ(driver.host().accessUpdateCount(), 0u);
    // A listener arriving gets the whole window at once; leaving, nothing more is sent.
    driver.host().setAccessibilityListening(true);
    driver.pump();
    EXPECT_EQ(driver.host().accessUpdateCount(), 1u);
    // The frame, the menu bar with its nine items and the 33 controls.
    EXPECT_EQ(driver.host().accessNodeCount(driver.window()), 44u);
    driver.host().setAccessibilityListening(false);
    driver.clickOn(*driver.form().CheckBox2);
    // The count stays at the one update from before, although this click changed the check box
    // again.
    EXPECT_EQ(driver.host().accessUpdateCount(), 1u);
}

// The driver must stay declared first: members are initialised in order, and both the form
// reference and the probe are made from it.
class AccessEventTest : public ::testing::Test {
protected:
    ShowcaseDriver driver;
    TForm1& f = driver.form();
    AccessProbe a{driver};

    // Tests rely on each call handing over what came since the last one, and drop the result where
    // they only want to clear earlier events.
    std::vector<AccessEvent> events() { return a.host().takeAccessEvents(a.window()); }
    // Compares whole events, so every field must match, but neither their order nor additional
    // events matter.
    static bool has(const std::vector<AccessEvent>& all, const AccessEvent& e) {
        return std::find(all.begin(), all.end(), e) != all.end();
    }
    // The fields after on are offset, text and child, which a state change leaves at zero or
    // empty.
    AccessEvent state(plat::host::AccessId node, State s, bool on) {
        return {AccessEventKind::StateChanged, node, s, on, 0, {}, {}};
    }
};

TEST_F(AccessEventTest, FocusAndStatesAreAnnounced) {
    events();
    driver.key(plat::host::Key::Tab);
    // Asks the host which node has the focus instead of assuming which control comes first in the
    // tab order.
    const plat::host::AccessId first = a.host().accessFocus(a.window());
    std::vector<AccessEvent> e = events();
    EXPECT_TRUE(has(e, {AccessEventKind::Focus, first, {}, true, 0, {}, {}}));
    EXPECT_TRUE(has(e, state(first, State::Focused, true)));
    driver.key(plat::host::Key::Tab);
    e = events();
    EXPECT_TRUE(has(e, state(first, State::Focused, false)));
    const plat::host::AccessId check = a.node(Role::CheckBox, "CheckBox2").id;
    // Must be looked up before the click: the label's name is its text, which the click replaces
    // with "CheckBox2 is checked".
    const plat::host::AccessId label = a.node(Role::Label, "This is a label").id;
    driver.clickOn(*f.CheckBox2);
    e = events();
    EXPECT_TRUE(has(e, state(check, State::Checked, true)));
    EXPECT_TRUE(has(e, {AccessEventKind::NameChanged, label, {}, false, 0, "CheckBox2 is checked", {}}));
    driver.clickOn(*f.SpeedButton1);
    EXPECT_TRUE(has(events(), state(a.node(Role::ToggleButton, "SpeedButton1").id, State::Pressed, true)));
    driver.clickOn(*f.ListBoxItem4);
    EXPECT_TRUE(has(events(), state(a.node(Role::ListItem, "ListBoxItem4").id, State::Selected, true)));
}

// Ids are fetched before the input that changes a control, because a lookup goes by name and the
// name or the node may change with it.
TEST_F(AccessEventTest, ValueTextCaretAndChildrenAreAnnounced) {
    const plat::host::AccessId slider = a.node(Role::Slider, "").id;
    const plat::host::AccessId progress = a.node(Role::ProgressBar, "").id;
    events();
    driver.clickOn(*f.TrackBar1);
    driver.key(plat::host::Key::Right);
    std::vector<AccessEvent> e = events();
    EXPECT_TRUE(has(e, {AccessEventKind::ValueChanged, slider, {}, false, 0, {}, {}}));
    // The progress bar follows the track bar, so one key press has to announce both values.
    EXPECT_TRUE(has(e, {AccessEventKind::ValueChanged, progress, {}, false, 0, {}, {}}));
    const plat::host::AccessId edit = a.node(Role::Text, "Edit1").id;
    driver.clickOn(*f.Edit1);
    driver.key(plat::host::Key::End);
    // Drops the caret events from the click and the End key, leaving only what typing causes.
    events();
    driver.type("é");
    e = events();
    // Offsets count characters, not bytes: "é" takes two bytes in UTF-8, yet it goes in at 5,
    // after "Edit1", and the caret lands on 6.
    EXPECT_TRUE(has(e, {AccessEventKind::TextInserted, edit, {}, false, 5, "é", {}}));
    EXPECT_TRUE(has(e, {AccessEventKind::CaretMoved, edit, {}, false, 6, {}, {}}));
    driver.key(plat::host::Key::Home);
    EXPECT_TRUE(has(events(), {AccessEventKind::CaretMoved, edit, {}, false, 0, {}, {}}));
    driver.key(plat::host::Key::Delete);
    // The event carries the removed text, here the "E" right after the caret at 0.
    EXPECT_TRUE(has(events(), {AccessEventKind::TextRemoved, edit, {}, false, 0, "E", {}}));
    const plat::host::AccessId combo = a.node(Role::ComboBox, "ListBoxItem1").id;
    driver.clickOn(*f.ComboBox1);
    // The list is a child of the combo box only while it is open, so its id is kept now to
    // recognise the removal below.
    const plat::host::AccessId list = a.node(combo).children.at(0);
    e = events();
    EXPECT_TRUE(has(e, {AccessEventKind::ChildAdded, combo, {}, false, 0, {}, list}));
    EXPECT_TRUE(has(e, state(combo, State::Expanded, true)));
    driver.key(plat::host::Key::Escape);
    e = events();
    EXPECT_TRUE(has(e, {AccessEventKind::ChildRemoved, combo, {}, false, 0, {}, list}));
    // After closing, the old id must lead to no node, not to a leftover one.
    EXPECT_EQ(a.host().accessNode(a.window(), list), nullptr);
}

TEST_F(AccessEventTest, TheWindowsActivationIsAnnounced) {
    plat::host::Event gained;
    gained.type = plat::host::EventType::FocusGained;
    gained.window = a.window();
    a.host().inject(gained);
    driver.pump();
    const plat::host::AccessId frame = a.host().accessRoot(a.window());
    EXPECT_TRUE(a.node(frame).has(State::Active));
    EXPECT_TRUE(has(events(), {AccessEventKind::WindowActivated, frame, {}, false, 0, {}, {}}));
    // Copying the first event keeps the same window, so only the type differs.
    plat::host::Event lost = gained;
    lost.type = plat::host::EventType::FocusLost;
    a.host().inject(lost);
    driver.pump();
    EXPECT_FALSE(a.node(frame).has(State::Active));
    // The event kind alone tells activation from deactivation; the on field is false for both.
    EXPECT_TRUE(has(events(), {AccessEventKind::WindowDeactivated, frame, {}, false, 0, {}, {}}));
}

}  // namespace
}  // namespace showcase::testing
