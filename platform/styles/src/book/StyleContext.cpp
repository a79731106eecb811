/*
 * Tracks which style books belong to one styling and which of them hold a tree. Books enter and
 * leave through TStyleBook::SetStyleContext, and style lookup walks the loaded list from its back.
 */
#include "plat/styles/StyleContext.h"

#include <algorithm>

#include "plat/styles/StyleLookup.h"
#include "plat/styles/TStyleBook.h"

namespace plat::styles {

StyleContext::~StyleContext() {
    // Clearing each back pointer directly keeps a book that outlives the context from calling
    // leave() on it.
    const std::vector<TStyleBook*> members = std::move(members_);
    for (TStyleBook* book : members) book->context_ = nullptr;
}

// Without the qualifier this member would call itself.
const TStyleBook& StyleContext::DefaultStyle() const { return defaultStyle_ ? *defaultStyle_ : styles::DefaultStyle(); }

const std::vector<const TStyleBook*>& StyleContext::LoadedBooks() const {
    // Waiting texts are read first, since a book is listed only once it holds a tree.
    TStyleBook::ReadPendingBooks();
    return loaded_;
}

const StyleContext& StyleContext::Unattached() {
    // Nothing can join a context only ever handed out as const: it stays empty.
    static const auto* none = new StyleContext;
    return *none;
}

void StyleContext::join(TStyleBook& book) {
    const std::lock_guard lock(guard_);
    if (std::find(members_.begin(), members_.end(), &book) == members_.end()) members_.push_back(&book);
    if (!book.IsEmpty() && std::find(loaded_.begin(), loaded_.end(), &book) == loaded_.end()) loaded_.push_back(&book);
}

void StyleContext::leave(const TStyleBook& book) {
    const std::lock_guard lock(guard_);
    std::erase(members_, &book);
    std::erase(loaded_, &book);
}

void StyleContext::list(const TStyleBook& book, bool listed) {
    const std::lock_guard lock(guard_);
    // Erasing first moves a relisted book to the end: {A, B} becomes {B, A}, so lookup tries A
    // first.
    std::erase(loaded_, &book);
    if (listed) loaded_.push_back(&book);
}

}  // namespace plat::styles
