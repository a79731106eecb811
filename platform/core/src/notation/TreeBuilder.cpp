#include "TreeBuilder.h"

#include <string>

#include "Arena.h"
#include "Characters.h"
#include "HexDecoder.h"
#include "ReadFailure.h"
#include "ValueLexer.h"

namespace plat::notation::detail {

namespace {

constexpr int kStep = 2;  // blanks per nesting level
// Each level costs a few stack frames; a text nested this deep is broken, not a style.
constexpr int kDeepestIndent = 1000;

bool isObjectHeader(std::string_view text) {
    return text.starts_with("object") && (text.size() == 6 || isBlank(text[6]));
}

[[noreturn]] void failIndent(const Line& line, int expected) {
    fail(line.number, "bad indentation: expected " + std::to_string(expected) + " blanks, found " +
                          std::to_string(line.indent));
}

[[noreturn]] void failOpenCollection(const Line& collectionLine) {
    fail(collectionLine.number, "collection is not terminated with 'end>'");
}

[[noreturn]] void failOpenBinary(const Line& blockLine) {
    fail(blockLine.number, "binary block is not terminated with '}'");
}

// "object Class" or "object Name: Class".
void readHeader(const Line& line, ObjectNode& node) {
    const std::string_view text = line.text;
    const auto failForm = [&] { fail(line.number, "object line must read 'object Class' or 'object Name: Class'"); };

    std::size_t at = skipBlanks(text, 6);
    std::size_t length = nameLength(text, at);
    if (length == 0) failForm();
    const std::string_view first = text.substr(at, length);
    at = skipBlanks(text, at + length);
    node.line = line.number;
    if (at == text.size()) {
        node.className = first;
        return;
    }
    if (text[at] != ':') failForm();
    at = skipBlanks(text, at + 1);
    length = nameLength(text, at);
    if (length == 0 || skipBlanks(text, at + length) != text.size()) failForm();
    node.name = first;
    node.className = text.substr(at, length);
}

// One line of a binary block; true when it holds the closing "}".
bool readHexLine(std::string_view chunk, int line, HexDecoder& decoder) {
    const bool closes = !chunk.empty() && chunk.back() == '}';
    const std::string_view digits = closes ? chunk.substr(0, chunk.size() - 1) : chunk;
    const std::size_t bad = decoder.feed(digits);
    if (bad != std::string_view::npos) {
        if (digits[bad] == '}') fail(line, "text after the end of the binary block");
        fail(line, quoteChar(digits[bad]) + " is not a hexadecimal digit");
    }
    if (closes && !decoder.even()) fail(line, "binary block has an odd number of hexadecimal digits");
    return closes;
}

// Moves stack[mark...] into the arena and off the stack.
template <typename T>
std::span<const T> takeFrom(std::vector<T>& stack, std::size_t mark, Arena& arena) {
    const std::span<const T> taken = arena.copy(std::span<const T>(stack).subspan(mark));
    stack.resize(mark);
    return taken;
}

}  // namespace

Document TreeBuilder::build() {
    Line line;
    if (!nextLine(line)) fail(1, "text holds no object");
    if (!isObjectHeader(line.text)) {
        if (line.text == "end") fail(line.number, "'end' without an open object");
        fail(line.number, "text before the outermost object: " + quoteText(line.text));
    }
    if (line.indent != 0) failIndent(line, 0);
    readObject(line, document_.root);

    if (nextLine(line)) {
        if (line.text == "end") fail(line.number, "'end' without an open object");
        if (isObjectHeader(line.text)) fail(line.number, "a second outermost object; a text holds exactly one");
        fail(line.number, "text after the outermost object: " + quoteText(line.text));
    }
    return std::move(document_);
}

bool TreeBuilder::nextLine(Line& line) {
    if (!lines_.next(line)) return false;
    if (line.text[0] == '\t') fail(line.number, "bad indentation: a tab where blanks are expected");
    return true;
}

void TreeBuilder::readObject(const Line& header, ObjectNode& node) {
    readHeader(header, node);
    const int own = header.indent;
    const int inner = own + kStep;
    if (inner > kDeepestIndent) fail(header.number, "objects are nested too deeply");
    const std::size_t propertyMark = openProperties_.size();
    const std::size_t childMark = openChildren_.size();

    Line line;
    while (nextLine(line)) {
        if (line.text == "end") {
            if (line.indent != own) failIndent(line, own);
            node.properties = takeFrom(openProperties_, propertyMark, arena_);
            node.children = takeFrom(openChildren_, childMark, arena_);
            return;
        }
        if (line.indent != inner) {
            if (line.indent <= own)
                fail(line.number, "'end' of object " + std::string(node.className) + " (line " +
                                      std::to_string(node.line) + ") expected before this line");
            failIndent(line, inner);
        }
        if (isObjectHeader(line.text)) {
            ObjectNode child;
            readObject(line, child);
            openChildren_.push_back(child);
        } else {
            readProperty(line);
        }
    }
    fail(node.line, "object " + std::string(node.className) + " is not closed: the text ends before its 'end'");
}

void TreeBuilder::readProperty(const Line& line) {
    const std::string_view text = line.text;
    const std::size_t nameEnd = dottedNameLength(text, 0);
    const std::size_t equals = skipBlanks(text, nameEnd);
    if (nameEnd == 0 || equals == text.size() || text[equals] != '=') {
        if (text == "item" || text == "end>") fail(line.number, quoteText(text) + " outside a collection");
        fail(line.number, "line is not an object, a property or 'end': " + quoteText(text));
    }

    // Built aside and pushed when complete: a collection's items push their own
    // properties onto the same stack while this one is being read.
    Property property = blankProperty_;
    property.name = text.substr(0, nameEnd);
    property.line = line.number;

    const std::string_view valueText = text.substr(skipBlanks(text, equals + 1));
    if (valueText.starts_with('{')) {
        readBinary(line, valueText.substr(1), property.value);
    } else if (valueText == "<") {
        readCollection(line, property.value);
    } else if (valueText.starts_with('<')) {
        if (valueText.substr(skipBlanks(valueText, 1)) != ">")
            fail(line.number, "cannot read the value " + quoteText(valueText));
        property.value.kind = ValueKind::Collection;
    } else {
        lexScalarValue(valueText, line.number, arena_, property.value);
    }
    openProperties_.push_back(property);
}

void TreeBuilder::readBinary(const Line& line, std::string_view afterBrace, Value& value) {
    value.kind = ValueKind::Binary;
    blockBytes_.clear();
    HexDecoder decoder(blockBytes_);
    const auto finish = [&] {
        value.bytes = arena_.copy(std::span<const std::uint8_t>(blockBytes_));
    };
    if (readHexLine(afterBrace, line.number, decoder)) return finish();

    const int dataIndent = line.indent + kStep;
    Line data;
    while (nextLine(data)) {
        if (data.indent != dataIndent) {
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
    if (itemIndent + kStep > kDeepestIndent) fail(line.number, "collections are nested too deeply");
    const std::size_t itemMark = openItems_.size();

    Line itemLine;
    while (nextLine(itemLine)) {
        if (itemLine.indent != itemIndent) {
            if (itemLine.indent <= line.indent) failOpenCollection(line);
            failIndent(itemLine, itemIndent);
        }
        if (itemLine.text != "item")
            fail(itemLine.number, "expected 'item' in the collection, found " + quoteText(itemLine.text));
        CollectionItem item;
        item.line = itemLine.number;
        const bool last = readItem(itemLine, line, item);
        openItems_.push_back(item);
        if (last) {
            value.items = takeFrom(openItems_, itemMark, arena_);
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
        if (line.indent <= collectionLine.indent) failOpenCollection(collectionLine);
        if (closes) {
            if (line.indent != own) failIndent(line, own);
            item.properties = takeFrom(openProperties_, propertyMark, arena_);
            return line.text.size() == 4;
        }
        if (line.indent != inner) {
            if (line.indent == own)
                fail(line.number, "'end' of the item from line " + std::to_string(item.line) +
                                      " expected before this line");
            failIndent(line, inner);
        }
        if (isObjectHeader(line.text)) fail(line.number, "an object cannot stand in a collection item");
        readProperty(line);
    }
    failOpenCollection(collectionLine);
}

}  // namespace plat::notation::detail
