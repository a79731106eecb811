// A random user at the real window: seeded scripts of a few thousand actions through the
// same player and checks as the fuzzed user, so the normal suite covers what the fuzzer
// explores. And the checks themselves, each shown to catch the fault it names.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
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

// What a client of the accessibility bus may ask, at random: any kind, any node, any index,
// offset, number or text.
plat::host::AccessRequest randomRequest(std::mt19937& random) {
    plat::host::AccessRequest r;
    r.kind = static_cast<plat::host::AccessRequestKind>(random() % 10);
    r.node = random() % 60;
    r.index = static_cast<int>(random() % 12) - 2;
    r.offset = static_cast<int>(random() % 24) - 3;
    r.end = static_cast<int>(random() % 24) - 3;
    const double numbers[] = {-50, 0, 30, 99.5, 100, 1e30, std::nan(""), std::numeric_limits<double>::infinity()};
    r.number = numbers[random() % std::size(numbers)];
    r.x = static_cast<float>(random() % 700) - 30;
    r.y = static_cast<float>(random() % 520) - 30;
    const char* texts[] = {"", "a", "Hello", "\xC3\xA9t\xC3\xA9", "&&x", "\xFF\xFE"};
    r.text = texts[random() % std::size(texts)];
    return r;
}

// The user and an assistive client at once: every request is answered, the window keeps
// its rules, and the model stays one tree whose children name their parents.
TEST(RandomUser, AnAssistiveClientBesideTheUserKeepsEveryRule) {
    for (std::uint32_t seed : {5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        fuzzing::UserSession session;
        plat::host::HeadlessHost& host = session.driver().host();
        host.setAccessibilityListening(true);
        std::mt19937 random(seed);
        const std::vector<std::uint8_t> bytes = script(seed, 3000);
        fuzzing::ByteStream stream(bytes);
        for (int steps = 0; !stream.empty() && !plat::Application->Terminated(); ++steps) {
            const std::string action = session.step(stream);
            const plat::host::AccessRequest request = randomRequest(random);
            const std::uint64_t serial = host.requestAccess(session.driver().window(), request);
            plat::Application->ProcessMessages();
            ASSERT_TRUE(host.accessAnswer(serial)) << "step " << steps << ": request " << static_cast<int>(request.kind);
            ASSERT_EQ(session.check(), "") << "step " << steps << ": " << action << ", request "
                                           << static_cast<int>(request.kind) << " on " << request.node;
            const plat::host::WindowId w = session.driver().window();
            std::size_t reached = 0;
            std::vector<plat::host::AccessId> open{host.accessRoot(w)};
            while (!open.empty()) {
                const plat::host::AccessNode* n = host.accessNode(w, open.back());
                open.pop_back();
                ASSERT_NE(n, nullptr) << "step " << steps;
                ++reached;
                for (plat::host::AccessId c : n->children) {
                    ASSERT_NE(host.accessNode(w, c), nullptr) << "step " << steps;
                    EXPECT_EQ(host.accessNode(w, c)->parent, n->id);
                    open.push_back(c);
                }
            }
            ASSERT_EQ(reached, host.accessNodeCount(w)) << "step " << steps;
        }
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
