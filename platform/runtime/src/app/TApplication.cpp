#include "plat/runtime/TApplication.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/WindowIcons.h"
#include "plat/controls/Registration.h"
#include "plat/graphics/FontSetup.h"
#include "plat/runtime/Diagnostics.h"
#include "plat/runtime/Exception.h"
#include "plat/runtime/FormatSettings.h"
#include "plat/runtime/ReadOnlyPages.h"
#include "plat/core/Notation.h"
#include "plat/core/ObjectRegion.h"
#include "plat/core/Resources.h"
#include "plat/styles/TStyleBook.h"

namespace plat {

namespace {
std::vector<std::function<void()>>& startupHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

// The application object is made before main() and released after it.
std::unique_ptr<TApplication> applicationHolder(new TApplication());
}  // namespace

TApplication* Application = applicationHolder.get();

const ClassInfo& TApplication::StaticClass() {
    static const ClassInfo info = ClassBuilder<TApplication>("TApplication", &TComponent::StaticClass()).build();
    return info;
}

TApplication::TApplication() : TComponent(nullptr) {
    services_.styles = &styles_;
    styles::StyleContext::SetRunning(&styles_);
}

TApplication::~TApplication() {
    styles::StyleContext::SetRunning(nullptr);
    // Windows first, then the window system they live in.
    DestroyComponents();
    services_ = {};
    services_.styles = &styles_;
    host_.reset();
}

void TApplication::UseHost(std::unique_ptr<host::Host> host) {
    host_ = std::move(host);
    services_.host = host_.get();
    services_.animations = &animations_;
    if (host_)
        for (const auto& entry : watched_) host_->watchDescriptor(entry.first);
}

void TApplication::WatchDescriptor(int fd, std::function<void()> readable) {
    watched_[fd] = std::move(readable);
    // A host still opening takes the descriptor when it is handed over.
    if (host_) host_->watchDescriptor(fd);
}

void TApplication::UnwatchDescriptor(int fd) {
    if (!watched_.erase(fd)) return;
    if (host_) host_->unwatchDescriptor(fd);
}

void TApplication::FormDestroyed(TForm& form) {
    std::erase(forms_, &form);
    if (mainForm_ == &form) mainForm_ = nullptr;
}

void TApplication::AddStartupHook(std::function<void()> hook) { startupHooks().push_back(std::move(hook)); }

void TApplication::OpenHostWith(std::function<std::unique_ptr<host::Host>()> open) { openHost_ = std::move(open); }

void TApplication::Initialize() {
    if (host_) {
        // A host given from outside: everything in order, on this thread.
        gfx::loadFontConfiguration();
        services_.icons = loadWindowIcons();
    } else if (!opening_.valid()) {
        startOpeningHost();
    }
    registerControlClasses();
    // A style text meant for other platforms is refused with a word to the user.
    styles_.SetPlatformWarning([this](const std::string& text) { ShowMessageBox(text); });
    if (host_) hostReady();
    if (!hooksRun_) {
        hooksRun_ = true;
        for (auto& hook : startupHooks()) hook();
    }
}

void TApplication::startOpeningHost() {
    // Opening the display keeps a thread waiting for tens of milliseconds, and needs nothing
    // of the windows: they are built, and the main window's first frame drawn, meanwhile.
    // The host is handed over only once it is open, so no object of the library is used by
    // two threads; the library's objects all stay on this thread.
    gfx::settleTextLanguage();
    // The program chooses its window system; one that chose none is told so where it would
    // have been told that its host could not be opened.
    if (!openHost_)
        openHost_ = []() -> std::unique_ptr<host::Host> {
            throw std::logic_error("no host was chosen: give one with UseHost or OpenHostWith before Initialize");
        };
    services_.animations = &animations_;
    if (!opening_.valid()) opening_ = std::async(std::launch::async, openHost_);
    // The font configuration and the window's icons need neither the display nor the
    // library's objects: only fontconfig and the embedded data.
    preparing_ = std::jthread([this] {
        gfx::loadFontConfiguration();
        preparedIcons_ = loadWindowIcons();
    });
}

void TApplication::awaitPrepared() {
    if (!preparing_.joinable()) return;
    preparing_.join();
    services_.icons = std::move(preparedIcons_);
    preparedIcons_.clear();
}

void TApplication::awaitHost() {
    if (!opening_.valid()) return;
    std::unique_ptr<host::Host> opened;
    try {
        opened = opening_.get();
    } catch (const std::exception& e) {
        // Without a window system there is nothing to show and nobody to tell but the
        // terminal; a program that ran on invisibly would only be left to kill.
        // exit() unwinds nothing: the worker is done before the statics it reads go.
        awaitPrepared();
        std::fprintf(stderr, "%s\n", e.what());
        std::exit(1);
    }
    UseHost(std::move(opened));
    hostReady();
}

// The user's decimal symbol is read once, from the host.
void TApplication::hostReady() { InitFormatSettings(host_->decimalSymbol()); }

void TApplication::ResetForTests() {
    Shutdown();
    openHost_ = nullptr;
    pending_.clear();
    formsCreated_ = nullptr;
    terminated_ = false;
    modalDepth_ = 0;
    workedSinceTrim_ = false;
    lastTrim_ = 0;
    heapTrims_ = 0;
}

void TApplication::CreateForms() {
    if (!host_ && !opening_.valid()) Initialize();
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& create : pending) {
        TForm* form = create(this);
        forms_.push_back(form);
        if (!mainForm_) {
            mainForm_ = form;
            form->OnCloseRequested = [this](TForm&) { Terminate(); };
        }
        releaseReadStyleTexts(*form);
    }
    if (formsCreated_) std::exchange(formsCreated_, nullptr)();
}

// A book reads its text once, when the window is built; the megabyte of text linked into
// the program would otherwise stay in memory for nothing. A book that reads again gets
// the same text back from the program's file.
void TApplication::releaseReadStyleTexts(const TForm& form) {
    for (const TComponent* c : form.Components())
        if (const auto* book = dynamic_cast<const TStyleBook*>(c); book && !book->StyleResource().empty())
            ReleaseReadOnlyPages(resources::find(book->StyleResource()));
}

// The window's books wait until its first frame is on the screen (it needs none of them in
// its own look), so reading them stays off the way there; then they are read, before the
// user can switch to one, and their texts let go.
void TApplication::ReadPendingBooks() {
    TStyleBook::ReadPendingBooks();
    for (const TForm* form : forms_) releaseReadStyleTexts(*form);
}

void TApplication::ShowMainForm() {
    // A paint that throws is reported like one in the loop, once there is a window to report it over.
    std::exception_ptr paintFailure;
    if (opening_.valid() && mainForm_) {
        awaitPrepared();  // the fonts, before the first text
        try {
            mainForm_->PaintAhead();
        } catch (const std::exception&) {
            paintFailure = std::current_exception();
        }
    }
    awaitHost();
    awaitPrepared();
    for (TForm* form : forms_) form->OpenWindow(services_);
    if (!mainForm_) return;
#ifdef SHOWCASE_DIAGNOSTICS
    for (const std::string& line : CollectDiagnostics(*mainForm_)) std::fprintf(stderr, "%s\n", line.c_str());
#endif
    mainForm_->Show();
    if (paintFailure) {
        try {
            std::rethrow_exception(paintFailure);
        } catch (const std::exception& e) {
            HandleException(e);
        }
    }
}

// What start-up only needed for a while (the texts read, the parsing on the way) is given
// back once the first frame is on the screen. A later book read takes fresh blocks.
void TApplication::ReleaseStartupMemory() {
    ReadPendingBooks();
    notation::ReleaseKeptBlocks();
    ReleaseKeptObjectBlocks();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void TApplication::Run() {
    try {
        CreateForms();
    } catch (const std::exception& e) {
        const std::string text = ExceptionClassName(e) + ": " + e.what();
        std::fprintf(stderr, "%s\n", text.c_str());
        ShowMessageBox(text);
        awaitPrepared();
        std::exit(1);
    }
    ShowMainForm();
    paintAll();
    ReleaseStartupMemory();
    while (!terminated_)
        if (!HandleMessage()) break;
    Shutdown();
}

void TApplication::Shutdown() {
    // The windows and all they own go while everything they use still exists: after main()
    // returns, static destruction frees what their destructors would still reach.
    DestroyComponents();
    forms_.clear();
    mainForm_ = nullptr;
    awaitPrepared();
    services_ = {};
    services_.styles = &styles_;
    host_.reset();
    // A host still opening is let go of as soon as it is open, or as it is when it could not be.
    if (opening_.valid()) {
        try {
            opening_.get();
        } catch (const std::exception&) {
        }
    }
}

std::optional<double> TApplication::nextTimeout() const {
    if (!animations_.hasRunning()) return std::nullopt;
    return std::max(0.0, animations_.nextDue() - host_->now());
}

// An animation or a paint that throws is reported like a handler that throws, and the loop
// goes on: the animation has left the clock, the damage it was painting is dropped.
void TApplication::tick() {
    try {
        if (animations_.hasRunning()) animations_.tick(host_->now());
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void TApplication::paintAll() {
    // By index: a report may open a box, and a handler may have closed a window.
    for (std::size_t i = 0; i < forms_.size(); ++i) {
        TForm* f = forms_[i];
        try {
            if (f->Visible()) f->PaintPending();
            f->PublishAccessibility();
        } catch (const std::exception& e) {
            HandleException(e);
        }
    }
}

bool TApplication::HandleMessage() {
    awaitHost();
    paintAll();
    host::Event e;
    const std::optional<double> timeout = nextTimeout();
    bool got = false;
    if (!timeout && heapTrimDue()) {
        got = host_->waitEvent(e, 0.0);
        if (!got) trimHeap();
    }
    if (!got) got = host_->waitEvent(e, timeout);
    tick();
    if (got) dispatch(e);
    return got || timeout.has_value();
}

// What a burst of work freed (frames, layouts, copies of a long text) stays with the heap,
// which keeps the window's memory above where it started. It is given back when the loop
// is about to wait with nothing to do, at most every few seconds: trimming walks the heap.
constexpr double kHeapTrimSpacing = 2;

bool TApplication::heapTrimDue() const {
    return workedSinceTrim_ && host_->now() - lastTrim_ >= kHeapTrimSpacing;
}

void TApplication::trimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    ++heapTrims_;
    workedSinceTrim_ = false;
    lastTrim_ = host_->now();
}

void TApplication::ProcessMessages() {
    awaitHost();
    host::Event e;
    while (!terminated_ && host_->waitEvent(e, 0.0)) {
        tick();
        dispatch(e);
    }
    tick();
    paintAll();
}

void TApplication::dispatch(const host::Event& e) {
    workedSinceTrim_ = true;
    // Asked from outside the windows (a signal, the session ending): no window may refuse
    // it, not even from behind an open box, which closes unanswered.
    if (e.type == host::EventType::QuitRequested) {
        Terminate();
        return;
    }
    try {
        if (e.type == host::EventType::DescriptorReady) {
            if (const auto found = watched_.find(e.descriptor); found != watched_.end()) {
                // A copy: the callback may unwatch its own descriptor.
                const std::function<void()> readable = found->second;
                readable();
            } else if (host_) {
                host_->unwatchDescriptor(e.descriptor);  // left behind: would wake every wait
            }
            return;
        }
        for (TForm* f : forms_)
            if (f->WindowHandle() == e.window) {
                f->HandleEvent(e, modalDepth_ > 0);
                return;
            }
    } catch (const EAbort&) {
    } catch (const std::exception& ex) {
        HandleException(ex);
    }
}

void TApplication::HandleException(const std::exception& e) {
    if (dynamic_cast<const EAbort*>(&e)) return;
    ShowMessageBox(e.what());
}

}  // namespace plat
