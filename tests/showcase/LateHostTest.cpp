// The window system opened on a thread of its own: the windows are built and the first
// frame drawn while it opens, and the user then gets what a host given up front shows.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ShowcaseDriver.h"
#include "plat/core/FormDefinition.h"
#include "plat/core/Resources.h"
#include "plat/host/HeadlessHost.h"
#include "plat/runtime/FloatToStr.h"
#include "plat/runtime/ShowMessage.h"
#include "plat/runtime/TApplication.h"

namespace showcase::testing {
namespace {

using plat::Application;
namespace host = plat::host;

struct Shown {
    host::HeadlessFrame frame;
    host::WindowOptions options;
};

Shown shownWithAHostGivenUpFront(double scale) {
    ShowcaseDriver driver(scale);
    return {driver.host().frame(driver.window()), driver.host().options(driver.window())};
}

// A host made the way the application makes the real one: by the opener, on its thread.
class LateHostTest : public ::testing::Test {
protected:
    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
        Application->ResetForTests();
    }

    // `beforeOpening` runs on the opener's thread before the host exists.
    void openLater(double scale, std::function<void()> beforeOpening = {}) {
        Application->OpenHostWith([this, scale, beforeOpening] {
            if (beforeOpening) beforeOpening();
            auto made = std::make_unique<host::HeadlessHost>(scale);
            made->setDecimalSymbol(",");
            // A message box is read, then answered with OK.
            made->setIdleHook([this, h = made.get()] {
                for (host::WindowId w : h->windows())
                    if (h->options(w).kind == host::WindowKind::Dialog && h->isShown(w)) {
                        messages.push_back(h->options(w).accessibleText);
                        h->keyDown(w, host::Key::Enter);
                        return true;
                    }
                return false;
            });
            opened = made.get();
            return std::unique_ptr<host::Host>(std::move(made));
        });
    }

    host::HeadlessHost* opened = nullptr;  // set on the opener's thread, read after ShowMainForm
    std::vector<std::string> messages;
};

TEST_F(LateHostTest, TheShowcaseWindowShowsWhatAHostGivenUpFrontShowsAtEveryScale) {
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const Shown expected = shownWithAHostGivenUpFront(scale);
        openLater(scale);
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->CreateForms();
        Application->ShowMainForm();
        Application->ProcessMessages();
        ASSERT_NE(opened, nullptr);
        const host::WindowId w = Form1->WindowHandle();
        ASSERT_NE(w, host::kNoWindow) << "the window was never opened";
        EXPECT_TRUE(opened->isShown(w));
        const host::WindowOptions& options = opened->options(w);
        EXPECT_EQ(options.title, expected.options.title);
        EXPECT_EQ(options.clientWidth, expected.options.clientWidth);
        EXPECT_EQ(options.clientHeight, expected.options.clientHeight);
        EXPECT_EQ(options.icons.size(), expected.options.icons.size()) << "the window lost its icons";
        const host::HeadlessFrame& frame = opened->frame(w);
        ASSERT_EQ(frame.width, expected.frame.width);
        ASSERT_EQ(frame.height, expected.frame.height);
        long differing = 0;
        for (std::size_t i = 0; i < frame.pixels.size(); ++i) differing += frame.pixels[i] != expected.frame.pixels[i];
        EXPECT_EQ(differing, 0) << "pixels differ from the frame of a host given up front";
        // The regional settings come from the host once it is open.
        EXPECT_EQ(plat::FloatToStr(1.5), "1,5");
        TearDown();
        opened = nullptr;
    }
}

// A window of its own, telling when it is first drawn and, if asked, saying something
// while it is being built.
class TEarlyForm;
TEarlyForm* EarlyForm = nullptr;
std::promise<void>* firstDrawn = nullptr;
bool speakWhileBuilt = false;

constexpr std::string_view kEarlyDefinition =
    "object EarlyForm: TEarlyForm\n"
    "  Caption = 'Early'\n"
    "  ClientWidth = 320\n"
    "  ClientHeight = 200\n"
    "  object Button1: TButton\n"
    "    Position.X = 20.000000000000000000\n"
    "    Position.Y = 20.000000000000000000\n"
    "    Width = 80.000000000000000000\n"
    "    Height = 22.000000000000000000\n"
    "    Text = 'Button1'\n"
    "  end\n"
    "end\n";

std::string_view earlyResource(std::string_view key) { return key == "TEARLYFORM" ? kEarlyDefinition : std::string_view{}; }

class TEarlyForm : public plat::TForm {
    PLAT_CLASS(TEarlyForm)
public:
    explicit TEarlyForm(plat::TComponent* owner) : TForm(owner) {
        if (speakWhileBuilt) plat::ShowMessage("While building");
        plat::LoadFormDefinition(*this, "TEARLYFORM");
    }
    plat::TButton* Button1 = nullptr;

protected:
    void Paint(plat::gfx::Canvas& canvas) override {
        TForm::Paint(canvas);
        if (firstDrawn) std::exchange(firstDrawn, nullptr)->set_value();
    }
};

const plat::ClassInfo& TEarlyForm::StaticClass() {
    static const plat::ClassInfo info = plat::ClassBuilder<TEarlyForm>("TEarlyForm", &plat::TForm::StaticClass())
                                            .field<&TEarlyForm::Button1>("Button1")
                                            .build();
    return info;
}

class EarlyFormTest : public LateHostTest {
protected:
    void SetUp() override { plat::resources::addProvider(&earlyResource); }
    void TearDown() override {
        delete EarlyForm;
        EarlyForm = nullptr;
        firstDrawn = nullptr;
        speakWhileBuilt = false;
        LateHostTest::TearDown();
    }
};

TEST_F(EarlyFormTest, TheFirstFrameIsDrawnBeforeTheHostIsOpenAndShownOnceItIs) {
    std::promise<void> drawn;
    std::future<void> drawnSeen = drawn.get_future();
    firstDrawn = &drawn;
    bool drawnBeforeOpening = false;
    // The opener holds the host back until the frame is drawn; a start-up that waited for
    // the host before drawing would leave it waiting, so the wait is bounded.
    openLater(1, [&] { drawnBeforeOpening = drawnSeen.wait_for(std::chrono::seconds(20)) == std::future_status::ready; });
    Application->Initialize();
    Application->CreateForm(EarlyForm);
    Application->CreateForms();
    Application->ShowMainForm();
    Application->ProcessMessages();
    EXPECT_TRUE(drawnBeforeOpening) << "the host was waited for before the first frame was drawn";
    ASSERT_NE(opened, nullptr);
    const host::WindowId w = EarlyForm->WindowHandle();
    ASSERT_NE(w, host::kNoWindow);
    EXPECT_TRUE(opened->isShown(w));
    EXPECT_EQ(opened->options(w).title, "Early");
    // Shown in one present, drawn once: the frame drawn ahead is the one presented.
    EXPECT_EQ(opened->presentCount(w), 1u);
    const std::vector<host::IntRect> presented = opened->takePresentedRects(w);
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_EQ(presented[0].width, 320);
    // The button is on it: its face differs from the window's background beside it.
    const host::HeadlessFrame& frame = opened->frame(w);
    const int top = EarlyForm->MenuBarHeight();
    EXPECT_NE(frame.pixel(30, top + 30), frame.pixel(200, top + 150)) << "the frame shows no button";
}

TEST_F(EarlyFormTest, AnExposedWindowReachesTheScreenWholeAlsoWhenPartOfItIsDrawnAnew) {
    openLater(1);
    Application->Initialize();
    Application->CreateForm(EarlyForm);
    Application->CreateForms();
    Application->ShowMainForm();
    Application->ProcessMessages();
    const host::WindowId w = EarlyForm->WindowHandle();
    opened->takePresentedRects(w);
    int width = 0, height = 0;
    opened->clientSize(w, width, height);
    // Only the button is drawn anew; without an expose only it is presented.
    EarlyForm->Button1->Repaint();
    Application->ProcessMessages();
    const std::vector<host::IntRect> button = opened->takePresentedRects(w);
    ASSERT_FALSE(button.empty());
    for (const host::IntRect& r : button) EXPECT_LT(r.width, width);
    EarlyForm->Button1->Repaint();
    host::Event exposed;
    exposed.type = host::EventType::Exposed;
    exposed.window = w;
    opened->inject(exposed);
    Application->ProcessMessages();
    const std::vector<host::IntRect> presented = opened->takePresentedRects(w);
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_EQ(presented[0].width, width);
    EXPECT_EQ(presented[0].height, height);
}

TEST_F(EarlyFormTest, AMessageWhileTheWindowIsBuiltWaitsForTheHostAndTheWindowStillOpens) {
    speakWhileBuilt = true;
    openLater(1);
    Application->Initialize();
    Application->CreateForm(EarlyForm);
    Application->CreateForms();
    EXPECT_EQ(messages, std::vector<std::string>{"While building"});
    Application->ShowMainForm();
    Application->ProcessMessages();
    ASSERT_NE(EarlyForm, nullptr);
    const host::WindowId w = EarlyForm->WindowHandle();
    ASSERT_NE(w, host::kNoWindow) << "a window built before the host opened was never opened";
    EXPECT_TRUE(opened->isShown(w));
    EXPECT_EQ(opened->frame(w).width, 320);
}

TEST_F(EarlyFormTest, AHostThatCannotBeOpenedEndsTheProcessWithCode1AndSaysWhy) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Application->OpenHostWith([]() -> std::unique_ptr<host::Host> {
                throw std::runtime_error("cannot open a display: none in this test");
            });
            Application->Initialize();
            Application->CreateForm(EarlyForm);
            Application->Run();
        },
        ::testing::ExitedWithCode(1), "cannot open a display: none in this test");
}

TEST_F(EarlyFormTest, AProgramThatChoseNoHostEndsWithCode1AndSaysSo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Application->Initialize();
            Application->CreateForm(EarlyForm);
            Application->Run();
        },
        ::testing::ExitedWithCode(1), "no host was chosen");
}

}  // namespace
}  // namespace showcase::testing
