// The edit box's context menu in the default look and under every book, as the user sees
// it opened from the keyboard over a selection: its frame, the highlighted "Cut", the rows
// that can act and, dimmed, those that cannot. Compared with a committed reference.
//
// To regenerate the reference on purpose (after a deliberate change of look):
//     SHOWCASE_UPDATE_REFERENCES=1 ./test -R ContextMenuFrame

#include <gtest/gtest.h>

#include <vector>

#include "FrameImage.h"
#include "FrameReference.h"
#include "FrameSheet.h"
#include "Looks.h"
#include "ShowcaseDriver.h"
#include "plat/controls/ContextMenu.h"

namespace showcase::testing {
namespace {

using plat::host::Key;

// Room around the menu for its shadow.
constexpr int kMargin = 6;

TEST(ContextMenuFrame, TheMenuWearsTheLookInForce) {
    std::vector<Image> pictures;
    std::vector<Image> menusAlone;
    for (const Look& look : kEveryLook) {
        SCOPED_TRACE(look.name);
        ShowcaseDriver driver;
        TForm1& f = driver.form();
        driver.clickOn(*(f.*look.button));
        driver.clickOn(*f.Edit1);
        driver.move(560, 200);
        driver.key(Key::Left, plat::host::kShift);
        driver.key(Key::Menu);
        plat::ContextMenu* menu = f.Edit1->OpenContextMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->Highlight(), 3) << "Cut";
        const plat::gfx::IntRect r = menu->AbsoluteRect().roundedOut();
        const Image whole = toImage(driver.host().frame(driver.window()));
        pictures.push_back(crop(whole, r.left - kMargin, r.top - kMargin, r.width() + 2 * kMargin, r.height() + 2 * kMargin));
        menusAlone.push_back(crop(whole, r.left, r.top, r.width(), r.height()));
    }
    // Each book draws it its own way.
    for (std::size_t i = 1; i < menusAlone.size(); ++i)
        EXPECT_GT(compare(menusAlone[i], menusAlone[0], 8).differing, 1000) << kEveryLook[i].name << " looks like None";
    expectMatchesReference(sheet(pictures, 7), "context-menu");
}

}  // namespace
}  // namespace showcase::testing
