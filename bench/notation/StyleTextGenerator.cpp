/*
 * Builds a large, repeatable text of nested style objects for timing the notation reader.
 * generateStyleText opens one outer layout, writes a picture as a hex block, then adds numbered
 * style objects until the target size is reached, and closes the layout. The helpers all write
 * through one Writer, which appends straight to the result, so the length of that string also
 * serves as the loop's progress. Each helper closes every object it opens, at the depth where it
 * opened it, which keeps the nesting balanced.
 */
#include "StyleTextGenerator.h"

#include <cstdint>
#include <cstdio>
#include <random>

namespace bench {

namespace {

class Writer {
public:
    // Keeps a reference, so the string must outlive the Writer.
    explicit Writer(std::string& out) : out_(out) {}

    void line(int depth, const std::string& text) {
        // Two spaces per level. The depth must not be negative, as the cast would turn it into a
        // huge count.
        out_.append(static_cast<std::size_t>(depth) * 2, ' ');
        out_ += text;
        out_ += '\n';
    }

    void number(int depth, const char* name, double value) {
        // Room for the name, " = ", the whole digits and 18 decimals, as in "Height =
        // 22.000000000000000000"; snprintf would cut off anything longer.
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, "%s = %.18f", name, value);
        line(depth, buffer);
    }

    // Needs at least one byte, since the closing brace is written together with the last one.
    void hexBlock(int depth, const char* name, const std::vector<std::uint8_t>& bytes) {
        line(depth, std::string(name) + " = {");
        static constexpr char kDigits[] = "0123456789ABCDEF";
        std::string row;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            row += kDigits[bytes[i] >> 4];
            row += kDigits[bytes[i] & 15];
            // A row holds 64 digits, which is 32 bytes. The 88 bytes of a path give rows of 32, 32
            // and 24 bytes, the last ending in the brace.
            if (row.size() == 64 || i + 1 == bytes.size()) {
                if (i + 1 == bytes.size()) row += '}';
                line(depth + 1, row);
                row.clear();
            }
        }
    }

private:
    std::string& out_;
};

std::vector<std::uint8_t> pathPayload(std::mt19937& random) {
    const std::uint32_t count = 7;
    std::vector<std::uint8_t> bytes;
    const auto put32 = [&](std::uint32_t v) {
        // Lowest byte first, whatever the machine's own order: the count 7 becomes 07 00 00 00.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    put32(count);
    // The count written above must match the records that follow: 4 bytes, then 7 records of 12,
    // make 88.
    const std::uint32_t kinds[count] = {0, 1, 2, 2, 2, 1, 3};
    for (std::uint32_t kind : kinds) {
        put32(kind);
        put32(random());
        put32(random());
    }
    return bytes;
}

void writeAnimation(Writer& w, int depth, int index) {
    w.line(depth, "object TColorAnimation");
    w.number(depth + 1, "Duration", 0.200000002980232200);
    w.line(depth + 1, "PropertyName = 'Fill.Color'");
    // Odd and even objects alternate between a named and a numeric colour, so the reader meets
    // both forms.
    w.line(depth + 1, index % 2 ? "StartValue = claNull" : "StartValue = x00FFFFFF");
    w.line(depth + 1, "StopValue = x700AA1F5");
    w.line(depth + 1, "Trigger = 'IsMouseOver=true;IsPressed=false'");
    w.line(depth + 1, "TriggerInverse = 'IsMouseOver=false'");
    w.line(depth, "end");
}

void writeBackground(Writer& w, int depth, int index) {
    w.line(depth, "object TRectangle");
    w.line(depth + 1, "StyleName = 'background'");
    w.line(depth + 1, "Align = alContents");
    w.line(depth + 1, "Fill.Kind = bkGradient");
    w.line(depth + 1, "Fill.Gradient.Points = <");
    const char* colours[] = {"xFF008DE5", "xFF006BBB", "xFF0067B3"};
    for (int i = 0; i < 3; ++i) {
        w.line(depth + 2, "item");
        w.line(depth + 3, std::string("Color = ") + colours[i]);
        w.number(depth + 3, "Offset", i * 0.5);
        // The last item's end also carries the bracket that closes the collection opened by
        // "Points = <".
        w.line(depth + 2, i == 2 ? "end>" : "end");
    }
    w.line(depth + 1, "Sides = [sdTop, sdLeft, sdBottom, sdRight]");
    w.line(depth + 1, "Stroke.Color = claNull");
    // Grows with the index, so the backgrounds are not identical copies.
    w.number(depth + 1, "Width", 50.0 + index);
    w.number(depth + 1, "Height", 22.0);
    w.number(depth + 1, "XRadius", 3.0);
    w.number(depth + 1, "YRadius", 3.0);
    writeAnimation(w, depth + 1, index);
    w.line(depth + 1, "object TInnerGlowEffect");
    w.number(depth + 2, "Softness", 0.400000005960464500);
    w.line(depth + 2, "GlowColor = claBlack");
    w.number(depth + 2, "Opacity", 0.899999976158142100);
    w.line(depth + 2, "Trigger = 'IsPressed=true'");
    w.line(depth + 1, "end");
    w.line(depth, "end");
}

// Writes at depth 1, so it relies on the caller having the outer layout open. The index goes into
// the name, which keeps the names distinct.
void writeStyleObject(Writer& w, std::mt19937& random, int index) {
    w.line(1, "object TLayout");
    w.line(2, "StyleName = 'generatedstyle" + std::to_string(index) + "'");
    w.number(2, "Position.X", 17.0 * (index % 40));
    w.number(2, "Position.Y", -2.0 - index);
    w.number(2, "Width", 14.000000953674320000);
    w.number(2, "Height", 22.0);
    w.line(2, "TabOrder = " + std::to_string(index));
    writeBackground(w, 2, index);
    w.line(2, "object TPath");
    w.line(3, "StyleName = 'glyph'");
    w.line(3, "Align = alCenter");
    w.hexBlock(3, "Data.Path", pathPayload(random));
    w.line(3, "WrapMode = pwFit");
    w.line(2, "end");
    w.line(2, "object TText");
    w.line(3, "StyleName = 'text'");
    w.line(3, "Align = alClient");
    // Puts a doubled quote and character codes between quoted pieces into one string value.
    w.line(3, "Text = 'It''s'#13#10'generated'");
    w.line(3, "Font.Style = [fsBold]");
    w.number(3, "Font.Size", 12.0);
    w.line(3, "Color = claWhite");
    w.line(3, "Tag = -24");
    w.line(2, "end");
    w.line(1, "end");
}

}  // namespace

std::string generateStyleText(std::size_t targetBytes, std::size_t pictureBytes) {
    std::string out;
    // Spare room beyond the target, because the last object runs past it and the closing line
    // follows.
    out.reserve(targetBytes + 4096);
    Writer w(out);
    // A fixed seed makes equal arguments give equal text. The picture draws from it first, so its
    // size also changes the path bytes that follow.
    std::mt19937 random(12345);

    w.line(0, "object TLayout");
    w.line(1, "Align = alClient");
    w.number(1, "Position.Y", 33.0);
    w.number(1, "Width", 1162.0);
    w.number(1, "Height", 892.0);
    w.line(1, "object TImage");
    w.line(2, "StyleName = 'picture.png'");
    std::vector<std::uint8_t> picture(pictureBytes);
    for (auto& byte : picture) byte = static_cast<std::uint8_t>(random());
    w.hexBlock(2, "Bitmap.PNG", picture);
    w.line(2, "WrapMode = iwTile");
    w.line(1, "end");

    // The size is checked only between objects, so the last one is always whole. If the picture
    // alone reaches the target, no style object is written.
    for (int index = 0; out.size() < targetBytes; ++index) writeStyleObject(w, random, index);
    w.line(0, "end");
    return out;
}

}  // namespace bench
