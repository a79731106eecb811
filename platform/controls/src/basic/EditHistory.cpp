/*
 * Keeps done and undone edits on two stacks and moves a step across on undo or redo; the edit box
 * applies the returned step to its text. The pointer returned leads into a stack, so the step must
 * be copied before anything else is recorded.
 */
#include "EditHistory.h"

namespace plat {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t'; }
std::size_t sizeOf(const EditHistory::Step& s) { return s.removed.size() + s.inserted.size(); }
}  // namespace

void EditHistory::record(Step step, bool typing) {
    // A new edit changes the text that the undone steps were measured against, so they can no
    // longer be made again.
    undone_.clear();
    // Typing joins the run when it goes on right where the run ends, unless a word begins
    // there after a space.
    if (typing && typingRun_ && !done_.empty() && step.removed.empty() && !step.inserted.empty()) {
        Step& last = done_.back();
        const bool follows = step.at == last.at + last.inserted.size();
        const bool newWord = !last.inserted.empty() && isSpace(last.inserted.back()) && !isSpace(step.inserted.front());
        // After "ab" at 0, a space at 2 joins the step; a "c" at 3 then starts a new one.
        if (follows && !newWord) {
            last.inserted += step.inserted;
            bytes_ += step.inserted.size();
            trim();
            return;
        }
    }
    bytes_ += sizeOf(step);
    done_.push_back(std::move(step));
    typingRun_ = typing;
    trim();
}

void EditHistory::trim() {
    while (done_.size() > 1 && (done_.size() > kMostSteps || bytes_ > kMostBytes)) {
        bytes_ -= sizeOf(done_.front());
        done_.pop_front();
    }
}

void EditHistory::clear() {
    done_.clear();
    undone_.clear();
    bytes_ = 0;
    typingRun_ = false;
}

const EditHistory::Step* EditHistory::undo() {
    typingRun_ = false;
    if (done_.empty()) return nullptr;
    // bytes_ counts done_ alone, so it drops here and grows again in redo.
    bytes_ -= sizeOf(done_.back());
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return &undone_.back();
}

const EditHistory::Step* EditHistory::redo() {
    typingRun_ = false;
    if (undone_.empty()) return nullptr;
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    bytes_ += sizeOf(done_.back());
    return &done_.back();
}

}  // namespace plat
