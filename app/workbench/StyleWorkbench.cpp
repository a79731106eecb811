#include "StyleWorkbench.h"

#include <system_error>
#include <utility>

#include "Unit1.h"
#include "plat/controls/TNoticeStrip.h"
#include "plat/runtime/TApplication.h"

namespace showcase {

namespace {
// Said after a refusal when an earlier version of the text is still worn.
std::string lookKept(const plat::TStyleBook& book) {
    return book.IsEmpty() ? std::string() : "; the last look that read stays";
}
}  // namespace

StyleWorkbench::StyleWorkbench(std::vector<StyleFile> files) : files_(std::move(files)), problems_(files_.size()) {}

// The watch goes first: nothing is told of a save once the workbench is going. The books
// and the strip belong to the window.
StyleWorkbench::~StyleWorkbench() { watch_.reset(); }

void StyleWorkbench::Attach(TForm1& form, bool followSaves) {
    form_ = &form;
    for (const StyleFile& file : files_) {
        auto* book = new plat::TStyleBook(&form);
        book->SetTitleName(fileNameOf(file.path));
        books_.push_back(book);
    }
    strip_ = new plat::TNoticeStrip(&form);
    // After the status bar among the window's children: aligned to the bottom, it stands
    // just above that bar.
    strip_->SetParent(&form);
    // The texts as read at start build the books; later ones come from disk.
    for (std::size_t i = 0; i < files_.size(); ++i) take(i, std::exchange(files_[i].text, {}));
    if (followSaves) follow();
    if (!books_.empty()) wear(*books_.front());
    showNotices();
}

void StyleWorkbench::follow() {
    try {
        watch_ = std::make_unique<plat::FileWatch>(*plat::Application,
                                                   [this](std::size_t file, plat::FileWatch::Change change) {
                                                       fileChanged(file, change);
                                                   });
        for (const StyleFile& file : files_) {
            try {
                watch_->add(file.path);
            } catch (const std::system_error& e) {
                watchTrouble_.push_back(fileNameOf(file.path) + ": its saves are not followed: " + e.what());
            }
        }
    } catch (const std::system_error& e) {
        watchTrouble_.push_back(std::string("Saves are not followed: ") + e.what());
    }
}

// As the switcher would: the button checked goes out (its handler ignores that), then the
// book is put in force.
void StyleWorkbench::wear(plat::TStyleBook& book) {
    for (plat::TRadioButton* button : {form_->RadioButton10, form_->RadioButton4, form_->RadioButton5,
                                       form_->RadioButton6, form_->RadioButton7, form_->RadioButton8,
                                       form_->RadioButton9})
        if (button && button->IsChecked()) button->SetIsChecked(false);
    form_->SetStyleBook(&book);
}

void StyleWorkbench::reread(std::size_t file) {
    const StyleFileRead read = readStyleFile(files_[file].path);
    if (read.ok) return take(file, read.text);
    problems_[file] = {fileNameOf(files_[file].path) + ": cannot be read: " + read.error + lookKept(*books_[file])};
}

void StyleWorkbench::take(std::size_t file, const std::string& text) {
    const std::string name = fileNameOf(files_[file].path);
    std::vector<std::string>& problems = problems_[file];
    problems.clear();
    plat::TStyleBook& book = *books_[file];
    if (!book.ReloadStyleText(text)) {
        problems.push_back(name + ": refused: " + book.LastError()->describe() + lookKept(book));
        return;
    }
    for (const plat::LoadFault& skipped : book.Skipped()) problems.push_back(name + ": " + skipped.describe());
}

void StyleWorkbench::fileChanged(std::size_t file, plat::FileWatch::Change change) {
    if (change == plat::FileWatch::Change::Gone) {
        problems_[file] = {fileNameOf(files_[file].path) + ": the file is gone" + lookKept(*books_[file])};
    } else {
        reread(file);
    }
    showNotices();
}

const std::vector<std::string>& StyleWorkbench::Notices() const { return strip_->Notices(); }

void StyleWorkbench::showNotices() {
    std::vector<std::string> lines = watchTrouble_;
    for (const std::vector<std::string>& p : problems_) lines.insert(lines.end(), p.begin(), p.end());
    strip_->SetNotices(std::move(lines));
}

}  // namespace showcase
