/*
 * Opens a book's outermost layout on construction, hands out grid places for its style objects,
 * and closes the layout when the finished text is taken.
 */
#include "BookFrame.h"

namespace stylegen {

BookFrame::BookFrame(double height) : height_(height) {
    w_.open("TLayout").align("alClient").num("Position.Y", 33).size(1162, height);
}

// Index 10 in a 724-high book is column 2, row 1: x = 8 + 288 = 296, y = 8 + 708 / 10 = 78.8.
Place BookFrame::place(std::string_view key, std::size_t index) const {
    const double column = static_cast<double>(index % 8);
    const double row = static_cast<double>(index / 8);
    return Place{key, 8 + column * 144, 8 + row * (height_ - 16) / 10};
}

BookText BookFrame::finish(std::string fileName) {
    w_.close();
    BookText out;
    out.fileName = std::move(fileName);
    out.objects = w_.objects();
    out.text = w_.take();
    return out;
}

std::vector<BookText> buildBooks() {
    std::vector<BookText> books = shapesBooks();
    books.push_back(transparentBook());
    return books;
}

}  // namespace stylegen
