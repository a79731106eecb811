#pragma once
// The showcase window as a style author's workbench: the style texts named on the command
// line become further books of the window, beside its six stored ones; the first is worn
// from the start, as if chosen; each is read again whenever its file is saved, and worn
// anew; and what a text's reader or loader refused, or that its file went, is said in the
// notice strip above the status bar, while the last look that read stays in force.
//
// The switcher keeps its seven buttons. While a further book is worn none of them is
// checked, so choosing any of them (also "None") leaves it; the window's title names the
// book worn (its description's name, or its file's).

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "StyleFile.h"
#include "plat/runtime/FileWatch.h"

namespace plat {
class TNoticeStrip;
class TStyleBook;
}  // namespace plat

namespace showcase {

class TForm1;

class StyleWorkbench {
public:
    explicit StyleWorkbench(std::vector<StyleFile> files);
    ~StyleWorkbench();
    StyleWorkbench(const StyleWorkbench&) = delete;
    StyleWorkbench& operator=(const StyleWorkbench&) = delete;

    // Makes the books in `form` (owned by it, after its stored ones), wears the first and
    // starts following the files (unless told not to). Once, with the window built and not
    // yet drawn.
    void Attach(TForm1& form, bool followSaves = true);
    // What the strip says, one line each.
    const std::vector<std::string>& Notices() const;

    // The books made from the files, in their order; and the strip.
    const std::vector<plat::TStyleBook*>& Books() const { return books_; }
    plat::TNoticeStrip* Strip() const { return strip_; }

private:
    void follow();
    void reread(std::size_t file);
    void take(std::size_t file, const std::string& text);
    void fileChanged(std::size_t file, plat::FileWatch::Change change);
    void wear(plat::TStyleBook& book);
    void showNotices();

    std::vector<StyleFile> files_;
    std::vector<std::vector<std::string>> problems_;  // per file, the lines the strip shows for it
    std::vector<std::string> watchTrouble_;
    TForm1* form_ = nullptr;
    std::vector<plat::TStyleBook*> books_;  // owned by the form
    plat::TNoticeStrip* strip_ = nullptr;   // owned by the form
    std::unique_ptr<plat::FileWatch> watch_;
};

}  // namespace showcase
