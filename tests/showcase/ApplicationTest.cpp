// The life of the application: forms registered, created, shown, run and closed, and
// what happens to errors on the way.

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "plat/controls/TCustomButton.h"
#include "plat/core/Exception.h"
#include "plat/core/FormDefinition.h"
#include "plat/core/Resources.h"
#include "plat/host/HeadlessHost.h"
#include "plat/runtime/TApplication.h"
#include "plat/scene/AnimationClock.h"
#include "plat/window/TForm.h"

namespace {

using namespace plat;

// Declared ahead of the class because the global reference below needs the type, and the
// constructor in turn reads that reference.
class TProbeForm;
// The reference handed to CreateForm. It stays null until the form is created, and the tests reach
// the form through it.
TProbeForm* ProbeForm = nullptr;
// Written by every construction of the form, since a constructor has no other way to tell the test
// what it saw.
bool sawSelfDuringConstruction = false;
// The resource the next form loads. The constructor takes only an owner, so a test picks another
// definition by changing this before the form is created.
const char* definitionName = "TPROBEFORM";

// The valid definition. The button is 80 by 22 and is given no position, and the tests click it at
// 40 across and 10 below the menu bar, which is half its width and inside its height.
constexpr std::string_view kProbeDefinition =
    "object ProbeForm: TProbeForm\n"
    "  Caption = 'Probe'\n"
    "  object Button1: TButton\n"
    "    Width = 80.000000000000000000\n"
    "    Height = 22.000000000000000000\n"
    "    OnClick = Button1Click\n"
    "  end\n"
    "end\n";
// A handler the form does not publish.
constexpr std::string_view kUnknownHandler =
    "object ProbeForm: TProbeForm\n"
    "  object Button1: TButton\n"
    "    OnClick = NoSuchHandler\n"
    "  end\n"
    "end\n";
// A handler whose signature does not fit the event.
constexpr std::string_view kWrongSignature =
    "object ProbeForm: TProbeForm\n"
    "  object Button1: TButton\n"
    "    OnMouseWheel = Button1Click\n"
    "  end\n"
    "end\n";
// A component the form has no field for.
constexpr std::string_view kUnknownField =
    "object ProbeForm: TProbeForm\n"
    "  object Button9: TButton\n"
    "  end\n"
    "end\n";

// Finds the definitions by key. An unknown key gives an empty view, and the case named MISSING
// relies on that ending in a "not found" error.
std::string_view probeResource(std::string_view key) {
    if (key == "TPROBEFORM") return kProbeDefinition;
    if (key == "UNKNOWNHANDLER") return kUnknownHandler;
    if (key == "WRONGSIGNATURE") return kWrongSignature;
    if (key == "UNKNOWNFIELD") return kUnknownField;
    return {};
}

class TProbeForm : public TForm {
    PLAT_CLASS(TProbeForm)
public:
    explicit TProbeForm(TComponent* owner) : TForm(owner) {
        // Compared before anything is loaded, so it shows whether the reference was already set
        // when the constructor's body began.
        sawSelfDuringConstruction = (ProbeForm == this);
        // Throws out of the constructor when the definition does not fit the class, which is how
        // the refused definitions reach the tests.
        LoadFormDefinition(*this, definitionName);
    }
    TButton* Button1 = nullptr;
    int clicks = 0;
    bool abort = false;
    void Button1Click(TObject*) {
        // Counted before throwing, so the tests can tell that the handler ran even though it never
        // returns normally.
        ++clicks;
        if (abort) throw EAbort();
        throw Exception("Something went wrong");
    }
};

// Publishes the names a definition may use. Button9 and NoSuchHandler are absent here, which is
// why their definitions are refused. The event type given with the method is what lets a handler
// be rejected for an event of another signature.
const ClassInfo& TProbeForm::StaticClass() {
    static const ClassInfo info = ClassBuilder<TProbeForm>("TProbeForm", &TForm::StaticClass())
                                      .field<&TProbeForm::Button1>("Button1")
                                      .method<TNotifyEvent, &TProbeForm::Button1Click>("Button1Click")
                                      .build();
    return info;
}

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        resources::addProvider(&probeResource);
        auto headless = std::make_unique<host::HeadlessHost>();
        // Ownership passes to the application on the next line, so this plain pointer is the
        // fixture's only way to drive the host afterwards.
        host = headless.get();
        Application->UseHost(std::move(headless));
        // Stands in for the user whenever the loop has run out of work: it finds an open dialog,
        // notes it and presses Enter. True tells the loop that there is new input, false that
        // there is none. Without it nobody would answer an error message.
        host->setIdleHook([this] {
            for (host::WindowId w : host->windows())
                if (host->options(w).kind == host::WindowKind::Dialog && host->isShown(w)) {
                    // Text and options are noted before Enter is sent, because the key closes the
                    // dialog.
                    messages.push_back(host->options(w).accessibleText);
                    boxes.push_back(host->options(w));
                    host->keyDown(w, host::Key::Enter);
                    return true;
                }
            return false;
        });
        Application->Initialize();
        // Restores the valid definition, since some tests leave another name behind.
        definitionName = "TPROBEFORM";
    }
    void TearDown() override {
        Application->ResetForTests();
        // The next test has to start from a null reference; one of them checks exactly that after
        // registering.
        ProbeForm = nullptr;
    }
    host::HeadlessHost* host = nullptr;
    std::vector<std::string> messages;
    std::vector<host::WindowOptions> boxes;
};

TEST_F(ApplicationTest, CreateFormOnlyRegisters) {
    Application->CreateForm(ProbeForm);
    EXPECT_EQ(ProbeForm, nullptr);
    EXPECT_TRUE(host->windows().empty());
    Application->CreateForms();
    ASSERT_NE(ProbeForm, nullptr);
    EXPECT_TRUE(sawSelfDuringConstruction);
    EXPECT_EQ(Application->MainForm(), ProbeForm);
    EXPECT_EQ(ProbeForm->Owner(), Application);
    // Creating gives the form a window but does not show it. That takes ShowMainForm or Run.
    EXPECT_FALSE(host->isShown(ProbeForm->WindowHandle()));
}

TEST_F(ApplicationTest, RunShowsTheMainFormAndReturnsWhenItIsClosed) {
    Application->CreateForm(ProbeForm);
    bool closeSent = false;
    // Replaces the fixture's hook. The form does not exist until Run creates it, hence the null
    // check, and the flag makes sure that the close is requested once.
    host->setIdleHook([&] {
        if (closeSent || !ProbeForm) return false;
        closeSent = true;
        EXPECT_TRUE(host->isShown(ProbeForm->WindowHandle()));
        host->requestClose(ProbeForm->WindowHandle());
        return true;
    });
    Application->Run();
    EXPECT_TRUE(closeSent);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(ApplicationTest, AThrowingHandlerIsReportedAndTheLoopGoesOn) {
    Application->CreateForm(ProbeForm);
    Application->CreateForms();
    Application->ShowMainForm();
    Application->ProcessMessages();
    const host::WindowId w = ProbeForm->WindowHandle();
    // Window coordinates include the menu bar, so its height is added to reach the button at the
    // top of the client area.
    const float y = static_cast<float>(ProbeForm->MenuBarHeight()) + 10;
    host->click(w, 40, y);
    Application->ProcessMessages();
    // Stops the test if no message came, because both vectors are indexed below.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Something went wrong");
    // Its own small window, belonging to the main window, with no title.
    EXPECT_EQ(boxes[0].owner, w);
    EXPECT_EQ(boxes[0].title, "");
    // After OK the window takes input again.
    host->click(w, 40, y);
    Application->ProcessMessages();
    EXPECT_EQ(ProbeForm->clicks, 2);
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(ApplicationTest, AnAbortIsNotReported) {
    Application->CreateForm(ProbeForm);
    Application->CreateForms();
    Application->ShowMainForm();
    ProbeForm->abort = true;
    host->click(ProbeForm->WindowHandle(), 40, static_cast<float>(ProbeForm->MenuBarHeight()) + 10);
    Application->ProcessMessages();
    // The count proves that the handler ran and threw; otherwise the empty message list would
    // prove nothing.
    EXPECT_EQ(ProbeForm->clicks, 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ApplicationTest, BadDefinitionsAreRefusedWithTheLine) {
    struct Case {
        const char* resource;
        const char* expected;
    };
    for (const Case& c : {Case{"UNKNOWNHANDLER", "line 3: TProbeForm publishes no method NoSuchHandler"},
                          Case{"WRONGSIGNATURE", "line 3: handler Button1Click does not fit event OnMouseWheel"},
                          Case{"UNKNOWNFIELD", "line 2: TProbeForm publishes no field Button9"},
                          Case{"MISSING", "Resource MISSING not found"}}) {
        SCOPED_TRACE(c.resource);
        // Has to be set before CreateForms, which runs the constructor. CreateForm only registers,
        // so it stays outside the try block.
        definitionName = c.resource;
        Application->CreateForm(ProbeForm);
        try {
            Application->CreateForms();
            FAIL() << "no error";
        } catch (const EResourceError& e) {
            // Searches for the expected text inside the message, so wording around it does not
            // matter.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
        // A failing constructor leaves the reference null.
        EXPECT_EQ(ProbeForm, nullptr);
    }
}

// A control whose painting fails once.
class TFaultyPaint : public TControl {
public:
    explicit TFaultyPaint(TComponent* owner) : TControl(owner) {}
    int paints = 0;

protected:
    void Paint(gfx::Canvas&) override {
        // The old value is compared and the count rises even when painting fails: the first call
        // sees 0 and throws, the second sees 1 and succeeds.
        if (paints++ == 0) throw Exception("Painting went wrong");
    }
};

// Something on the animation clock whose step fails.
struct FaultyAnimation : IAnimated {
    int steps = 0;
    // A due time of 0 keeps the animation due at once, so the next round of the loop steps it.
    double NextDue() const override { return 0; }
    bool Advance(double) override {
        ++steps;
        throw Exception("An animation went wrong");
    }
};

TEST_F(ApplicationTest, AFailingPaintOrAnimationIsReportedAndTheLoopGoesOn) {
    Application->CreateForm(ProbeForm);
    Application->CreateForms();
    Application->ShowMainForm();
    Application->ProcessMessages();
    // Owned by the form, so the test does not delete it. It is painted only once it also has the
    // form as its parent.
    auto* faulty = new TFaultyPaint(ProbeForm);
    faulty->SetParent(ProbeForm);
    faulty->SetBounds(100, 100, 20, 20);
    Application->ProcessMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Painting went wrong");
    // The next change paints again, and the window still takes input.
    faulty->Repaint();
    Application->ProcessMessages();
    EXPECT_EQ(faulty->paints, 2);
    EXPECT_EQ(messages.size(), 1u);

    // Lives on the stack, so the clock must have let go of it before the test ends. The checks
    // below confirm that it does after the failed step.
    FaultyAnimation animation;
    Application->Animations().add(animation);
    Application->ProcessMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "An animation went wrong");
    EXPECT_FALSE(Application->Animations().hasRunning()) << "a failing animation leaves the clock";
    Application->ProcessMessages();
    // A second round of the loop must not step it again, otherwise the same error would be
    // reported over and over.
    EXPECT_EQ(animation.steps, 1);
    host->click(ProbeForm->WindowHandle(), 40, static_cast<float>(ProbeForm->MenuBarHeight()) + 10);
    Application->ProcessMessages();
    EXPECT_EQ(ProbeForm->clicks, 1);
}

TEST_F(ApplicationTest, AWindowTakesItsServicesFromTheApplicationAndLeavesItsListWhenDestroyed) {
    Application->CreateForm(ProbeForm);
    Application->CreateForms();
    Application->ShowMainForm();
    // Kept in a variable because the handle is needed after the form has been deleted.
    const host::WindowId w = ProbeForm->WindowHandle();
    ASSERT_NE(w, host::kNoWindow);
    EXPECT_EQ(ProbeForm->Host(), &Application->Host());
    EXPECT_EQ(ProbeForm->Animations(), &Application->Animations());
    ASSERT_EQ(Application->Forms().size(), 1u);
    // Deleted directly and not through the application, so the form's own destruction has to clear
    // it from the form list, the main form and the host's windows.
    delete ProbeForm;
    ProbeForm = nullptr;
    EXPECT_TRUE(Application->Forms().empty());
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_TRUE(host->windows().empty());
    // Input still queued for the window that is gone goes nowhere.
    host::Event e;
    e.type = host::EventType::MouseMove;
    e.window = w;
    // The event carries the old handle, and the loop has to drop it without reaching for the
    // deleted form.
    host->inject(e);
    Application->ProcessMessages();
}

TEST_F(ApplicationTest, AnErrorWhileCreatingTheWindowEndsTheProcessWithCode1) {
    definitionName = "UNKNOWNFIELD";
    Application->CreateForm(ProbeForm);
    // The statement runs in a child process, so its exit does not end the test program. The
    // pattern is matched against the child's error output. Unlike CreateForms, which lets the
    // error out to its caller, Run prints it and exits.
    EXPECT_EXIT(Application->Run(), ::testing::ExitedWithCode(1), "EResourceError: .*publishes no field Button9");
}

}  // namespace
