#pragma once
// Starts the real application on the headless host through the library's test kit, builds
// TForm1 from its embedded definition, and gives tests the window, its components and real
// input in client coordinates (the controls' area below the menu bar).

#include <string>
#include <vector>

#include "Unit1.h"
#include "plat/testkit/ApplicationDriver.h"

namespace showcase::testing {

class ShowcaseDriver : public plat::testkit::ApplicationDriver {
public:
    explicit ShowcaseDriver(double scale = 1);
    ~ShowcaseDriver() override;

    TForm1& form() const { return *Form1; }
    float menuHeight() const { return static_cast<float>(form().MenuBarHeight()); }

    // What the definition and the style books skipped or refused, one line each.
    std::vector<std::string> diagnostics() const;
};

}  // namespace showcase::testing
