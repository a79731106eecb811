// The window's six books, as the window read them: every class and property of their texts
// taken, and every control nested in their looks finding its own look in the same book.

#include <gtest/gtest.h>

#include <functional>

#include "ShowcaseDriver.h"
#include "plat/controls/TStyledControl.h"
#include "plat/styles/StyleLookup.h"
#include "plat/styles/TStyleBook.h"

namespace showcase::testing {
namespace {

TEST(BooksLoad, EveryBookIsReadWholeAndItsNestedControlsFindTheirLooksInIt) {
    ShowcaseDriver driver;
    auto& f = driver.form();
    plat::TStyleBook* books[] = {f.StyleBook1, f.StyleBook2, f.StyleBook3, f.StyleBook4, f.StyleBook5, f.StyleBook6};
    for (plat::TStyleBook* book : books) {
        SCOPED_TRACE(book->Name());
        ASSERT_FALSE(book->LastError()) << book->LastError()->describe();
        for (const plat::LoadFault& fault : book->Skipped()) ADD_FAILURE() << fault.describe();
        ASSERT_NE(book->Root(), nullptr);
        // Each control nested in a look names a look of this book, or finds one by class
        // here or in the default style.
        int nested = 0;
        std::function<void(const plat::TElement&)> visit = [&](const plat::TElement& e) {
            for (const plat::TElement* child : e.Children()) {
                if (const auto* styled = dynamic_cast<const plat::TStyledControl*>(child)) {
                    ++nested;
                    if (!styled->StyleLookup().empty()) {
                        EXPECT_NE(book->FindStyle(styled->StyleLookup()), nullptr)
                            << child->ClassName() << " names '" << styled->StyleLookup() << "'";
                    }
                    EXPECT_NE(plat::styles::FindStyleObject(plat::styles::StyleContext::Unattached(), book, *styled), nullptr) << child->ClassName();
                }
                visit(*child);
            }
        };
        visit(*book->Root());
        EXPECT_GT(nested, 0);
    }
}

}  // namespace
}  // namespace showcase::testing
