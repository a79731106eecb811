#include "embedded_default_style.h"
#include "plat/styles/RegisterStyleClasses.h"
#include "plat/styles/StyleLookup.h"

namespace plat::styles {

const TStyleBook& DefaultStyle() {
    // Kept for the whole run and never destroyed: copies of it may be made until the end.
    static const TStyleBook* book = [] {
        registerStyleClasses();
        auto* b = new TStyleBook(nullptr);
        b->LoadStyleText(embedded_default_style("default"));
        return b;
    }();
    return *book;
}

}  // namespace plat::styles
