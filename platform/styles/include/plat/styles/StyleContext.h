#pragma once
// The styling an application holds: the books loaded in it, the default style its controls
// fall back to, and where it reports a style text refused as meant for other platforms.
// The application owns one and hands it to each window; a window's books join it, and a
// lookup searches only the context it is given, so nothing of styling is process-wide.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace plat {
class TStyleBook;
}

namespace plat::styles {

class StyleContext {
public:
    // Falls back to the library's own look.
    StyleContext() = default;
    // Falls back to another default style, which must outlive the context.
    explicit StyleContext(const TStyleBook& defaultStyle) : defaultStyle_(&defaultStyle) {}
    StyleContext(const StyleContext&) = delete;
    StyleContext& operator=(const StyleContext&) = delete;
    // The books still in it forget it.
    ~StyleContext();

    const TStyleBook& DefaultStyle() const;
    // The context's books that hold a style tree, the most recently loaded last; the default
    // style is not among them.
    // Books whose text still waits to be read (see TStyleBook::StyleResource) are read first.
    const std::vector<const TStyleBook*>& LoadedBooks() const;

    // Shows the user why a style text meant for other platforms was refused (the application
    // sets a message box). Without one the refusal is only kept in the book's LastError().
    void SetPlatformWarning(std::function<void(const std::string&)> show) { warning_ = std::move(show); }
    void ReportPlatformWarning(const std::string& text) const {
        if (warning_) warning_(text);
    }

    // A context with no books and no report, for a control that is in no window.
    static const StyleContext& Unattached();
    // The running application's context, set by the application while it lives: a book made
    // outside any window reports a refusal there, so the user still hears of it.
    static StyleContext* Running() { return running_; }
    static void SetRunning(StyleContext* context) { running_ = context; }

private:
    friend class plat::TStyleBook;
    // A book joins or leaves; a member is listed while it holds a tree.
    void join(TStyleBook& book);
    void leave(const TStyleBook& book);
    void list(const TStyleBook& book, bool listed);

    const TStyleBook* defaultStyle_ = nullptr;  // null: the library's own
    std::vector<TStyleBook*> members_;
    std::vector<const TStyleBook*> loaded_;
    std::function<void(const std::string&)> warning_;
    // Books may be read on two threads at once; their joining and leaving must not tear the
    // lists. (Walking them while another thread changes them is for the caller to avoid.)
    std::mutex guard_;
    static inline StyleContext* running_ = nullptr;
};

}  // namespace plat::styles
