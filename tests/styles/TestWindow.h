#pragma once
// The library's bare headless window (the test kit's) as a test fixture.

#include <gtest/gtest.h>

#include "plat/testkit/HeadlessWindow.h"

namespace styletest {

class TestWindow : public testing::Test, protected plat::testkit::HeadlessWindow {};

}  // namespace styletest
