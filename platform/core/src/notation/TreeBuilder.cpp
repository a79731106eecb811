/*
 * Builds the object tree by recursive descent: build reads the one outermost object, and
 * readObject calls itself for each nested header and hands other lines to readProperty. Finished
 * properties and children wait on stacks shared by all open levels. Each level notes the stack
 * sizes when it opens and moves what lies above those marks into the arena at its 'end'. Faults
 * throw, so the stacks are not restored after one. build moves the document out, so a builder
 * serves for one text.
 */
#include "TreeBuilder.h"

#include <string>

#include "Arena.h"
#include "Characters.h"
#include "LineForms.h"
#include "ReadFailure.h"
#include "ValueLexer.h"

namespace plat::notation::detail {

namespace {

[[noreturn]] void failHeader(const Line& line) {
    fail(line.number, "object line must read 'object Class' or 'object Name: Class'");
}

// "object Class" or "object Name: Class".
void readHeader(const Line& line, ObjectNode& node) {
    const std::string_view text = line.text;

    // Starts after the six letters of "object", which isObjectHeader has already recognised in the
    // callers.
    std::size_t at = skipBlanks(text, 6);
    std::size_t length = nameLength(text, at);
    if (length == 0) failHeader(line);
    const std::string_view first = text.substr(at, length);
    at = skipBlanks(text, at + length);
    node.line = line.number;
    // A single name is the class; only a colon after it turns it into the object's name.
    if (at == text.size()) {
        node.className = first;
        return;
    }
    if (text[at] != ':') failHeader(line);
    at = skipBlanks(text, at + 1);
    length = nameLength(text, at);
    if (length == 0 || skipBlanks(text, at + length) != text.size()) failHeader(line);
    node.name = first;
    node.className = text.substr(at, length);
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
    // Entries below these marks belong to enclosing objects that are still open and must stay
    // untouched.
    const std::size_t propertyMark = openProperties_.size();
    const std::size_t childMark = openChildren_.size();

    Line line;
    while (nextLine(line)) {
        if (line.text == "end") {
            if (line.indent != own) failIndent(line, own);
            node.properties = arena_.takeTail(openProperties_, propertyMark);
            node.children = arena_.takeTail(openChildren_, childMark);
            return;
        }
        if (line.indent != inner) {
            // A line this far left cannot belong to this object, so the missing 'end' is reported
            // rather than the indentation.
            if (line.indent <= own)
                fail(line.number, "'end' of object " + std::string(node.className) + " (line " +
                                      std::to_string(node.line) + ") expected before this line");
            failIndent(line, inner);
        }
        if (isObjectHeader(line.text)) {
            // The child is pushed only once it is closed, because its own children use the same
            // stack meanwhile. If A holds A1 and is followed by B, the stack goes [A1], [], [A],
            // [A, B], so the parent's children end up side by side and in order.
            ObjectNode child;
            readObject(line, child);
            openChildren_.push_back(child);
        } else {
            readProperty(line);
        }
    }
    // Reported at the object's header line, since the text has run out.
    fail(node.line, "object " + std::string(node.className) + " is not closed: the text ends before its 'end'");
}

void TreeBuilder::readProperty(const Line& line) {
    const std::string_view text = line.text;
    const std::size_t nameEnd = dottedNameLength(text, 0);
    const std::size_t equals = skipBlanks(text, nameEnd);
    // The size test must come before text[equals], which would otherwise read past the end of a
    // line holding just a name.
    if (nameEnd == 0 || equals == text.size() || text[equals] != '=') {
        if (text == "item" || text == "end>") fail(line.number, quoteText(text) + " outside a collection");
        fail(line.number, "line is not an object, a property or 'end': " + quoteText(text));
    }

    const std::string_view valueText = text.substr(skipBlanks(text, equals + 1));
    // A one-line value is read in its place on the stack.
    if (!valueText.empty() && valueText[0] != '{' && valueText[0] != '<') {
        // The reference stays valid because lexScalarValue is given the arena and the value but
        // not this stack, so nothing can make the vector grow while it is in use.
        Property& property = openProperties_.emplace_back(blankProperty_);
        property.name = text.substr(0, nameEnd);
        property.line = line.number;
        lexScalarValue(valueText, line.number, arena_, property.value);
        return;
    }

    // Built aside and pushed when complete: a collection's items push their own
    // properties onto the same stack while this one is being read.
    Property property = blankProperty_;
    property.name = text.substr(0, nameEnd);
    property.line = line.number;

    if (valueText.starts_with('{')) {
        readBinary(line, valueText.substr(1), property.value);
    } else if (valueText == "<") {
        readCollection(line, property.value);
    } else if (valueText.starts_with('<')) {
        // Blanks may stand between the brackets, so "< >" is an empty collection too; anything
        // else after "<" on the same line is refused.
        if (valueText.substr(skipBlanks(valueText, 1)) != ">")
            fail(line.number, "cannot read the value " + quoteText(valueText));
        property.value.kind = ValueKind::Collection;
    } else {
        // Only an empty value gets here, and lexScalarValue reports it as a property without a
        // value.
        lexScalarValue(valueText, line.number, arena_, property.value);
    }
    openProperties_.push_back(property);
}

}  // namespace plat::notation::detail
