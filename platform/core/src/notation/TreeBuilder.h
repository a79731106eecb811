#pragma once
// Builds the tree of a whole text from its lines: objects, their properties and children,
// binary blocks and collections, with the indentation checked on every line.

#include <cstdint>
#include <string_view>
#include <vector>

#include "LineScanner.h"
#include "plat/core/Notation.h"

namespace plat::notation::detail {

class TreeBuilder {
public:
    explicit TreeBuilder(std::string_view text) : lines_(text), document_(text.size()) {}

    // The document, or a ReadFailure thrown at the first fault.
    Document build();

private:
    bool nextLine(Line& line);
    void readObject(const Line& header, ObjectNode& node);
    void readProperty(const Line& line);
    void readBinary(const Line& line, std::string_view afterBrace, Value& value);
    void readCollection(const Line& line, Value& value);
    bool readItem(const Line& itemLine, const Line& collectionLine, CollectionItem& item);

    LineScanner lines_;
    Document document_;
    Arena& arena_ = *document_.arena_;
    // What the open objects, collections and items have gathered so far, innermost
    // last. Each takes its share into the arena in one piece when it closes; the stacks
    // themselves stop growing after the first few objects.
    std::vector<Property> openProperties_;
    std::vector<ObjectNode> openChildren_;
    std::vector<CollectionItem> openItems_;
    // Each property starts as a copy of this one: a copy is a few vector moves, while a
    // value-initialised one is cleared with a string store that costs more than the rest
    // of a short line.
    Property blankProperty_;
};

}  // namespace plat::notation::detail
