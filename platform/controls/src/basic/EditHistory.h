#pragma once
// What an edit box can undo and redo. Each step keeps only the stretch it replaced and what
// it put there, never the whole text, so a keystroke in a long text keeps a few bytes.
// Typing runs join into one step a word at a time: a run breaks where a word begins after
// a space, and wherever the caret went elsewhere between two keystrokes. The oldest steps
// are let go once the history holds more than kMostSteps or kMostBytes (the newest step is
// always kept, however large).

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace plat {

class EditHistory {
public:
    static constexpr std::size_t kMostSteps = 200;
    static constexpr std::size_t kMostBytes = std::size_t{8} << 20;

    struct Step {
        std::size_t at = 0;             // byte where the change starts
        std::string removed, inserted;  // what was there, what is there now
        std::size_t caretBefore = 0, anchorBefore = 0;
    };

    // A change just made. `typing`: characters typed at the caret, which may join the run.
    void record(Step step, bool typing);
    // The caret moved by itself: the next typing starts a step of its own.
    void breakRun() { typingRun_ = false; }
    void clear();

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The step to take back (or to make again), moved to the other side; null when none.
    const Step* undo();
    const Step* redo();

private:
    void trim();

    std::deque<Step> done_;
    std::vector<Step> undone_;
    std::size_t bytes_ = 0;  // held by done_
    bool typingRun_ = false;
};

}  // namespace plat
