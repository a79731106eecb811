/*
 * Builds the form into Form1, which all drivers share, so only one may live at a time; destruction
 * clears it for the next.
 */
#include "ShowcaseDriver.h"

#include <stdexcept>

#include "plat/runtime/Diagnostics.h"

namespace showcase::testing {

ShowcaseDriver::ShowcaseDriver(double scale) : ApplicationDriver(scale) {
    if (Form1) throw std::logic_error("one ShowcaseDriver at a time");
    start(Form1);
}

ShowcaseDriver::~ShowcaseDriver() {
    delete Form1;
    Form1 = nullptr;
}

std::vector<std::string> ShowcaseDriver::diagnostics() const { return plat::CollectDiagnostics(form()); }

}  // namespace showcase::testing
