// A style text as the whole window's book: any text that reads must draw every control of
// the showcase, in each of its states, without failing; the window then goes back to its
// own look unharmed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "ShowcaseDriver.h"
#include "ShowcaseInvariants.h"
#include "plat/runtime/TApplication.h"

namespace {

void collect(plat::TElement& e, std::vector<plat::TControl*>& out) {
    if (auto* c = dynamic_cast<plat::TControl*>(&e)) out.push_back(c);
    for (plat::TElement* child : e.Children())
        if (!dynamic_cast<plat::TStyleBook*>(child)) collect(*child, out);
}

void paint(showcase::testing::ShowcaseDriver& driver) {
    driver.host().advance(0.05);
    plat::Application->ProcessMessages();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static showcase::testing::ShowcaseDriver* driver = new showcase::testing::ShowcaseDriver();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    showcase::TForm1& form = driver->form();
    // Every input starts from a clean record: what the last one showed is not this one's.
    driver->forgetMessages();

    auto book = std::make_unique<plat::TStyleBook>(nullptr);
    if (!book->LoadStyleText(text)) {
        if (!book->LastError()) fuzzing::broken("a refused style text without a reason");
        // A style for another platform is refused with a box that says why; nothing else is.
        for (const std::string& m : driver->messages())
            if (m != book->LastError()->message) fuzzing::broken("a refused style text said \"" + m + "\"");
        driver->forgetMessages();
        return 0;
    }
    form.SetStyleBook(book.get());
    paint(*driver);

    std::vector<plat::TControl*> controls;
    collect(form, controls);
    for (plat::TControl* c : controls) {
        if (c == &form) continue;
        c->SetIsMouseOver(true);
        paint(*driver);
        c->SetIsPressedState(true);
        paint(*driver);
        c->SetIsFocused(true);
        paint(*driver);
        c->SetIsPressedState(false);
        c->SetIsMouseOver(false);
        c->SetIsFocused(false);
    }
    paint(*driver);
    form.SetStyleBook(nullptr);
    book.reset();
    paint(*driver);
    if (std::string wrong = fuzzing::checkShowcase(*driver); !wrong.empty()) fuzzing::broken(wrong);
    return 0;
}
