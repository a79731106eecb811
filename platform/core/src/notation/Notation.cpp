/*
 * Turns notation text into a document tree or an error with its line, and answers small queries on
 * the finished nodes. A document owns the arena its tree is stored in, so nodes must not be used
 * after it is gone.
 */
#include "plat/core/Notation.h"

#include "Arena.h"
#include "ReadFailure.h"
#include "TreeBuilder.h"

namespace plat::notation {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

bool Value::isBoolean() const {
    return kind == ValueKind::Identifier && (equalsIgnoringCase(text, "True") || equalsIgnoringCase(text, "False"));
}

// False also for values that are no boolean; isBoolean() tells the two apart.
bool Value::boolean() const {
    return kind == ValueKind::Identifier && equalsIgnoringCase(text, "True");
}

// Names must match in case here; of duplicates the first wins, and null means none.
const Property* ObjectNode::property(std::string_view propertyName) const {
    for (const Property& candidate : properties)
        if (candidate.name == propertyName) return &candidate;
    return nullptr;
}

Document::Document() : arena_(std::make_unique<detail::Arena>()) {}
// A tree takes about twice the bytes of its text.
Document::Document(std::size_t textBytes) : arena_(std::make_unique<detail::Arena>(2 * textBytes)) {}
Document::~Document() = default;
// Moving hands over the arena pointer, so the tree's blocks stay at their addresses.
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

std::string ReadError::describe() const {
    return "line " + std::to_string(line) + ": " + message;
}

ReadResult read(std::string_view text) {
    try {
        return ReadResult(detail::TreeBuilder(text).build());
    } catch (detail::ReadFailure& failure) {
        // Only a ReadFailure becomes a result; other exceptions, such as a failed allocation, pass
        // through to the caller.
        return ReadResult(ReadError{failure.line, std::move(failure.message)});
    }
}

}  // namespace plat::notation
