/*
 * Carries the descriptive properties of a style and decides from its target text whether the style
 * suits the platform in kThisPlatform.
 */
#include "plat/styles/TStyleDescription.h"

namespace plat {

const ClassInfo& TStyleDescription::StaticClass() {
    using D = TStyleDescription;
    static const ClassInfo info = ClassBuilder<D>("TStyleDescription", &TControl::StaticClass())
                                      .creatable()
                                      // Found before the element's own StyleName, so the name stays out of lookups.
                                      .property<&D::DescriptionName, &D::SetDescriptionName>("StyleName")
                                      .property<&D::Author, &D::SetAuthor>("Author")
                                      .property<&D::AuthorEMail, &D::SetAuthorEMail>("AuthorEMail")
                                      .property<&D::AuthorURL, &D::SetAuthorURL>("AuthorURL")
                                      .property<&D::PlatformTarget, &D::SetPlatformTarget>("PlatformTarget")
                                      .property<&D::MobilePlatform, &D::SetMobilePlatform>("MobilePlatform")
                                      .property<&D::RetinaDisplay, &D::SetRetinaDisplay>("RetinaDisplay")
                                      .property<&D::Version, &D::SetVersion>("Version")
                                      .build();
    return info;
}

TStyleDescription::TStyleDescription(TComponent* owner) : TControl(owner) { SetHitTest(false); }

// The text is raised to upper case and searched for kThisPlatform as a plain substring, without
// splitting it into names. Text that is empty or holds just spaces and tabs names no target and
// suits every platform.
bool TStyleDescription::SuitsThisPlatform() const {
    std::string upper;
    upper.reserve(platformTarget_.size());
    bool namesTargets = false;
    for (char c : platformTarget_) {
        // Raises a to z by hand, independent of the locale; other bytes pass unchanged.
        // kThisPlatform must therefore be free of lower-case ASCII letters to be found.
        upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        if (c != ' ' && c != '\t') namesTargets = true;
    }
    return !namesTargets || upper.find(kThisPlatform) != std::string::npos;
}

}  // namespace plat
