#pragma once
// The application object: start-up hooks, the forms to create, the run loop, exception
// reporting and the end of the process. It exists before main() runs.

#include <functional>
#include <map>
#include <future>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "plat/core/TComponent.h"
#include "plat/host/Host.h"
#include "plat/window/TForm.h"

namespace plat {

class TApplication : public TComponent, public IFormOwner {
    PLAT_CLASS(TApplication)
public:
    TApplication();
    ~TApplication() override;

    // Which host the application talks to, given before Initialize: the program's main opens
    // the real window system (OpenHostWith(host::SdlHost::Opener())); tests give a headless one.
    void UseHost(std::unique_ptr<host::Host> host);
    // How to open the host when none was given: called from Initialize on a thread of its
    // own, while this thread builds the windows and draws the main window's first frame.
    // A host that cannot be opened, or none chosen, ends the process with exit code 1,
    // saying why.
    void OpenHostWith(std::function<std::unique_ptr<host::Host>()> open);
    // Both only once the host is open (ShowMainForm waits for it).
    host::Host& Host() const { return *host_; }
    bool HasHost() const { return host_ != nullptr; }

    // Class registration, fonts, the window icons and the start-up hooks; begins opening
    // the host (regional settings are read from it once it is open).
    void Initialize();
    static void AddStartupHook(std::function<void()> hook);

    // Registers a form class for creation by Run(); no window exists yet.
    template <class T>
    void CreateForm(T*& reference) {
        pending_.push_back([&reference](TComponent* owner) -> TForm* {
            // The reference holds the instance from the moment it exists, also while
            // its constructor runs; a failing constructor sets it back to null.
            void* memory = ::operator new(sizeof(T));
            reference = static_cast<T*>(memory);
            try {
                return new (memory) T(owner);
            } catch (...) {
                reference = nullptr;
                ::operator delete(memory);
                throw;
            }
        });
    }

    // Set-up of the program's own that needs its windows built but not yet drawn (a look
    // named on the command line): run by CreateForms once the registered forms exist.
    void OnFormsCreated(std::function<void()> setUp) { formsCreated_ = std::move(setUp); }

    // Runs `readable` on the loop whenever `fd` has something to read: the loop sleeps on it
    // with the window system's events (Host::watchDescriptor), also inside a message box.
    // `readable` must read what is there. An exception from it is reported like one from a
    // handler. Unwatch before closing the descriptor.
    void WatchDescriptor(int fd, std::function<void()> readable);
    void UnwatchDescriptor(int fd);

    // Creates the registered forms, shows the main form and runs the loop until it closes.
    // An error while creating the windows ends the process with exit code 1.
    void Run();

    // The steps of Run(), for hosts that are driven from outside (tests).
    // Forms made while the host is still opening get their windows when it is open.
    void CreateForms();  // throws what a constructor throws
    // Draws the main form's first frame if the host is still opening, waits for the host,
    // opens the windows not opened yet and shows the main form.
    void ShowMainForm();
    // Paints what is pending, then waits for one event (or the next animation frame) and
    // dispatches it. Returns false when the host has no more events to give.
    bool HandleMessage();
    // Dispatches every event queued now, then paints. For driven hosts.
    void ProcessMessages();

    // Gives back what only start-up needed: the blocks kept for reading more style texts
    // and trees, and the heap's free pages. Run() does so once the first frame is shown.
    void ReleaseStartupMemory();
    // Reads the books the window's definition named and the first frame did not need
    // (ReleaseStartupMemory does this first).
    void ReadPendingBooks();

    // Destroys the windows and everything they own, then lets go of the window system.
    // Run() ends with it, so nothing of the windows is left for static destruction.
    void Shutdown();

    // Forgets the forms and the host, so a test can start afresh.
    void ResetForTests();

    TForm* MainForm() const { return mainForm_; }
    // The windows made by CreateForms that still exist.
    const std::vector<TForm*>& Forms() const { return forms_; }
    // The clock every window's looks animate with.
    AnimationClock& Animations() { return animations_; }

    // IFormOwner
    const WindowServices& FormServices() const override { return services_; }
    void FormDestroyed(TForm& form) override;
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }

    // Reports an exception that escaped a handler: a message box with its message.
    void HandleException(const std::exception& e);
    void ShowMessageBox(const std::string& text);
    bool InModalBox() const { return modalDepth_ > 0; }

    // How often the loop, going idle after some work, gave the heap's free pages back.
    int HeapTrims() const { return heapTrims_; }

private:
    void startOpeningHost();
    // Waits for the host being opened, if one is; ends the process when it cannot be opened.
    void awaitHost();
    void awaitPrepared();
    void hostReady();
    void releaseReadStyleTexts(const TForm& form);
    void dispatch(const host::Event& e);
    void paintAll();
    std::optional<double> nextTimeout() const;
    void tick();
    bool heapTrimDue() const;
    void trimHeap();

    std::unique_ptr<host::Host> host_;
    std::function<std::unique_ptr<host::Host>()> openHost_;
    std::future<std::unique_ptr<host::Host>> opening_;
    // Fonts and window icons, made meanwhile on a worker that touches no object of the
    // library (joined before what it writes goes).
    std::vector<host::IconImage> preparedIcons_;
    std::jthread preparing_;
    AnimationClock animations_;
    // The books of every window, the default style and the report of refused texts; it
    // outlives the windows, which go first.
    styles::StyleContext styles_;
    WindowServices services_;
    std::vector<std::function<TForm*(TComponent*)>> pending_;
    std::function<void()> formsCreated_;
    std::map<int, std::function<void()>> watched_;
    std::vector<TForm*> forms_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool hooksRun_ = false;
    int modalDepth_ = 0;
    bool workedSinceTrim_ = false;
    double lastTrim_ = 0;
    int heapTrims_ = 0;
};

extern TApplication* Application;

}  // namespace plat
