#pragma once
// Describes a style text rather than drawing: who made it and for which platforms. Its
// StyleName is the style's name, kept in a field of its own so that no lookup finds it.

#include <string>

#include "plat/scene/TControl.h"

namespace plat {

class TStyleDescription : public TControl {
    PLAT_CLASS(TStyleDescription)
public:
    explicit TStyleDescription(TComponent* owner);

    const std::string& DescriptionName() const { return name_; }
    void SetDescriptionName(const std::string& n) { name_ = n; }
    const std::string& Author() const { return author_; }
    void SetAuthor(const std::string& a) { author_ = a; }
    const std::string& AuthorEMail() const { return authorEMail_; }
    void SetAuthorEMail(const std::string& e) { authorEMail_ = e; }
    const std::string& AuthorURL() const { return authorURL_; }
    void SetAuthorURL(const std::string& u) { authorURL_ = u; }
    // Bracketed target names, "[MSWINDOWS][LINUX]"; empty: every platform.
    const std::string& PlatformTarget() const { return platformTarget_; }
    void SetPlatformTarget(const std::string& t) { platformTarget_ = t; }
    bool MobilePlatform() const { return mobilePlatform_; }
    void SetMobilePlatform(bool m) { mobilePlatform_ = m; }
    bool RetinaDisplay() const { return retinaDisplay_; }
    void SetRetinaDisplay(bool r) { retinaDisplay_ = r; }
    const std::string& Version() const { return version_; }
    void SetVersion(const std::string& v) { version_ = v; }

    // The platform this library runs on, as PlatformTarget writes it.
    static constexpr std::string_view kThisPlatform = "[LINUX]";
    // Whether a style with this description may be used here: no targets named, or ours among them.
    bool SuitsThisPlatform() const;

private:
    std::string name_, author_, authorEMail_, authorURL_, platformTarget_, version_;
    bool mobilePlatform_ = false, retinaDisplay_ = false;
};

}  // namespace plat
