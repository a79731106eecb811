#pragma once
// A plain-text picture of a read tree, one node per line with its line number, so a
// corpus file's expected tree can sit beside it and a difference shows where it is.

#include <string>

#include "plat/core/Notation.h"

namespace notation_test {

std::string dumpTree(const plat::notation::ObjectNode& root);

}  // namespace notation_test
