// The window as built from its embedded definition, checked against the component table
// written out here by hand (not read from the definition).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ShowcaseDriver.h"
#include "plat/core/PropertyPath.h"

namespace showcase::testing {
namespace {

// Checks the built form against a hand-kept table: first that the form owns the listed components
// in the same order with the same classes, then each row's parent, geometry and text. Values the
// table has no column for, such as fonts, alignment, group names and focusability, are compared
// one by one afterwards, and last the event bindings. The tests only read the form, and each one
// gets its own freshly built window from the fixture. A change to the stored definition therefore
// needs the matching change here.
struct ComponentRow {
    const char* name;
    const char* className;
    const char* parent;
    float x, y, width, height;  // NAN: not a visual control
    const char* text;           // nullptr: no text
};

// Marks a table value that is not compared, be it for a component without geometry or for a visual
// one such as StatusBar1, of which only the height is checked. An ordinary number works here
// because the rows are tested with !=, and a NAN would differ even from itself. No listed position
// or size is negative.
constexpr float kNone = -1;

// In stored order, which is the order of creation.
const ComponentRow kComponents[] = {
    {"Panel1", "TPanel", "Form1", 184, 64, 281, 321, nullptr},
    {"ComboBox1", "TComboBox", "Panel1", 8, 96, 100, 22, nullptr},
    {"ListBoxItem1", "TListBoxItem", "ComboBox1", 0, 0, 84, 19, "ListBoxItem1"},
    {"ListBoxItem2", "TListBoxItem", "ComboBox1", 0, 19, 84, 19, "ListBoxItem2"},
    {"ListBoxItem3", "TListBoxItem", "ComboBox1", 0, 38, 84, 19, "ListBoxItem3"},
    {"Label1", "TLabel", "Panel1", 8, 8, 265, 41, "This is a label"},
    {"Button1", "TButton", "Panel1", 8, 56, 80, 22, "Hello World"},
    {"GroupBox1", "TGroupBox", "Panel1", 144, 104, 121, 105, "GroupBox1"},
    {"RadioButton1", "TRadioButton", "GroupBox1", 8, 24, 120, 19, "RadioButton1"},
    {"RadioButton2", "TRadioButton", "GroupBox1", 8, 48, 120, 19, "RadioButton2"},
    {"RadioButton3", "TRadioButton", "GroupBox1", 8, 72, 120, 19, "RadioButton3"},
    {"CheckBox1", "TCheckBox", "Panel1", 152, 56, 105, 19, "CheckBox1"},
    {"CheckBox2", "TCheckBox", "Panel1", 152, 80, 105, 19, "CheckBox2"},
    {"Edit1", "TEdit", "Panel1", 8, 280, 100, 22, "Edit1"},
    {"TrackBar1", "TTrackBar", "Panel1", 8, 248, 100, 20, nullptr},
    {"ProgressBar1", "TProgressBar", "Panel1", 8, 224, 100, 20, nullptr},
    {"ListBox1", "TListBox", "Panel1", 8, 136, 100, 73, nullptr},
    {"ListBoxItem4", "TListBoxItem", "ListBox1", kNone, kNone, kNone, 19, "ListBoxItem4"},
    {"ListBoxItem5", "TListBoxItem", "ListBox1", kNone, kNone, kNone, 19, "ListBoxItem5"},
    {"ListBoxItem6", "TListBoxItem", "ListBox1", kNone, kNone, kNone, 19, "ListBoxItem6"},
    {"StatusBar1", "TStatusBar", "Form1", kNone, kNone, kNone, 22, nullptr},
    {"Panel2", "TPanel", "Form1", 0, 0, kNone, 41, nullptr},
    {"SpeedButton1", "TSpeedButton", "Panel2", 8, 8, 80, 25, "SpeedButton1"},
    {"SpeedButton2", "TSpeedButton", "Panel2", 88, 8, 80, 25, "SpeedButton2"},
    {"GroupBox2", "TGroupBox", "Form1", 16, 56, 153, 201, "Styles"},
    {"RadioButton4", "TRadioButton", "GroupBox2", 8, 48, 120, 19, "AquaGraphite"},
    {"RadioButton5", "TRadioButton", "GroupBox2", 8, 72, 120, 19, "Blend"},
    {"RadioButton6", "TRadioButton", "GroupBox2", 8, 96, 120, 19, "Dark"},
    {"RadioButton7", "TRadioButton", "GroupBox2", 8, 120, 120, 19, "GoldenGraphite"},
    {"RadioButton8", "TRadioButton", "GroupBox2", 8, 144, 120, 19, "RubyGraphite"},
    {"RadioButton9", "TRadioButton", "GroupBox2", 8, 168, 120, 19, "Transparent"},
    {"RadioButton10", "TRadioButton", "GroupBox2", 8, 24, 120, 17, "None"},
    {"MainMenu1", "TMainMenu", "Form1", kNone, kNone, kNone, kNone, nullptr},
    {"MenuItem1", "TMenuItem", "MainMenu1", kNone, kNone, kNone, kNone, "MenuItem1"},
    {"MenuItem3", "TMenuItem", "MenuItem1", kNone, kNone, kNone, kNone, "MenuItem3"},
    {"MenuItem4", "TMenuItem", "MenuItem1", kNone, kNone, kNone, kNone, "MenuItem4"},
    {"MenuItem5", "TMenuItem", "MenuItem1", kNone, kNone, kNone, kNone, "MenuItem5"},
    {"MenuItem6", "TMenuItem", "MenuItem1", kNone, kNone, kNone, kNone, "MenuItem6"},
    {"MenuItem7", "TMenuItem", "MenuItem1", kNone, kNone, kNone, kNone, "MenuItem7"},
    {"MenuItem8", "TMenuItem", "MenuItem1", kNone, kNone, kNone, kNone, "-"},
    {"MenuItem9", "TMenuItem", "MenuItem1", kNone, kNone, kNone, kNone, "MenuItem9"},
    {"MenuItem2", "TMenuItem", "MainMenu1", kNone, kNone, kNone, kNone, "MenuItem2"},
    {"StyleBook1", "TStyleBook", "Form1", kNone, kNone, kNone, kNone, nullptr},
    {"StyleBook2", "TStyleBook", "Form1", kNone, kNone, kNone, kNone, nullptr},
    {"StyleBook3", "TStyleBook", "Form1", kNone, kNone, kNone, kNone, nullptr},
    {"StyleBook4", "TStyleBook", "Form1", kNone, kNone, kNone, kNone, nullptr},
    {"StyleBook5", "TStyleBook", "Form1", kNone, kNone, kNone, kNone, nullptr},
    {"StyleBook6", "TStyleBook", "Form1", kNone, kNone, kNone, kNone, nullptr},
    {"Button2", "TButton", "Form1", 24, 264, 137, 22, "Rotate Left"},
    {"Button3", "TButton", "Form1", 24, 296, 137, 22, "Rotate Right"},
    {"Button4", "TButton", "Form1", 24, 328, 137, 22, "Zoom In"},
    {"Button5", "TButton", "Form1", 24, 360, 137, 22, "Zoom Out"},
    {"GestureManager1", "TGestureManager", "Form1", kNone, kNone, kNone, kNone, nullptr},
};

class DefinitionTest : public ::testing::Test {
protected:
    ShowcaseDriver driver;
};

TEST_F(DefinitionTest, EveryComponentIsOwnedByTheWindowInStoredOrder) {
    const auto& owned = driver.form().Components();
    // Asserted, not just expected, because the loop indexes kComponents by the position in owned.
    // Nested components count too: MenuItem3 is owned by the form although its parent is
    // MenuItem1.
    ASSERT_EQ(owned.size(), std::size(kComponents));
    for (std::size_t i = 0; i < owned.size(); ++i) {
        SCOPED_TRACE(kComponents[i].name);
        EXPECT_EQ(owned[i]->Name(), kComponents[i].name);
        EXPECT_EQ(owned[i]->ClassName(), kComponents[i].className);
    }
}

TEST_F(DefinitionTest, ComponentsHaveTheirParentsGeometryAndTexts) {
    for (const ComponentRow& row : kComponents) {
        SCOPED_TRACE(row.name);
        // Looked up by name, so this test does not depend on the stored order.
        plat::TComponent* c = driver.form().FindComponent(row.name);
        ASSERT_NE(c, nullptr);
        // Every row must be a TElement, the menu items, style books and gesture manager included,
        // because the parent is read through it.
        auto* element = dynamic_cast<plat::TElement*>(c);
        ASSERT_NE(element, nullptr);
        // Combo box items live in its drop-down list, not in the window's tree.
        if (std::string(row.parent) == "ComboBox1") {
            // The item's link to its list is checked in place of Parent(), since these rows are
            // not in the window's tree while the list is closed.
            auto* item = dynamic_cast<plat::TListBoxItem*>(c);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->List(), static_cast<plat::TItemList*>(driver.form().ComboBox1));
        } else {
            ASSERT_NE(element->Parent(), nullptr);
            // Top-level components have the form itself as parent, so "Form1" must be its Name.
            EXPECT_EQ(element->Parent()->Name(), row.parent);
        }
        // Components that are not controls, such as menu items, skip the geometry and go on to the
        // text check.
        if (auto* control = dynamic_cast<plat::TControl*>(c)) {
            // Positions are relative to the parent: ComboBox1 has x 8 inside Panel1, which itself
            // starts at 184. Exact comparison works since the table holds whole numbers, which
            // float represents exactly.
            if (row.x != kNone) {
                EXPECT_EQ(control->Position()->X(), row.x);
            }
            if (row.y != kNone) {
                EXPECT_EQ(control->Position()->Y(), row.y);
            }
            // Each value is guarded by itself: Panel2 has its position and its height of 41
            // checked but not its width.
            if (row.width != kNone) {
                EXPECT_EQ(control->Width(), row.width);
            }
            if (row.height != kNone) {
                EXPECT_EQ(control->Height(), row.height);
            }
        }
        if (row.text) {
            // Read through the property name, as the row's class is known only at run time; the
            // optional is asserted before it is dereferenced.
            const std::optional<std::string> text = plat::findProperty(*c, "Text").getString();
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(*text, row.text);
        }
    }
}

// The report check at the top prints the first skipped entry, and only when there is one, since
// indexing an empty list would be out of bounds.
TEST_F(DefinitionTest, FurtherStoredValues) {
    TForm1& f = driver.form();
    // Every stored value was taken.
    EXPECT_EQ(f.DefinitionReport().skippedCount(), 0)
        << (f.DefinitionReport().skipped.empty() ? "" : f.DefinitionReport().skipped[0].describe());
    EXPECT_EQ(f.Caption(), "Form1 (Showcase example)");
    EXPECT_EQ(f.ClientWidth(), 640);
    // The menu bar takes its height out of the 480, so the client area is smaller by that much,
    // whatever the bar measures.
    EXPECT_EQ(f.ClientHeight(), 480 - f.MenuBarHeight());
    EXPECT_EQ(f.Touch()->GestureManager(), f.GestureManager1);
    EXPECT_EQ(f.Label1->Font()->Size(), 16);
    EXPECT_EQ(f.Label1->StyledSettings(),
              (plat::TStyledSettings{plat::TStyledSetting::ssFamily, plat::TStyledSetting::ssFontColor}));
    EXPECT_TRUE(f.Label1->WordWrap());
    EXPECT_FALSE(f.Label1->HitTest());
    EXPECT_EQ(f.ComboBox1->ListBoxResource(), "transparentlistboxstyle");
    EXPECT_EQ(f.ComboBox1->DropDownCount(), 8);
    EXPECT_TRUE(f.SpeedButton1->StaysPressed());
    EXPECT_FALSE(f.SpeedButton2->StaysPressed());
    EXPECT_EQ(f.Panel2->Align(), plat::TAlignLayout::alTop);
    EXPECT_EQ(f.StatusBar1->Align(), plat::TAlignLayout::alBottom);
    EXPECT_TRUE(f.StatusBar1->ShowSizeGrip());
    EXPECT_TRUE(f.ListBox1->Touch()->InteractiveGestures().contains(plat::TInteractiveGesture::igPan));
    // The radio buttons fall into two groups: 1 to 3 in the panel's, 4 to 10 in the style
    // chooser's.
    for (plat::TRadioButton* r : {f.RadioButton1, f.RadioButton2, f.RadioButton3}) EXPECT_EQ(r->GroupName(), "Group1");
    for (plat::TRadioButton* r : {f.RadioButton4, f.RadioButton5, f.RadioButton6, f.RadioButton7, f.RadioButton8,
                                  f.RadioButton9, f.RadioButton10})
        EXPECT_EQ(r->GroupName(), "GroupStyles");
    EXPECT_TRUE(f.MenuItem5->RadioItem());
    EXPECT_EQ(f.MenuItem6->GroupIndex(), 1);
    EXPECT_TRUE(f.MenuItem8->IsSeparator());
    // The one gesture entry registers the left stroke for the window itself.
    const auto gestures = f.GestureManager1->GesturesOf(&f);
    // Size before content, as gestures[0] needs an entry to exist.
    ASSERT_EQ(gestures.size(), 1u);
    EXPECT_EQ(gestures[0], plat::TStandardGesture::sgiLeft);
    // Focusable controls, and those that are not.
    for (plat::TControl* c : std::initializer_list<plat::TControl*>{f.Button1, f.Button5, f.CheckBox1, f.RadioButton10,
                                                                    f.ComboBox1, f.Edit1, f.TrackBar1, f.ListBox1})
        EXPECT_TRUE(c->CanFocus()) << c->Name();
    // The element type is spelled out because the pointers have different classes, from which a
    // braced list could not be deduced.
    for (plat::TControl* c : std::initializer_list<plat::TControl*>{f.Panel1, f.GroupBox1, f.Label1, f.ProgressBar1,
                                                                    f.StatusBar1, f.SpeedButton1})
        EXPECT_FALSE(c->CanFocus()) << c->Name();
}

TEST_F(DefinitionTest, EventsAreBoundToTheirHandlers) {
    TForm1& f = driver.form();
    // Compares the object the handler is bound to, so a handler on another instance would fail;
    // the checks below ask only whether a handler is set at all.
    EXPECT_EQ(f.OnGesture.object(), &f);
    EXPECT_TRUE(f.Panel1->OnMouseWheel);
    for (plat::TMenuItem* m : {f.MenuItem1, f.MenuItem2, f.MenuItem3, f.MenuItem8, f.MenuItem9}) EXPECT_TRUE(m->OnClick);
    EXPECT_TRUE(f.Button1->OnClick);
    EXPECT_TRUE(f.ComboBox1->OnChange);
    EXPECT_TRUE(f.TrackBar1->OnChange);
    // Nothing else raises events the window handles.
    EXPECT_FALSE(f.Label1->OnClick);
    // Panel1 has a wheel handler yet none for clicks, and Panel2 has no wheel handler: bindings
    // are per control and per event.
    EXPECT_FALSE(f.Panel1->OnClick);
    EXPECT_FALSE(f.Panel2->OnMouseWheel);
}

}  // namespace
}  // namespace showcase::testing
