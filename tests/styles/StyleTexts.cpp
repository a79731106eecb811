/*
 * Builds style texts and loads them into books for the tests. A test writes only the objects it
 * cares about; styleText wraps them in a root layout, and bookFrom reads the result into a new
 * book that the test owns. Texts to be read by resource name go through embed into a map shared by
 * the whole process, from which a registered provider answers. hexBlock turns bytes into the form
 * that binary properties have in such a text, and kButtonStyle is a complete button look for tests
 * that need many kinds of values.
 */
#include "StyleTexts.h"

#include <cstdio>
#include <map>

#include "plat/core/Resources.h"
#include "plat/controls/Registration.h"

namespace styletest {

namespace {
// Created on first use, so a call during static initialisation finds it ready. The transparent
// std::less<> lets find take a string_view without building a string.
std::map<std::string, std::string, std::less<>>& texts() {
    static std::map<std::string, std::string, std::less<>> t;
    return t;
}
// The view points into the stored string. Other insertions do not move it, but embedding the same
// key again replaces the text and ends its validity. An unknown key gives an empty view.
std::string_view provide(std::string_view key) {
    auto it = texts().find(key);
    return it == texts().end() ? std::string_view{} : std::string_view(it->second);
}
}  // namespace

// A key given twice keeps the later text. Entries stay until the process ends, so tests should
// choose keys that do not collide.
void embed(const std::string& key, std::string text) {
    texts()[key] = std::move(text);
    plat::resources::addProvider(&provide);
}

std::unique_ptr<plat::TStyleBook> bookFrom(std::string_view text) {
    // Must come before the text is read: a class name that is not registered makes the book refuse
    // the whole text.
    plat::registerControlClasses();
    auto book = std::make_unique<plat::TStyleBook>(nullptr);
    // The result is dropped on purpose: a refused text still gives a book, and the test reads the
    // reason from LastError().
    book->LoadStyleText(text);
    return book;
}

std::string styleText(std::string_view objects) {
    std::string text = "object TLayout\n  Align = alClient\n  Width = 1162.000000000000000000\n  Height = 724.000000000000000000\n";
    text += objects;
    text += "end\n";
    return text;
}

// Only an object, not a whole text: pass it through styleText before loading. The copy tests
// compare many of these values one by one, so a change here has to be made there too.
const char* const kButtonStyle = R"(  object TLayout
    StyleName = 'buttonstyle'
    Width = 80.000000000000000000
    Height = 22.000000000000000000
    object TRectangle
      StyleName = 'background'
      Align = alContents
      Fill.Kind = bkGradient
      Fill.Gradient.Points = <
        item
          Color = xFF008DE5
          Offset = 0.000000000000000000
        end
        item
          Color = xFF006BBB
          Offset = 0.500000000000000000
        end
        item
          Color = xFF0067B3
          Offset = 1.000000000000000000
        end>
      Stroke.Color = xFF303030
      XRadius = 3.000000000000000000
      YRadius = 3.000000000000000000
      object TRectangle
        StyleName = 'hover'
        Align = alContents
        Opacity = 0.000000000000000000
        Fill.Color = x20FFFFFF
        Stroke.Kind = bkNone
        object TFloatAnimation
          Duration = 0.200000000000000000
          PropertyName = 'Opacity'
          StartValue = 0.000000000000000000
          StopValue = 1.000000000000000000
          Trigger = 'IsMouseOver=true'
          TriggerInverse = 'IsMouseOver=false'
        end
      end
      object TRectangle
        StyleName = 'pressed'
        Align = alContents
        Opacity = 0.000000000000000000
        Fill.Color = x30000000
        Stroke.Kind = bkNone
        object TFloatAnimation
          Duration = 0.100000000000000000
          PropertyName = 'Opacity'
          StartValue = 0.000000000000000000
          StopValue = 1.000000000000000000
          Trigger = 'IsPressed=true'
          TriggerInverse = 'IsPressed=false'
        end
      end
      object TColorAnimation
        Duration = 0.200000000000000000
        PropertyName = 'Stroke.Color'
        StartValue = xFF303030
        StopValue = xFF009DFA
        Trigger = 'IsFocused=true'
        TriggerInverse = 'IsFocused=false'
      end
    end
    object TPath
      StyleName = 'glyph'
      Align = alLeft
      Width = 12.000000000000000000
      Margins.Left = 4.000000000000000000
      WrapMode = pwFit
      Fill.Color = xFFE0E0E0
      Stroke.Kind = bkNone
      Data.Path = {
        0400000000000000000000000000000001000000000020410000000001000000
        0000204100002041030000000000000000000000}
    end
    object TText
      StyleName = 'text'
      Align = alClient
      Color = xFFE0E0E0
      Font.Family = 'DejaVu Sans'
      Font.Size = 11.000000000000000000
      Text = 'Button'
    end
  end
)";

std::string hexBlock(const std::vector<std::uint8_t>& bytes, const std::string& indent) {
    std::string out = "{";
    // Two hex digits and the terminating zero that snprintf writes.
    char digits[3];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Starts a new line before every 32nd byte, the first included. Example: the bytes 0A and
        // FF give "{", a new line with the indent, then "0AFF}"; no bytes give "{}".
        if (i % 32 == 0) out += "\n" + indent;
        std::snprintf(digits, sizeof digits, "%02X", bytes[i]);
        out += digits;
    }
    return out + "}";
}

}  // namespace styletest
