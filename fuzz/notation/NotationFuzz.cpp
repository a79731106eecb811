// The reader and the loader on arbitrary bytes: every text is either a tree, which loads
// into components or is refused by the loader with a line, or is refused by the reader
// with a line of the text and a reason. Nothing may crash, hang or leak.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "plat/controls/Registration.h"
#include "plat/core/Loader.h"
#include "plat/core/Notation.h"
#include "plat/core/TElement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (plat::registerControlClasses(), true);
    (void)registered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const long long lines = 1 + std::count(text.begin(), text.end(), '\n');
    auto lineInside = [&](int line) { return line >= 1 && line <= lines; };

    plat::notation::ReadResult result = plat::notation::read(text);
    if (!result) {
        const plat::notation::ReadError& e = result.error();
        if (!lineInside(e.line)) fuzzing::broken("refusal names line " + std::to_string(e.line) + " of " + std::to_string(lines));
        if (e.message.empty()) fuzzing::broken("refusal without a reason");
        return 0;
    }
    if (!lineInside(result.document().root.line)) fuzzing::broken("the tree's root is on no line of the text");

    plat::LoadReport report;
    std::unique_ptr<plat::TElement> root(plat::loadNew(result.document().root, {}, report));
    if (!root) {
        if (report.ok) fuzzing::broken("the loader refused the tree without saying why");
        if (!lineInside(report.error.line))
            fuzzing::broken("the loader's refusal names line " + std::to_string(report.error.line));
        return 0;
    }
    if (!report.ok) fuzzing::broken("a tree was made although the loader refused it: " + report.error.describe());
    for (const plat::LoadFault& skipped : report.skipped)
        if (!lineInside(skipped.line)) fuzzing::broken("a skipped value names line " + std::to_string(skipped.line));
    return 0;
}
