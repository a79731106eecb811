// The whole window under each stored style book, as a user sees it after clicking its
// switcher button, compared with committed reference pictures; and "None" after all six
// brings back the start-up frame.
//
// To regenerate the references on purpose (after a deliberate change of look):
//     SHOWCASE_UPDATE_REFERENCES=1 ./test -R BookFrame

#include <gtest/gtest.h>

#include <string>

#include "FrameImage.h"
#include "FrameReference.h"
#include "ShowcaseDriver.h"

namespace showcase::testing {
namespace {

struct Look {
    const char* name;
    plat::TRadioButton* TForm1::*button;
};
const Look kLooks[] = {{"AquaGraphite", &TForm1::RadioButton4},   {"Blend", &TForm1::RadioButton5},
                       {"Dark", &TForm1::RadioButton6},           {"GoldenGraphite", &TForm1::RadioButton7},
                       {"RubyGraphite", &TForm1::RadioButton8},   {"Transparent", &TForm1::RadioButton9}};

Image frameOf(const ShowcaseDriver& driver) { return toImage(driver.host().frame(driver.window())); }

// Where nothing answers the pointer.
constexpr float kAwayX = 560, kAwayY = 200;

class BookFrame : public ::testing::TestWithParam<Look> {};

INSTANTIATE_TEST_SUITE_P(Books, BookFrame, ::testing::ValuesIn(kLooks), [](const auto& info) { return info.param.name; });

TEST_P(BookFrame, WindowMatchesItsReference) {
    ShowcaseDriver driver;
    TForm1& f = driver.form();
    driver.clickOn(*(f.*GetParam().button));
    driver.move(kAwayX, kAwayY);
    expectMatchesReference(frameOf(driver), std::string("book-") + GetParam().name);
}

TEST(BookFrames, NoneAfterEveryBookShowsTheStartUpFrame) {
    ShowcaseDriver driver;
    TForm1& f = driver.form();
    expectMatchesReference(frameOf(driver), "startup");
    // "None" is checked at start; clicking it only gives it the focus it has at the end.
    driver.clickOn(*f.RadioButton10);
    driver.move(kAwayX, kAwayY);
    const Image start = frameOf(driver);
    for (const Look& look : kLooks) driver.clickOn(*(f.*look.button));
    driver.move(kAwayX, kAwayY);
    ASSERT_GT(compare(frameOf(driver), start, 0).differing, 0);
    driver.clickOn(*f.RadioButton10);
    driver.move(kAwayX, kAwayY);
    ASSERT_EQ(f.StyleBook(), nullptr);
    const Comparison c = compare(frameOf(driver), start, 0);
    ASSERT_TRUE(c.sameSize);
    EXPECT_EQ(c.differing, 0);
}

}  // namespace
}  // namespace showcase::testing
