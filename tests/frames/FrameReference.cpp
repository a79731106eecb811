/*
 * Reports the test kit's verdict as a non-fatal failure, so a test comparing several frames
 * carries on after a mismatch.
 */
#include "FrameReference.h"

#include <gtest/gtest.h>

#include "plat/testkit/ReferenceCheck.h"

namespace showcase::testing {

void expectMatchesReference(const Image& actual, const std::string& name) {
    const plat::testkit::ReferenceCheck check = plat::testkit::checkReference(actual, std::string(REFERENCE_DIR) + "/" + name);
    EXPECT_TRUE(check.ok) << check.message;
}

}  // namespace showcase::testing
