// The window's six books are read once its first frame is shown, not on the way to it;
// a book asked for before then is read at once, and looks as it would have.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ShowcaseDriver.h"
#include "plat/host/HeadlessHost.h"
#include "plat/runtime/TApplication.h"
#include "plat/styles/TStyleBook.h"

namespace {

using plat::Application;
using plat::TStyleBook;
using showcase::Form1;

std::vector<std::uint32_t> pixelsOf(const plat::host::HeadlessFrame& frame) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) pixels.push_back(frame.pixel(x, y));
    return pixels;
}

// The frame after a switch to the third book, in a window started as the tests' driver
// starts it (its books read after the first frame).
std::vector<std::uint32_t> switchedAfterStart() {
    showcase::testing::ShowcaseDriver driver;
    driver.form().SetStyleBook(driver.form().StyleBook3);
    driver.pump();
    return pixelsOf(driver.host().frame(driver.window()));
}

TEST(BooksAfterFirstFrame, WaitUntilItIsShownAndASwitchBeforeThenLooksTheSame) {
    const std::vector<std::uint32_t> expected = switchedAfterStart();

    struct Teardown {
        ~Teardown() {
            delete Form1;
            Form1 = nullptr;
            Application->ResetForTests();
        }
    } teardown;
    auto headless = std::make_unique<plat::host::HeadlessHost>(1.0);
    plat::host::HeadlessHost& host = *headless;
    Application->UseHost(std::move(headless));
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->CreateForms();
    Application->ShowMainForm();
    Application->ProcessMessages();
    const plat::host::WindowId window = Form1->WindowHandle();
    ASSERT_GE(host.presentCount(window), 1) << "no frame was shown";
    EXPECT_EQ(TStyleBook::PendingBookCount(), 6u) << "books were read before the first frame was shown";

    Form1->SetStyleBook(Form1->StyleBook3);
    Application->ProcessMessages();
    EXPECT_EQ(TStyleBook::PendingBookCount(), 5u);
    EXPECT_FALSE(Form1->StyleBook3->IsEmpty());
    EXPECT_EQ(pixelsOf(host.frame(window)), expected) << "the book read on demand looks otherwise";

    Application->ReadPendingBooks();
    EXPECT_EQ(TStyleBook::PendingBookCount(), 0u);
    for (const TStyleBook* book : {Form1->StyleBook1, Form1->StyleBook2, Form1->StyleBook4, Form1->StyleBook5,
                                   Form1->StyleBook6})
        EXPECT_FALSE(book->IsEmpty()) << book->StyleResource();
}

}  // namespace
