#pragma once

#include "ResFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// Compiles the application's resource script once per test process and hands
// the parsed resources to each test. A failure to compile or parse fails every
// test that needs them with windres's message instead of a string of misses.
class CompiledResources : public testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    static const std::vector<ResEntry>& resources() { return *entries_; }
    // The single resource of this type and name; fails the test otherwise.
    static const ResEntry* only(ResType type, const ResId& name);

private:
    static inline std::optional<std::vector<ResEntry>> entries_;
    static inline std::optional<std::string> error_;
};
