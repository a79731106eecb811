// A random user at the real window: seeded scripts of a few thousand actions through the
// same player and checks as the fuzzed user, so the normal suite covers what the fuzzer
// explores. And the checks themselves, each shown to catch the fault it names.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "ShowcaseDriver.h"
#include "ShowcaseInvariants.h"
#include "UserSession.h"
#include "plat/runtime/TApplication.h"

namespace {

std::vector<std::uint8_t> script(std::uint32_t seed, std::size_t bytes) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> out(bytes);
    for (auto& b : out) b = static_cast<std::uint8_t>(random());
    return out;
}

TEST(RandomUser, SeededSessionsKeepEveryRuleOfTheWindow) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        fuzzing::UserSession session;
        const std::vector<std::uint8_t> bytes = script(seed, 4000);
        fuzzing::ByteStream stream(bytes);
        int steps = 0;
        for (; !stream.empty() && !plat::Application->Terminated(); ++steps) {
            const std::string action = session.step(stream);
            const std::string broken = session.check();
            ASSERT_EQ(broken, "") << "step " << steps << ": " << action;
        }
        EXPECT_GT(steps, 500);
    }
}

// Each row breaks one rule by hand in a fresh window; the check must name it.
TEST(InvariantCheck, HoldsAtStartAndNamesEachBrokenRule) {
    using showcase::TForm1;
    using showcase::testing::ShowcaseDriver;
    struct Case {
        const char* fault;
        void (*breakIt)(ShowcaseDriver&);
        const char* said;
    };
    const Case cases[] = {
        {"two radio buttons checked",
         [](ShowcaseDriver& d) {
             d.form().RadioButton2->SetGroupName("elsewhere");
             d.form().RadioButton2->SetIsChecked(true);
             d.form().RadioButton2->SetGroupName("Group1");
         },
         "2 radio buttons checked in group Group1"},
        {"a style without its button", [](ShowcaseDriver& d) { d.form().SetStyleBook(d.form().StyleBook3); },
         "\"None\" is checked"},
        {"a progress bar not echoing",
         [](ShowcaseDriver& d) { d.form().ProgressBar1->SetValue(d.form().TrackBar1->Value() + 1); },
         "the progress bar shows"},
        {"a panel zoomed on one axis", [](ShowcaseDriver& d) { d.form().Panel1->Scale()->SetX(1.1f); },
         "the panel's scale"},
        {"a label no handler writes", [](ShowcaseDriver& d) { d.form().Label1->SetText("surprise"); },
         "no handler writes"},
        {"an error reported in a message box", [](ShowcaseDriver&) { plat::Application->ShowMessageBox("boom"); },
         "a message box said \"boom\""},
        {"a frame not drawn after a resize", [](ShowcaseDriver& d) { d.host().resize(d.window(), 1400, 900); },
         "the menu bar is not drawn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        ShowcaseDriver driver;
        ASSERT_EQ(fuzzing::checkShowcase(driver), "");
        c.breakIt(driver);
        const std::string said = fuzzing::checkShowcase(driver);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
}

}  // namespace
