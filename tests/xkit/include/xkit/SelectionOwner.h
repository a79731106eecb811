#pragma once
// Another program holding a selection ("PRIMARY", "CLIPBOARD") with a text, on a connection
// and a thread of its own, so that it answers whoever pastes it while the test goes on. It
// lets go of the selection when it goes.

#include <atomic>
#include <string>
#include <thread>

struct _XDisplay;

namespace xkit {

class SelectionOwner {
public:
    // Throws std::runtime_error when the display cannot be opened or the selection taken.
    SelectionOwner(const std::string& display, const std::string& selection, std::string text);
    ~SelectionOwner();
    SelectionOwner(const SelectionOwner&) = delete;
    SelectionOwner& operator=(const SelectionOwner&) = delete;

    // How many requests for the text it has answered.
    int answered() const { return answered_; }

private:
    void serve();

    _XDisplay* display_ = nullptr;
    unsigned long window_ = 0, selection_ = 0;
    std::string text_;
    std::atomic<bool> stop_{false};
    std::atomic<int> answered_{0};
    std::thread thread_;
};

}  // namespace xkit
