#pragma once
// Holds one style text, read once into a tree of style objects that the book keeps. The
// text is an embedded resource named by StyleResource. A text that cannot be read, or
// that describes itself as meant for other platforms, leaves the book empty; LastError()
// says why.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plat/core/Loader.h"
#include "plat/core/TElement.h"

namespace plat {

class TStyleBook;
namespace styles {
class StyleContext;

// A window that takes its looks from a book: told when the book's text changes, so that
// it restyles, and when the book goes, so that it lets go of it.
class IStyleBookFollower {
public:
    virtual void StyleBookChanged(const TStyleBook& book) = 0;
    virtual void StyleBookGone(const TStyleBook& book) = 0;

protected:
    ~IStyleBookFollower() = default;
};
}  // namespace styles

class TStyleBook : public TElement {
    PLAT_CLASS(TStyleBook)
public:
    explicit TStyleBook(TComponent* owner);
    ~TStyleBook() override;

    // The key of the embedded style text (plat::resources). Read when set; set while the
    // book is being loaded (a window's definition), read when the book is first asked for
    // its content or followed, or by ReadPendingBooks(), whichever comes first.
    const std::string& StyleResource() const { return styleResource_; }
    void SetStyleResource(const std::string& key);

    // Reads a style text, replacing what the book held. False when it is refused; the book
    // is then empty.
    bool LoadStyleText(std::string_view text);
    // Reads a new version of the text: when it is refused the book keeps the tree it held
    // (and says nothing to its followers), LastError() says why, and no warning is shown
    // (the caller shows the refusal its own way).
    bool ReloadStyleText(std::string_view text);
    void Clear();

    // The name a window's title gives the book while the book is in force: its text's
    // description's name or, when it has none, `fallback`. Unset (as for every book of a
    // stored window) the title names no book.
    void SetTitleName(std::string fallback) { titleFallback_ = std::move(fallback); }
    std::string TitleName() const;

    // Windows following the book hear of every new text, taken or refused, and of its end.
    void AddFollower(styles::IStyleBookFollower& follower);
    void RemoveFollower(styles::IStyleBookFollower& follower);

    // The outermost object of the text; null when the book is empty.
    const TElement* Root() const {
        readIfPending();
        return root_.get();
    }
    bool IsEmpty() const { return Root() == nullptr; }
    // The style object for a key: first the direct children of the outermost object in
    // text order, then depth first through every child that is not a styled control.
    // Keys compare ignoring ASCII case; the style description never matches.
    TElement* FindStyle(std::string_view key) const;

    // Why the last text was refused; nullopt when it was taken.
    const std::optional<LoadFault>& LastError() const {
        readIfPending();
        return lastError_;
    }
    // Properties of the last text that were not known or whose values were not taken.
    const std::vector<LoadFault>& Skipped() const {
        readIfPending();
        return skipped_;
    }

    // The styling the book belongs to (its window's, given by the window): it is listed
    // there while it holds a tree, and a refusal as meant for other platforms is reported
    // there. A book in no context is listed nowhere and reports only through LastError().
    void SetStyleContext(styles::StyleContext* context);
    styles::StyleContext* StyleContext() const { return context_; }

    // Reads every book whose text is still waiting (see StyleResource). A window needs
    // none of them for its first frame in its own look; reading them after it keeps them
    // off the way to the screen, and a first switch to a book fast.
    static void ReadPendingBooks();
    // How many books wait to be read.
    static std::size_t PendingBookCount();

protected:
    void Loaded() override;

private:
    friend class styles::StyleContext;
    void readResource();
    void readIfPending() const {
        if (pendingRead_) const_cast<TStyleBook*>(this)->readPending();
    }
    void readPending();
    void setPending(bool pending);
    bool takeText(std::string_view text, bool keepOnRefusal);
    void refuse(int line, std::string message);
    void listLoaded(bool listed);
    void clearTree();
    void textChanged() const;

    std::string styleResource_;
    std::string titleFallback_;
    std::unique_ptr<TElement> root_;
    std::optional<LoadFault> lastError_;
    std::vector<LoadFault> skipped_;
    bool loadedKey_ = false;    // the key came while loading
    bool pendingRead_ = false;  // its text waits to be read (among pendingBooks())
    styles::StyleContext* context_ = nullptr;
    std::vector<styles::IStyleBookFollower*> followers_;
};

}  // namespace plat
