// Writes the six style books into a folder:  stylegen <folder>
// Prints each book's lines, objects and bytes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Books.h"

// Returns 2 for wrong usage, 1 for a failed write or an exception, and 0 once each book is
// written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: stylegen <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // The error_code overload does not throw; an unusable folder shows up as the failed write
    // below.
    std::filesystem::create_directories(folder, error);
    try {
        for (const stylegen::BookText& book : stylegen::buildBooks()) {
            const std::filesystem::path file = folder / book.fileName;
            // Binary mode keeps "\n" from being expanded on Windows, so the file matches the byte
            // count printed.
            std::ofstream out(file, std::ios::binary);
            out.write(book.text.data(), static_cast<std::streamsize>(book.text.size()));
            // Also catches a failed open, since writing to an unopened stream leaves it failed.
            if (!out) {
                std::cerr << "stylegen: cannot write " << file << "\n";
                return 1;
            }
            long lines = 0;
            // Counts newline characters, so "a\nb" is one line.
            for (char ch : book.text) lines += ch == '\n';
            std::printf("%-22s %6ld lines %5d objects %8zu bytes\n", book.fileName.c_str(), lines, book.objects,
                        book.text.size());
        }
    } catch (const std::exception& e) {
        std::cerr << "stylegen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
