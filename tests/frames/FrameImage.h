#pragma once
// The test kit's frame pictures, under the names the showcase's tests use.

#include "plat/testkit/FrameImage.h"

namespace showcase::testing {

using plat::testkit::compare;
using plat::testkit::Comparison;
using plat::testkit::Image;
using plat::testkit::readPng;
using plat::testkit::toImage;
using plat::testkit::writePng;

}  // namespace showcase::testing
