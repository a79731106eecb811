#pragma once
// The reader of the textual component notation: the stored window definition and every
// style text are read by read() into a tree of objects, properties and values.
//
//   object Panel1: TPanel          an object; the instance name is optional
//     Fill.Color = x700AA1F5       a property: dotted name, "=", one value
//     object TRectangle            a child object, two blanks deeper
//     end
//   end
//
// Lifetime: the tree is made of views and owns nothing itself. Names, identifiers,
// number texts and strings without escapes point into the text passed to read(): the
// caller keeps that text alive and unchanged for as long as the tree is used. The nodes,
// decoded strings, set members and binary payloads live in the Document, which must
// outlive every node, span and view taken from it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace plat::notation {

namespace detail {
class Arena;
class TreeBuilder;
}  // namespace detail

enum class ValueKind : std::uint8_t { Identifier, Integer, Number, String, Set, Binary, Collection };

// Nodes are cheap to copy: a copy is another view of the same storage.
struct Property;

struct CollectionItem {
    std::span<const Property> properties;
    int line = 0;  // the line of its "item"
};

struct Value {
    ValueKind kind = ValueKind::Identifier;
    // Identifier: the name (may be dotted, "Form1.Panel1"); Integer and Number: the
    // characters as written; String: the decoded text; Set: the bracketed text as written.
    std::string_view text;
    std::int64_t integer = 0;                   // Integer
    double number = 0;                          // Number, and Integer converted
    std::span<const std::string_view> members;  // Set, in written order
    std::span<const std::uint8_t> bytes;        // Binary
    std::span<const CollectionItem> items;      // Collection

    // "True" or "False", in any letter case.
    bool isBoolean() const;
    bool boolean() const;  // true for "True"; false for anything else
};

struct Property {
    std::string_view name;  // dotted path, "Fill.Gradient.Points"
    Value value;
    int line = 0;
};

struct ObjectNode {
    std::string_view name;       // empty when the text gives none
    std::string_view className;
    int line = 0;
    std::span<const Property> properties;  // in text order
    std::span<const ObjectNode> children;  // in text order

    // The first property of that exact name, or null.
    const Property* property(std::string_view propertyName) const;
};

// The tree of one text and the storage behind it, allocated in a few large blocks so a
// megabyte of text costs a handful of allocations. Move-only; moving keeps every view
// valid.
class Document {
public:
    Document();
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    ObjectNode root;

private:
    friend class detail::TreeBuilder;
    // Storage sized for the tree of a text of that many bytes.
    explicit Document(std::size_t textBytes);
    std::unique_ptr<detail::Arena> arena_;
};

struct ReadError {
    int line = 0;  // 1-based
    std::string message;
    std::string describe() const;  // "line 12: binary block is not terminated"
};

// Either the document or the error that refused the whole text.
class ReadResult {
public:
    explicit ReadResult(Document document) : outcome_(std::move(document)) {}
    explicit ReadResult(ReadError error) : outcome_(std::move(error)) {}

    bool ok() const { return outcome_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Asking for the side that is not there throws std::bad_variant_access.
    Document& document() { return std::get<Document>(outcome_); }
    const Document& document() const { return std::get<Document>(outcome_); }
    const ReadError& error() const { return std::get<ReadError>(outcome_); }

private:
    std::variant<Document, ReadError> outcome_;
};

// Reads a whole text holding exactly one outermost object. Lines may end in "\n" or
// "\r\n"; blank lines and trailing blanks are ignored; each nesting level is indented by
// two blanks. Any fault refuses the whole text with the line and the reason; nothing is
// thrown but std::bad_alloc.
ReadResult read(std::string_view text);

// Large texts are read into blocks that are kept for the next one once a tree is dropped.
// Once no more such reading is expected (start-up is over) they can go back to the system;
// how many are kept now.
void ReleaseKeptBlocks();
std::size_t KeptBlocks();

}  // namespace plat::notation
