#pragma once
// The outermost layout of a style text and the places of its style objects on the
// designer's canvas.

#include <string>
#include <string_view>

#include "Books.h"
#include "Look.h"

namespace stylegen {

class BookFrame {
public:
    explicit BookFrame(double height);
    Writer& writer() { return w_; }
    // The place of the index-th style object: rows of eight across the canvas.
    Place place(std::string_view key, std::size_t index) const;
    BookText finish(std::string fileName);

private:
    Writer w_;
    double height_;
};

std::vector<BookText> shapesBooks();
BookText transparentBook();

}  // namespace stylegen
