// The SDL host in a real X server: the probe program's windows as another X client sees them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "ProbeWindow.h"
#include "xkit/ChildProcess.h"
#include "xkit/Wait.h"
#include "xkit/XDisplay.h"
#include "xkit/XvfbServer.h"

using namespace xkit;

namespace {

constexpr double kTimeout = 20;

// Every pixel that differs from `colour`, counted, so a failure says how much is wrong.
long pixelsOtherThan(const XImagePixels& image, std::uint32_t colour) {
    long count = 0;
    for (std::uint32_t p : image.argb) count += p != colour;
    return count;
}

class SdlHostWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!XvfbServer::available()) GTEST_SKIP() << "Xvfb is not installed";
        server = std::make_unique<XvfbServer>();
        display = std::make_unique<XDisplay>(server->display());
    }

    void TearDown() override { std::remove(errorPath.c_str()); }

    void startProbe(std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.begin(), HOST_PROBE_PATH);
        probeProcess = std::make_unique<ChildProcess>(
            arguments, std::vector<std::pair<std::string, std::string>>{{"DISPLAY", server->display()}},
            ChildOptions{{}, errorPath});
        const std::optional<XWindowId> found = display->waitForWindow(probe::kMainTitle, kTimeout);
        ASSERT_TRUE(found) << "no window titled \"" << probe::kMainTitle << "\" appeared";
        mainWindow = *found;
    }

    // True once the whole client area shows `colour` at the given size.
    bool showsEverywhere(XWindowId window, int width, int height, std::uint32_t colour) {
        return waitUntil(
            [&] {
                const XImagePixels image = display->clientPixels(window);
                return image.width == width && image.height == height && pixelsOtherThan(image, colour) == 0;
            },
            kTimeout);
    }

    // What the probe wrote to its standard error so far.
    std::string probeErrors() const {
        std::ifstream in(errorPath);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void expectCleanExitAfterClose() {
        display->sendDeleteWindow(mainWindow);
        const std::optional<ExitStatus> status = probeProcess->wait(kTimeout);
        ASSERT_TRUE(status) << "the probe did not end after WM_DELETE_WINDOW";
        EXPECT_TRUE(status->exited) << "ended by signal " << status->signal;
        EXPECT_EQ(status->code, 0) << probeErrors();
    }

    const std::string errorPath = ::testing::TempDir() + "host-probe-stderr-" + std::to_string(getpid()) + ".txt";
    std::unique_ptr<XvfbServer> server;
    std::unique_ptr<XDisplay> display;
    std::unique_ptr<ChildProcess> probeProcess;
    XWindowId mainWindow = 0;
};

TEST_F(SdlHostWindowTest, MainWindowShowsItsTitleIconAndFrameAndEndsOnClose) {
    ASSERT_NO_FATAL_FAILURE(startProbe());
    EXPECT_EQ(display->title(mainWindow), probe::kMainTitle);
    const WindowGeometry g = display->geometry(mainWindow);
    EXPECT_EQ(g.width, probe::kMainWidth);
    EXPECT_EQ(g.height, probe::kMainHeight);
    EXPECT_FALSE(display->hasFixedSize(mainWindow));
    // The icon comes with the first frame, so it may follow the window's appearing a little.
    waitUntil([&] { return display->iconSize(mainWindow).has_value(); }, kTimeout);
    EXPECT_EQ(display->iconSize(mainWindow), (std::pair{probe::kIconLarge, probe::kIconLarge}));
    EXPECT_TRUE(showsEverywhere(mainWindow, probe::kMainWidth, probe::kMainHeight, probe::kMainColour))
        << pixelsOtherThan(display->clientPixels(mainWindow), probe::kMainColour) << " pixels are not the colour";
    expectCleanExitAfterClose();
}

TEST_F(SdlHostWindowTest, TerminationSignalIsAQuitRequest) {
    ASSERT_NO_FATAL_FAILURE(startProbe());
    probeProcess->kill(SIGTERM);
    const std::optional<ExitStatus> status = probeProcess->wait(kTimeout);
    ASSERT_TRUE(status) << "the probe did not end after SIGTERM";
    EXPECT_TRUE(status->exited) << "ended by signal " << status->signal;
    EXPECT_EQ(status->code, 0);
}

TEST_F(SdlHostWindowTest, WholeFrameReachesTheScreenAfterAResize) {
    ASSERT_NO_FATAL_FAILURE(startProbe());
    ASSERT_TRUE(showsEverywhere(mainWindow, probe::kMainWidth, probe::kMainHeight, probe::kMainColour));
    display->resize(mainWindow, 400, 300);
    EXPECT_TRUE(showsEverywhere(mainWindow, 400, 300, probe::kResizedColour))
        << pixelsOtherThan(display->clientPixels(mainWindow), probe::kResizedColour)
        << " pixels do not show the frame presented after the resize";
    expectCleanExitAfterClose();
}

TEST_F(SdlHostWindowTest, DialogIsTransientForItsOwnerCentredOnItAndFixedInSize) {
    ASSERT_NO_FATAL_FAILURE(startProbe({"--dialog"}));
    const std::optional<XWindowId> dialog = display->waitForWindow(probe::kDialogTitle, kTimeout);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(display->transientFor(*dialog), mainWindow);
    EXPECT_TRUE(display->hasFixedSize(*dialog));

    const WindowGeometry owner = display->geometry(mainWindow);
    const WindowGeometry box = display->geometry(*dialog);
    EXPECT_EQ(box.width, probe::kDialogWidth);
    EXPECT_EQ(box.height, probe::kDialogHeight);
    EXPECT_EQ(box.x, owner.x + (owner.width - box.width) / 2);
    EXPECT_EQ(box.y, owner.y + (owner.height - box.height) / 2);
    EXPECT_TRUE(showsEverywhere(*dialog, probe::kDialogWidth, probe::kDialogHeight, probe::kDialogColour));

    // Closing the dialog takes only the dialog away.
    display->sendDeleteWindow(*dialog);
    EXPECT_TRUE(waitUntil([&] { return !display->isMapped(*dialog); }, kTimeout));
    EXPECT_FALSE(probeProcess->wait(0.2)) << "the probe ended when only its dialog was closed";
    EXPECT_TRUE(display->isMapped(mainWindow));
    expectCleanExitAfterClose();
}

// Each close of a dialog is followed at once by its destruction. Nothing the probe sends
// may still be on its way to the window then: the server would refuse it (BadWindow), and
// before the host took such refusals in its stride that ended the probe.
TEST_F(SdlHostWindowTest, DialogsClosedOneAfterAnotherLeaveNothingAddressedToThem) {
    ASSERT_NO_FATAL_FAILURE(startProbe({"--dialog-again"}));
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("dialog " + std::to_string(round + 1));
        const std::optional<XWindowId> dialog = display->waitForWindow(probe::kDialogTitle, kTimeout);
        ASSERT_TRUE(dialog) << probeErrors();
        display->sendDeleteWindow(*dialog);
        ASSERT_TRUE(waitUntil([&] { return !display->isMapped(*dialog); }, kTimeout));
    }
    ASSERT_NO_FATAL_FAILURE(expectCleanExitAfterClose());
    EXPECT_EQ(probeErrors(), "");
}

// A program that pastes and closes at once leaves the clipboard's holder answering a window
// that is gone. That costs the holder nothing but a line on standard error.
TEST_F(SdlHostWindowTest, AClipboardRequestFromAWindowThatIsGoneIsSurvived) {
    ASSERT_NO_FATAL_FAILURE(startProbe({"--clipboard", "kept"}));
    ASSERT_TRUE(waitUntil([&] { return display->clipboardHasOwner(); }, kTimeout));
    display->requestClipboardIntoAWindowThatCloses();
    EXPECT_TRUE(waitUntil([&] { return probeErrors().find("which is gone") != std::string::npos; }, kTimeout))
        << "the probe did not answer the request; stderr: " << probeErrors();
    EXPECT_FALSE(probeProcess->wait(0.2)) << "the probe ended: " << probeErrors();
    expectCleanExitAfterClose();
}

// What the program offers as the primary selection is what another program's middle
// button pastes.
TEST_F(SdlHostWindowTest, ThePrimarySelectionOfferedIsWhatAnotherProgramPastes) {
    ASSERT_NO_FATAL_FAILURE(startProbe({"--primary", "gr\xC3\xBC\xC3\x9F dich"}));
    ASSERT_TRUE(waitUntil([&] { return display->selectionHasOwner("PRIMARY"); }, kTimeout)) << probeErrors();
    EXPECT_EQ(display->selectionText("PRIMARY", kTimeout), std::optional<std::string>("gr\xC3\xBC\xC3\x9F dich"));
    EXPECT_FALSE(display->selectionHasOwner("CLIPBOARD")) << "the clipboard is not touched";
    expectCleanExitAfterClose();
}

}  // namespace
