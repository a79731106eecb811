#include "plat/styles/TStyleBook.h"

#include <algorithm>
#include <mutex>

#include "plat/core/Notation.h"
#include "plat/core/ObjectRegion.h"
#include "plat/core/Resources.h"
#include "plat/styles/IStyledControl.h"
#include "plat/styles/RegisterStyleClasses.h"
#include "plat/styles/StyleContext.h"
#include "plat/styles/TStyleDescription.h"

namespace plat {

namespace {

// Books loaded from a definition whose text waits to be read, with their guard (books are
// made on more than one thread in tests).
std::vector<TStyleBook*>& pendingBooks() {
    static auto* books = new std::vector<TStyleBook*>;
    return *books;
}

std::mutex& pendingBooksGuard() {
    static auto* guard = new std::mutex;
    return *guard;
}

bool matchesKey(const TElement& e, std::string_view key) {
    return equalsIgnoringAsciiCase(e.StyleName(), key) && !e.InheritsFrom(TStyleDescription::StaticClass());
}

bool isStyledControl(const TElement& e) { return dynamic_cast<const styles::IStyledControl*>(&e) != nullptr; }

// Depth first below `parent`, not entering controls that wear styles of their own.
TElement* findBelow(const TElement& parent, std::string_view key) {
    for (TElement* child : parent.Children()) {
        if (matchesKey(*child, key)) return child;
        if (isStyledControl(*child)) continue;
        if (TElement* found = findBelow(*child, key)) return found;
    }
    return nullptr;
}

}  // namespace

const ClassInfo& TStyleBook::StaticClass() {
    static const ClassInfo info = ClassBuilder<TStyleBook>("TStyleBook", &TElement::StaticClass())
                                      .creatable()
                                      .property<&TStyleBook::StyleResource, &TStyleBook::SetStyleResource>("StyleResource")
                                      .build();
    return info;
}

TStyleBook::TStyleBook(TComponent* owner) : TElement(owner) {}

TStyleBook::~TStyleBook() {
    setPending(false);
    SetStyleContext(nullptr);
    // Out of the list first: a follower letting go calls back to be removed.
    const std::vector<styles::IStyleBookFollower*> followers = std::move(followers_);
    followers_.clear();
    for (styles::IStyleBookFollower* f : followers) f->StyleBookGone(*this);
}

void TStyleBook::AddFollower(styles::IStyleBookFollower& follower) {
    // Read before it follows: a text read later would restyle its window at any moment.
    readIfPending();
    if (std::find(followers_.begin(), followers_.end(), &follower) == followers_.end()) followers_.push_back(&follower);
}

void TStyleBook::RemoveFollower(styles::IStyleBookFollower& follower) {
    followers_.erase(std::remove(followers_.begin(), followers_.end(), &follower), followers_.end());
}

void TStyleBook::textChanged() const {
    const std::vector<styles::IStyleBookFollower*> followers = followers_;
    for (styles::IStyleBookFollower* f : followers) f->StyleBookChanged(*this);
}

void TStyleBook::SetStyleContext(styles::StyleContext* context) {
    if (context == context_) return;
    if (context_) context_->leave(*this);
    context_ = context;
    if (context_) context_->join(*this);
}

void TStyleBook::ReadPendingBooks() {
    std::vector<TStyleBook*> books;
    {
        const std::lock_guard lock(pendingBooksGuard());
        books = pendingBooks();
    }
    for (TStyleBook* book : books) book->readIfPending();
}

std::size_t TStyleBook::PendingBookCount() {
    const std::lock_guard lock(pendingBooksGuard());
    return pendingBooks().size();
}

void TStyleBook::setPending(bool pending) {
    if (pending == pendingRead_) return;
    pendingRead_ = pending;
    const std::lock_guard lock(pendingBooksGuard());
    auto& books = pendingBooks();
    if (pending) books.push_back(this);
    else books.erase(std::remove(books.begin(), books.end(), this), books.end());
}

void TStyleBook::readPending() {
    setPending(false);
    readResource();
}

void TStyleBook::SetStyleResource(const std::string& key) {
    if (key == styleResource_) return;
    styleResource_ = key;
    if (IsLoading()) {
        loadedKey_ = true;
        return;
    }
    setPending(false);
    readResource();
}

void TStyleBook::Loaded() {
    TElement::Loaded();
    if (!loadedKey_) return;
    loadedKey_ = false;
    setPending(true);
}

void TStyleBook::readResource() {
    if (styleResource_.empty()) return Clear();
    const std::string_view text = resources::find(styleResource_);
    if (text.empty()) {
        refuse(0, "no style text is embedded under the key '" + styleResource_ + "'");
        return textChanged();
    }
    LoadStyleText(text);
}

bool TStyleBook::LoadStyleText(std::string_view text) { return takeText(text, false); }

bool TStyleBook::ReloadStyleText(std::string_view text) { return takeText(text, true); }

bool TStyleBook::takeText(std::string_view text, bool keepOnRefusal) {
    // Taken or refused, the book's content is new (unless a refusal keeps the old):
    // whoever follows it looks again.
    struct Tell {
        const TStyleBook& book;
        bool tell = true;
        ~Tell() {
            if (tell) book.textChanged();
        }
    } tell{*this};
    // A text given replaces the one that waited; one that may be refused keeps the old,
    // so that is read first.
    if (keepOnRefusal) readIfPending();
    setPending(false);
    const auto refused = [&](int line, std::string message) {
        if (keepOnRefusal) {
            tell.tell = false;
            lastError_ = LoadFault{line, std::move(message)};
        } else {
            refuse(line, std::move(message));
        }
        return false;
    };
    if (!keepOnRefusal) clearTree();
    // Style texts are made of the style classes; make sure the registry knows them.
    registerStyleClasses();
    notation::ReadResult read = notation::read(text);
    if (!read) return refused(read.error().line, read.error().message);
    const notation::ObjectNode& node = read.document().root;
    LoadReport report;
    std::unique_ptr<TElement> root;
    {
        // The book's objects are made at once and mostly go together.
        const ObjectRegionScope region;
        root.reset(loadNew(node, LoadOptions{}, report));
    }
    if (!root) return refused(report.error.line, report.error.message);
    // A style made for other platforms is refused as a whole.
    const auto& children = root->Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The registry knows every object's class; asking it spares a dynamic_cast per object.
        if (!children[i]->InheritsFrom(TStyleDescription::StaticClass())) continue;
        const auto* description = static_cast<const TStyleDescription*>(children[i]);
        if (description->SuitsThisPlatform()) continue;
        const int line = i < node.children.size() ? node.children[i].line : node.line;
        const std::string& name = description->DescriptionName();
        std::string warning = "The style ";
        if (!name.empty()) warning += "\"" + name + "\" ";
        warning += "is not available for the current platform: it is meant for " + description->PlatformTarget() +
                   ", and this platform is " + std::string(TStyleDescription::kThisPlatform) + ".";
        refused(line, warning);
        if (!keepOnRefusal)
            if (styles::StyleContext* to = context_ ? context_ : styles::StyleContext::Running())
                to->ReportPlatformWarning(warning);
        return false;
    }
    clearTree();
    root_ = std::move(root);
    skipped_ = std::move(report.skipped);
    listLoaded(true);
    return true;
}

std::string TStyleBook::TitleName() const {
    if (titleFallback_.empty()) return {};
    readIfPending();
    if (root_)
        for (const TElement* child : root_->Children())
            if (child->InheritsFrom(TStyleDescription::StaticClass()))
                if (const std::string& name = static_cast<const TStyleDescription*>(child)->DescriptionName(); !name.empty())
                    return name;
    return titleFallback_;
}

void TStyleBook::Clear() {
    setPending(false);
    clearTree();
    textChanged();
}

void TStyleBook::clearTree() {
    listLoaded(false);
    root_.reset();
    lastError_.reset();
    skipped_.clear();
}

void TStyleBook::refuse(int line, std::string message) {
    clearTree();
    lastError_ = LoadFault{line, std::move(message)};
}

void TStyleBook::listLoaded(bool listed) {
    if (context_) context_->list(*this, listed);
}

TElement* TStyleBook::FindStyle(std::string_view key) const {
    readIfPending();
    if (!root_ || key.empty()) return nullptr;
    // First the style objects themselves, in text order.
    for (TElement* child : root_->Children())
        if (matchesKey(*child, key)) return child;
    // Then their parts, depth first.
    for (TElement* child : root_->Children()) {
        if (isStyledControl(*child)) continue;
        if (TElement* found = findBelow(*child, key)) return found;
    }
    return nullptr;
}

}  // namespace plat
