/*
 * Describes how text looks: the enums give style, alignment and trimming, and the class keeps
 * family, size and style private behind getters, setters and Assign. A new font starts as 12 pixel
 * Inter.
 */
#pragma once
// Font of text objects and text controls. Size in pixels.

#include <functional>
#include <string>

#include "plat/core/ClassBuilder.h"
#include "plat/core/EnumInfo.h"
#include "plat/core/TObject.h"

namespace plat {

enum class TFontStyle : unsigned char { fsBold, fsItalic, fsUnderline, fsStrikeOut };
// Keep these names in the order of the enumerators, and add to both lists together.
PLAT_ENUM_NAMES(TFontStyle, "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut");
using TFontStyles = TSet<TFontStyle>;

enum class TTextAlign : unsigned char { taCenter, taLeading, taTrailing };
PLAT_ENUM_NAMES(TTextAlign, "taCenter", "taLeading", "taTrailing");

enum class TTextTrimming : unsigned char { ttNone, ttCharacter, ttWord };
PLAT_ENUM_NAMES(TTextTrimming, "ttNone", "ttCharacter", "ttWord");

class TFont : public TObject {
    PLAT_CLASS(TFont)
public:
    static constexpr const char* kDefaultFamily = "Inter";
    static constexpr float kDefaultSize = 12;

    const std::string& Family() const { return family_; }
    void SetFamily(const std::string& f);
    float Size() const { return size_; }
    void SetSize(float s);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles s);

    void Assign(const TFont& other);
    // An exact comparison: "inter" does not count as the default.
    bool IsDefaultFamily() const { return family_ == kDefaultFamily; }

    // A single slot, empty at first; setting a second handler replaces the first.
    std::function<void()> OnChange;

private:
    void changed();
    std::string family_ = kDefaultFamily;
    float size_ = kDefaultSize;
    TFontStyles style_;
};

}  // namespace plat
