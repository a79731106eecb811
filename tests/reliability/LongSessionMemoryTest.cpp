// Memory over a long session at the real window: once the window has met what a user does
// to it, doing more of the same must not make it hold more. Asserted on the heap's bytes in
// use and on what the kept text layouts report, never on time.

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ShowcaseDriver.h"
#include "UserSession.h"
#include "plat/runtime/TApplication.h"

namespace {

using showcase::testing::ShowcaseDriver;

std::size_t heapInUse() { return mallinfo2().uordblks; }

// An instrumented build's allocator keeps its own books, which the C library's figures miss.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapFiguresMeanSomething = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kHeapFiguresMeanSomething = false;
#else
constexpr bool kHeapFiguresMeanSomething = true;
#endif
#else
constexpr bool kHeapFiguresMeanSomething = true;
#endif

constexpr std::size_t kMiB = std::size_t{1} << 20;

// Plays `steps` actions of a seeded random user at 640 x 480, letting go of what the headless
// host records for tests (presented rectangles, the boxes seen) as a long session must.
void playRandomUser(fuzzing::UserSession& session, std::mt19937& random, int steps) {
    ShowcaseDriver& d = session.driver();
    std::vector<std::uint8_t> bytes(4096);
    while (steps > 0 && !plat::Application->Terminated()) {
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        fuzzing::ByteStream stream(bytes);
        for (; steps > 0 && !stream.empty() && !plat::Application->Terminated(); --steps) {
            session.step(stream);
            d.host().takePresentedRects(d.window());
            d.forgetMessages();
        }
    }
}

TEST(LongSessionMemory, MoreOfARandomUserMakesTheWindowHoldNoMore) {
    if (!kHeapFiguresMeanSomething) GTEST_SKIP() << "the heap's figures are the sanitizer's";
    for (const bool typing : {false, true}) {
        SCOPED_TRACE(typing ? "with typing" : "without typing");
        fuzzing::UserSession session({.typing = typing, .resizing = false});
        std::mt19937 random(7);
        // The first stretch meets every style, zoom and box the window has: what is kept
        // for them is kept from here on.
        playRandomUser(session, random, 12000);
        ASSERT_FALSE(plat::Application->Terminated());
        const std::size_t before = heapInUse();
        playRandomUser(session, random, 24000);
        const std::size_t after = heapInUse();
        EXPECT_LT(after, before + 2 * kMiB) << "in use after the first stretch " << before / 1024 << " KiB, after "
                                            << "twice as much again " << after / 1024 << " KiB";
        EXPECT_EQ(session.check(), "");
    }
}

// A user typing a paragraph into the edit box, key after key: the box and the label show
// every version of the text once, and none of the old ones need to stay kept.
TEST(LongSessionMemory, TypingAParagraphKeepsNoOldVersionsOfIt) {
    if (!kHeapFiguresMeanSomething) GTEST_SKIP() << "the heap's figures are the sanitizer's";
    ShowcaseDriver d;
    d.clickOn(*d.form().Edit1);
    const std::string was = d.form().Edit1->Text();
    const std::string sentence = "the quick brown fox jumps over the lazy dog ";
    std::string typed;
    auto typeKeys = [&](std::size_t keys) {
        for (std::size_t i = 0; i < keys; ++i) {
            const std::string key(1, sentence[typed.size() % sentence.size()]);
            d.type(key);
            typed += key;
            d.host().takePresentedRects(d.window());
        }
    };
    typeKeys(300);
    const std::size_t before = heapInUse();
    typeKeys(600);
    const std::size_t after = heapInUse();
    EXPECT_EQ(d.form().Edit1->Text(), was + typed) << "every key reached the box";
    EXPECT_EQ(d.form().Label1->Text(), was + typed) << "the label echoes the box";
    EXPECT_LT(after, before + 2 * kMiB) << "in use after 300 keys " << before / 1024 << " KiB, after 900 "
                                        << after / 1024 << " KiB";
}

}  // namespace
