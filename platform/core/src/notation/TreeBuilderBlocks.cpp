// The values that span lines: binary blocks and collections.

#include <cstring>
#include <string>

#include "Arena.h"
#include "HexDecoder.h"
#include "LineForms.h"
#include "ReadFailure.h"
#include "TreeBuilder.h"

namespace plat::notation::detail {

namespace {

// Names the line that opened the collection, not the one where the missing end was noticed.
[[noreturn]] void failOpenCollection(const Line& collectionLine) {
    fail(collectionLine.number, "collection is not terminated with 'end>'");
}

[[noreturn]] void failOpenBinary(const Line& blockLine) {
    fail(blockLine.number, "binary block is not terminated with '}'");
}

// One line of a binary block; true when it holds the closing "}".
bool readHexLine(std::string_view chunk, int line, HexDecoder& decoder) {
    // Only a brace in the last position closes the block. In "AB}}" the last one is stripped and
    // the first reaches the decoder as a bad digit, giving the "text after the end" fault below.
    const bool closes = !chunk.empty() && chunk.back() == '}';
    const std::string_view digits = closes ? chunk.substr(0, chunk.size() - 1) : chunk;
    const std::size_t bad = decoder.feed(digits);
    if (bad != std::string_view::npos) {
        if (digits[bad] == '}') fail(line, "text after the end of the binary block");
        fail(line, quoteChar(digits[bad]) + " is not a hexadecimal digit");
    }
    // Parity matters only once the block closes; an odd number of digits on an earlier line is not
    // refused here.
    if (closes && !decoder.even()) fail(line, "binary block has an odd number of hexadecimal digits");
    return closes;
}

}  // namespace

void TreeBuilder::readBinary(const Line& line, std::string_view afterBrace, Value& value) {
    value.kind = ValueKind::Binary;
    // Every digit of the block stands before its first '}': a brace elsewhere in a line
    // is a fault, and a line ending in one closes the block.
    const std::string_view rest = lines_.rest();
    const char* from = afterBrace.data();
    // When no text follows this line, the search must stop at the end of the line's own remainder.
    const char* textEnd = rest.empty() ? afterBrace.data() + afterBrace.size() : rest.data() + rest.size();
    const auto* brace = static_cast<const char*>(std::memchr(from, '}', static_cast<std::size_t>(textEnd - from)));
    // Two digits make a byte, so half the characters before the brace is enough; line breaks and
    // indentation only make the estimate larger. For "{0A0B}" the span is 4 characters, room is 3,
    // two bytes are written and one is given back. The added 1 covers rounding and keeps the
    // request above zero.
    const std::size_t room = static_cast<std::size_t>((brace ? brace : textEnd) - from) / 2 + 1;
    auto* bytes = static_cast<std::uint8_t*>(arena_.allocate(room, 1));
    HexDecoder decoder(bytes);
    const auto finish = [&] {
        // Returns the unused end of the reservation; nothing else in this method allocates from
        // the arena between the two calls.
        arena_.giveBack(bytes, room, decoder.size());
        value.bytes = {bytes, decoder.size()};
    };
    if (readHexLine(afterBrace, line.number, decoder)) return finish();

    const int dataIndent = line.indent + kStep;
    Line data;
    while (nextLine(data)) {
        if (data.indent != dataIndent) {
            // A stray line at or left of the property means the block was never closed, but a
            // misplaced "}" does close it and is reported as bad indentation instead.
            if (data.indent <= line.indent && data.text[0] != '}') failOpenBinary(line);
            failIndent(data, dataIndent);
        }
        if (readHexLine(data.text, data.number, decoder)) return finish();
    }
    failOpenBinary(line);
}

void TreeBuilder::readCollection(const Line& line, Value& value) {
    value.kind = ValueKind::Collection;
    const int itemIndent = line.indent + kStep;
    // Checks two steps at once, because the properties inside an item stand one step deeper than
    // the item itself.
    if (itemIndent + kStep > kDeepestIndent) fail(line.number, "collections are nested too deeply");
    // A property of an item may hold a collection of its own, which pushes onto this same stack
    // above the mark.
    const std::size_t itemMark = openItems_.size();

    Line itemLine;
    while (nextLine(itemLine)) {
        if (itemLine.indent != itemIndent) {
            if (itemLine.indent <= line.indent) failOpenCollection(line);
            failIndent(itemLine, itemIndent);
        }
        // At least one item is required once "<" ends the property line; an empty collection has
        // to be written on one line.
        if (itemLine.text != "item")
            fail(itemLine.number, "expected 'item' in the collection, found " + quoteText(itemLine.text));
        CollectionItem item;
        item.line = itemLine.number;
        // readItem consumes the closing line of the item, and its result says whether that line
        // closed the collection as well.
        const bool last = readItem(itemLine, line, item);
        openItems_.push_back(item);
        if (last) {
            value.items = arena_.takeTail(openItems_, itemMark);
            return;
        }
    }
    failOpenCollection(line);
}

bool TreeBuilder::readItem(const Line& itemLine, const Line& collectionLine, CollectionItem& item) {
    const int own = itemLine.indent;
    const int inner = own + kStep;
    const std::size_t propertyMark = openProperties_.size();

    Line line;
    while (nextLine(line)) {
        const bool closes = line.text == "end" || line.text == "end>";
        // Tested before the closing words, so that the 'end' of an enclosing object is reported as
        // an unterminated collection and not as a badly indented item end.
        if (line.indent <= collectionLine.indent) failOpenCollection(collectionLine);
        if (closes) {
            if (line.indent != own) failIndent(line, own);
            item.properties = arena_.takeTail(openProperties_, propertyMark);
            // Four characters can only be "end>", which ends both item and collection; "end" ends
            // just the item.
            return line.text.size() == 4;
        }
        if (line.indent != inner) {
            // Typically the next "item" coming before this one was ended.
            if (line.indent == own)
                fail(line.number, "'end' of the item from line " + std::to_string(item.line) +
                                      " expected before this line");
            failIndent(line, inner);
        }
        if (isObjectHeader(line.text)) fail(line.number, "an object cannot stand in a collection item");
        // May come back into readCollection for a nested collection, whose items take their own
        // properties off the stack before this property is pushed.
        readProperty(line);
    }
    failOpenCollection(collectionLine);
}

}  // namespace plat::notation::detail
