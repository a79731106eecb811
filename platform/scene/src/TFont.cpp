/*
 * Publishes Family, Size and Style and calls OnChange only when a value really differs, so setting
 * the same value again stays silent.
 */
#include "plat/scene/TFont.h"

namespace plat {

const ClassInfo& TFont::StaticClass() {
    static const ClassInfo info = ClassBuilder<TFont>("TFont", nullptr)
                                      .property<&TFont::Family, &TFont::SetFamily>("Family")
                                      .property<&TFont::Size, &TFont::SetSize>("Size")
                                      .property<&TFont::Style, &TFont::SetStyle>("Style")
                                      .build();
    return info;
}

void TFont::SetFamily(const std::string& f) {
    if (f == family_) return;
    family_ = f;
    changed();
}

void TFont::SetSize(float s) {
    // A size that cannot be drawn keeps the previous one.
    if (s == size_ || !(s > 0) || s > 4096) return;
    // NaN never gets here either, because !(s > 0) is true for it.
    size_ = s;
    changed();
}

void TFont::SetStyle(TFontStyles s) {
    if (s == style_) return;
    style_ = s;
    changed();
}

void TFont::Assign(const TFont& other) {
    if (family_ == other.family_ && size_ == other.size_ && style_ == other.style_) return;
    // Written straight to the fields, not through the setters, so three differences still give one
    // OnChange call.
    family_ = other.family_;
    size_ = other.size_;
    style_ = other.style_;
    changed();
}

void TFont::changed() {
    // Calling an empty std::function throws, hence the test.
    if (OnChange) OnChange();
}

}  // namespace plat
