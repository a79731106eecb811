// The window as assistive technology reads it through the headless host: every control's
// role, name and states, following the user's clicks and keys, unchanged by a change of
// look, and placed where the pointer finds it, also on the turned and zoomed panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AccessProbe.h"

namespace showcase::testing {
namespace {

using Role = AccessProbe::Role;
using State = AccessProbe::State;
using plat::host::Key;

// One row of the start table. States in neither list are left unchecked, so a row pins only what
// it names. Role and name together have to single out one node, since the lookup throws both when
// nothing matches and when two nodes do.
struct Expected {
    Role role;
    const char* name;
    std::vector<State> set, clear;
};

class AccessModelTest : public ::testing::Test {
protected:
    // The driver has to stay the first member: members are initialised in the order they are
    // declared, and both the form reference and the probe are built from it.
    ShowcaseDriver driver;
    TForm1& f = driver.form();
    AccessProbe a{driver};

    // Collects every mismatch into one text instead of stopping at the first, so a failing row
    // shows all its wrong states at once. An empty result means the node fits. States appear as
    // the numbers of their enum values.
    static std::string missing(const AccessProbe::Node& n, const Expected& e) {
        std::string out;
        for (State s : e.set)
            if (!n.has(s)) out += " lacks state " + std::to_string(static_cast<int>(s));
        for (State s : e.clear)
            if (n.has(s)) out += " has state " + std::to_string(static_cast<int>(s));
        return out;
    }
};

TEST_F(AccessModelTest, EveryControlAtStart) {
    // The four states expected together of a control that is usable and on screen. Items inside
    // the closed menu are the ones that must lack Showing.
    const std::vector<State> live{State::Enabled, State::Sensitive, State::Visible, State::Showing};
    // Takes its list by value so that it can be extended and handed back.
    // with({State::Focusable}), for instance, yields five states: Focusable and the four live
    // ones.
    auto with = [&](std::vector<State> more) {
        more.insert(more.end(), live.begin(), live.end());
        return more;
    };
    // Names need to be unique only within a role, so the slider, the list and the status bar can
    // all have an empty one. A row with two empty lists, such as the separator's, still checks
    // that exactly one such node exists.
    const std::vector<Expected> table = {
        {Role::Frame, "Form1 (Showcase example)", live, {}},
        {Role::MenuBar, "", live, {}},
        {Role::Menu, "MenuItem1", with({State::Expandable, State::Collapsed}), {State::Expanded}},
        {Role::CheckMenuItem, "MenuItem3", {State::Checked}, {State::Showing}},
        {Role::CheckMenuItem, "MenuItem4", {State::Checked}, {State::Showing}},
        {Role::RadioMenuItem, "MenuItem5", {State::Checkable}, {State::Checked}},
        {Role::RadioMenuItem, "MenuItem6", {State::Checkable}, {State::Checked}},
        {Role::MenuItem, "MenuItem7", {State::Enabled}, {State::Checked}},
        {Role::Separator, "", {}, {}},
        {Role::MenuItem, "MenuItem9", {}, {}},
        {Role::MenuItem, "MenuItem2", live, {}},
        {Role::Label, "This is a label", live, {State::Focusable}},
        {Role::PushButton, "Hello World", with({State::Focusable}), {State::Focused, State::Pressed}},
        {Role::Group, "GroupBox1", live, {}},
        {Role::RadioButton, "RadioButton1", with({State::Focusable, State::Checked}), {}},
        {Role::RadioButton, "RadioButton2", with({State::Checkable}), {State::Checked}},
        {Role::RadioButton, "RadioButton3", live, {State::Checked}},
        {Role::CheckBox, "CheckBox1", with({State::Checkable, State::Checked}), {}},
        {Role::CheckBox, "CheckBox2", with({State::Focusable}), {State::Checked}},
        {Role::Text, "Edit1", with({State::Editable, State::SingleLine, State::Focusable}), {}},
        {Role::Slider, "", with({State::Focusable, State::Horizontal}), {}},
        {Role::ProgressBar, "", live, {State::Focusable}},
        {Role::List, "", with({State::Focusable}), {}},
        {Role::ListItem, "ListBoxItem4", with({State::Selectable}), {State::Selected}},
        {Role::ListItem, "ListBoxItem5", live, {State::Selected}},
        {Role::ListItem, "ListBoxItem6", live, {State::Selected}},
        {Role::ComboBox, "ListBoxItem1", with({State::Expandable, State::Collapsed, State::Focusable}), {State::Expanded}},
        {Role::StatusBar, "", live, {}},
        {Role::ToggleButton, "SpeedButton1", live, {State::Pressed, State::Focusable}},
        {Role::PushButton, "SpeedButton2", live, {State::Pressed, State::Focusable}},
        {Role::Group, "Styles", live, {}},
        {Role::RadioButton, "AquaGraphite", live, {State::Checked}},
        {Role::RadioButton, "Transparent", live, {State::Checked}},
        {Role::RadioButton, "None", with({State::Checked}), {}},
        {Role::PushButton, "Rotate Left", live, {}},
        {Role::PushButton, "Rotate Right", live, {}},
        {Role::PushButton, "Zoom In", live, {}},
        {Role::PushButton, "Zoom Out", live, {}},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.name);
        // A missing or doubled node throws here and ends the test, while a wrong state below only
        // records a failure and lets the remaining rows run.
        const AccessProbe::Node& n = a.node(e.role, e.name);
        EXPECT_EQ(missing(n, e), "");
    }
    // Where the menu's items are not open they are not shown; nothing has the focus yet.
    EXPECT_EQ(a.host().accessFocus(a.window()), plat::host::kNoAccessNode);
    const AccessProbe::Node& slider = a.node(Role::Slider, "");
    // An assertion that stops the test, because the optional value is dereferenced on the next
    // lines.
    ASSERT_TRUE(slider.value);
    EXPECT_EQ(slider.value->current, 0);
    EXPECT_EQ(slider.value->maximum, 100);
    ASSERT_TRUE(a.node(Role::Text, "Edit1").text);
    EXPECT_EQ(a.node(Role::Text, "Edit1").text->text, "Edit1");
    // The closed combo box exposes no items, which is why ListBoxItem1 to ListBoxItem3 have no
    // list item rows in the table above.
    EXPECT_EQ(a.node(Role::ComboBox, "ListBoxItem1").children.size(), 0u);
    EXPECT_TRUE(a.node(Role::Label, "This is a label").liveRegion);
    // Each object is reached once from the root and names the parent it is reached from.
    for (const AccessProbe::Node* n : a.walk())
        for (plat::host::AccessId child : n->children) EXPECT_EQ(a.node(child).parent, n->id);
    // The walk counts a node once for each way it is reached. A node hanging from no parent would
    // make the walk shorter than the host's count, and one listed under two parents would make it
    // longer.
    EXPECT_EQ(a.walk().size(), a.host().accessNodeCount(a.window()));
}

// The steps share one window and build on each other: each click also moves the focus, so the
// order of the clicks matters to the checks on Focused.
TEST_F(AccessModelTest, StatesFollowClicksAndKeys) {
    driver.clickOn(*f.CheckBox2);
    EXPECT_TRUE(a.node(Role::CheckBox, "CheckBox2").has(State::Checked));
    EXPECT_TRUE(a.node(Role::CheckBox, "CheckBox2").has(State::Focused));
    // The focus is reported twice, as a state on the node and as an id on the window, and the two
    // must name the same control.
    EXPECT_EQ(a.host().accessFocus(a.window()), a.node(Role::CheckBox, "CheckBox2").id);
    // One click has to change three nodes: the new button is checked, its neighbour in the group
    // is unchecked, and the check box loses the focus.
    driver.clickOn(*f.RadioButton2);
    EXPECT_TRUE(a.node(Role::RadioButton, "RadioButton2").has(State::Checked));
    EXPECT_FALSE(a.node(Role::RadioButton, "RadioButton1").has(State::Checked));
    EXPECT_FALSE(a.node(Role::CheckBox, "CheckBox2").has(State::Focused));
    driver.clickOn(*f.ListBoxItem5);
    EXPECT_TRUE(a.node(Role::ListItem, "ListBoxItem5").has(State::Selected));
    // The list holds items 4, 5 and 6, so starting from the middle row leaves one below for Down
    // to reach. The selection has to move, not grow.
    driver.key(Key::Down);
    EXPECT_FALSE(a.node(Role::ListItem, "ListBoxItem5").has(State::Selected));
    EXPECT_TRUE(a.node(Role::ListItem, "ListBoxItem6").has(State::Selected));
    // The keyboard focus and the model agree at every step of Tab.
    for (int i = 0; i < 20; ++i) {
        // Twenty presses go well beyond a few controls, and after each one something must have the
        // focus. The null check comes first because the focused control is dereferenced below.
        driver.key(Key::Tab);
        ASSERT_NE(f.Focused(), nullptr);
        // Looked up by id, not by role and name, so the same check serves whichever control Tab
        // has reached.
        const AccessProbe::Node& focused = a.node(a.host().accessFocus(a.window()));
        EXPECT_TRUE(focused.has(State::Focused));
        // Nothing is turned or zoomed in this test, so the corner can be compared exactly, without
        // a tolerance.
        const plat::gfx::RectF r = f.Focused()->AbsoluteRect();
        EXPECT_EQ(focused.bounds.x, r.left);
        EXPECT_EQ(focused.bounds.y, r.top);
    }
    // The drop-down opens as the combo box's one child, holding its items, and goes again.
    driver.clickOn(*f.ComboBox1);
    // The combo box is named after its current item, so it shares the name ListBoxItem1 with a row
    // of its open list. Only the role tells the two apart.
    const AccessProbe::Node& combo = a.node(Role::ComboBox, "ListBoxItem1");
    EXPECT_TRUE(combo.has(State::Expanded));
    ASSERT_EQ(combo.children.size(), 1u);
    // Two levels are expected: the combo box has the list as its child, and the list has the three
    // rows as its children.
    EXPECT_EQ(a.node(combo.children[0]).children.size(), 3u);
    EXPECT_TRUE(a.node(Role::ListItem, "ListBoxItem1").has(State::Selected));
    EXPECT_TRUE(a.node(Role::ListItem, "ListBoxItem2").has(State::Showing));
    // Closing takes the highlighted row. That is still the first one here, so the combo box keeps
    // the name by which the next lines look it up.
    driver.key(Key::Escape);
    EXPECT_TRUE(a.node(Role::ComboBox, "ListBoxItem1").has(State::Collapsed));
    EXPECT_EQ(a.node(Role::ComboBox, "ListBoxItem1").children.size(), 0u);
    // A disabled or hidden control says so.
    f.Button1->SetEnabled(false);
    f.CheckBox1->SetVisible(false);
    // The two setters were called on the form directly, not through the driver, so the pending
    // work has to be dispatched before the model is read.
    driver.pump();
    EXPECT_FALSE(a.node(Role::PushButton, "Hello World").has(State::Enabled));
    EXPECT_FALSE(a.node(Role::PushButton, "Hello World").has(State::Sensitive));
    // A hidden control keeps its node and only loses the states. Had the node gone, the lookup
    // itself would throw.
    EXPECT_FALSE(a.node(Role::CheckBox, "CheckBox1").has(State::Visible));
    EXPECT_FALSE(a.node(Role::CheckBox, "CheckBox1").has(State::Showing));
}

TEST_F(AccessModelTest, MenuStatesFollowTheMenu) {
    const plat::gfx::RectF bar = *f.MenuItemBounds(*f.MenuItem1);
    // Clicks the middle of the item's rectangle, so a bar item reaching from 10 to 70 would be
    // clicked at 40.
    driver.clickWindow((bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2);
    EXPECT_TRUE(a.node(Role::Menu, "MenuItem1").has(State::Expanded));
    const AccessProbe::Node& seven = a.node(Role::MenuItem, "MenuItem7");
    EXPECT_TRUE(seven.has(State::Showing));
    // Asked for only once the menu is open, as the result is dereferenced without a check.
    const plat::gfx::RectF shown = *f.MenuItemBounds(*f.MenuItem7);
    EXPECT_EQ(seven.bounds.y, shown.top);
    // Five units inside the corner keeps the point off the item's edge. Ids are compared, so the
    // hit test must return this very node and not one that looks like it.
    EXPECT_EQ(a.at(seven.bounds.x + 5, seven.bounds.y + 5).id, seven.id);
    driver.key(Key::Escape);
    driver.key(Key::Escape);
    // The item is out of view again but still in the model, because the lookup would throw if it
    // were gone.
    EXPECT_FALSE(a.node(Role::MenuItem, "MenuItem7").has(State::Showing));
}

// Writes one line per node in walk order, so a node added, removed or moved shows up as well as a
// changed one. The states go in as one number, which covers all of them. Bounds are left out
// because a look may change sizes. The line for Edit1 ends in " tEdit1".
std::vector<std::string> everythingButLook(const AccessProbe& a) {
    std::vector<std::string> out;
    for (const AccessProbe::Node* n : a.walk()) {
        std::string line = std::to_string(static_cast<int>(n->role)) + " " + n->name + " " + std::to_string(n->states) +
                           " " + std::to_string(n->children.size());
        if (n->value) line += " v" + std::to_string(n->value->current);
        if (n->text) line += " t" + n->text->text;
        out.push_back(line);
    }
    return out;
}

// The books are set on the form directly and not by clicking the style buttons, since a click
// would move the check mark and the focus and so change the model for a reason other than the
// look.
TEST_F(AccessModelTest, ABookChangesNothingButTheLook) {
    const std::vector<std::string> before = everythingButLook(a);
    for (plat::TStyleBook* book : {f.StyleBook1, f.StyleBook2, f.StyleBook3, f.StyleBook4, f.StyleBook5, f.StyleBook6}) {
        SCOPED_TRACE(book->Name());
        f.SetStyleBook(book);
        driver.pump();
        // Each book is compared with the state before the first one, so a small drift from book to
        // book cannot pass unnoticed.
        EXPECT_EQ(everythingButLook(a), before);
    }
}

// The four corners of a control as drawn, in window coordinates.
std::vector<plat::gfx::PointF> corners(const plat::TControl& c) {
    // Each corner is converted on its own, because on a turned panel two opposite corners no
    // longer describe the outline. The order does not matter to the caller, which takes only
    // minima and maxima.
    return {c.LocalToAbsolute({0, 0}), c.LocalToAbsolute({c.Width(), 0}), c.LocalToAbsolute({0, c.Height()}),
            c.LocalToAbsolute({c.Width(), c.Height()})};
}

TEST_F(AccessModelTest, ExtentsOnTheTurnedAndZoomedPanelAreWhereThePointerHits) {
    driver.clickOn(*f.Button3);
    for (int i = 0; i < 3; ++i) driver.clickOn(*f.Button4);
    // Everything below depends on this geometry, so the test stops if the clicks did not produce
    // it. One click gives the angle of 10 and three give the scale of 1.3, which needs a tolerance
    // as a floating-point value.
    ASSERT_EQ(f.Panel1->RotationAngle(), 10);
    ASSERT_NEAR(f.Panel1->Scale()->X(), 1.3, 1e-6);
    // The echo is the text the label shows once the control has been clicked, which proves that
    // the click arrived at this control and no other.
    struct Case {
        Role role;
        const char* name;
        plat::TControl* control;
        const char* echo;
    };
    for (const Case& c : {Case{Role::PushButton, "Hello World", f.Button1, "Hello World!"},
                          Case{Role::CheckBox, "CheckBox2", f.CheckBox2, "CheckBox2 is checked"}}) {
        SCOPED_TRACE(c.name);
        // A copy, not a reference, so the box stays as measured whatever the hit test and the
        // click below do to the model.
        const plat::host::AccessRect box = a.node(c.role, c.name).bounds;
        // The box is the smallest upright one around the turned control.
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        // The starting values lie far outside any window, so the first corner replaces all four of
        // them.
        for (plat::gfx::PointF p : corners(*c.control)) {
            left = std::min(left, p.x), top = std::min(top, p.y);
            right = std::max(right, p.x), bottom = std::max(bottom, p.y);
        }
        EXPECT_NEAR(box.x, left, 0.01);
        EXPECT_NEAR(box.y, top, 0.01);
        EXPECT_NEAR(box.width, right - left, 0.01);
        EXPECT_NEAR(box.height, bottom - top, 0.01);
        // Shows that the turn is counted and not just the zoom. A control of 80 by 22 turned by 10
        // degrees spans about 78.8 + 3.8 = 82.6, or 107.4 after scaling by 1.3, against 104 for
        // the zoom alone.
        EXPECT_GT(box.width, c.control->Width() * 1.3f);
        // Its centre is the control's for a client and for the pointer alike.
        const float cx = box.x + box.width / 2, cy = box.y + box.height / 2;
        EXPECT_EQ(a.at(cx, cy).id, a.node(c.role, c.name).id);
        // The same point now goes in as a real click, and the label's text tells which control
        // received it.
        driver.clickWindow(cx, cy);
        EXPECT_EQ(f.Label1->Text(), c.echo);
    }
}

TEST_F(AccessModelTest, TheObjectAtAPointIsWhatThePointerReaches) {
    const plat::gfx::PointF label = f.Label1->LocalToAbsolute({5, 5});
    // The label takes no hits: the pointer, and a client, reach the panel beneath.
    EXPECT_EQ(a.at(label.x, label.y).role, Role::Panel);
    const plat::gfx::PointF row = f.ListBoxItem5->LocalToAbsolute({10, 5});
    EXPECT_EQ(a.at(row.x, row.y).name, "ListBoxItem5");
    const plat::gfx::RectF two = *f.MenuItemBounds(*f.MenuItem2);
    EXPECT_EQ(a.at(two.left + 2, two.top + 2).name, "MenuItem2");
    // A point outside the window is still answered, with the frame, instead of being refused; a
    // refusal would make the probe throw.
    EXPECT_EQ(a.at(-50, -50).role, Role::Frame);
    // Turned, the same window point reaches what the pointer reaches there.
    driver.clickOn(*f.Button3);
    // Converted after the turn, so the point follows the edit box to its new place. It lies near a
    // corner, where the turn displaces it more than at the control's middle.
    const plat::gfx::PointF edge = f.Edit1->LocalToAbsolute({3, 3});
    EXPECT_EQ(a.at(edge.x, edge.y).name, "Edit1");
}

}  // namespace
}  // namespace showcase::testing
