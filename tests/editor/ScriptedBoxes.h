// An answerer for the editor's message boxes in tests: it records every box
// asked for and answers from a script, with no window at all, at once or,
// while `hold` is set, when the test replies. Put one in place with
// VykEditor::setMessageBoxes.
#pragma once

#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "editor/MessageBoxes.h"

namespace vyk::test {

class ScriptedBoxes : public MessageBoxes {
public:
    struct Box {
        BoxKind kind;
        std::string title;  // empty for none
        std::string message;
        std::string explanation;
        bool operator==(const Box&) const = default;
    };

    // The next answers, in order; once they are used up, `fallback`. The
    // list replaces what was left and forgets the boxes shown so far.
    void script(std::vector<int16_t> answers) {
        next.assign(answers.begin(), answers.end());
        shown.clear();
    }
    void answer(int16_t a) { next.push_back(a); }
    int16_t fallback = kBoxCancel;

    // While set, a box waits for reply() as a box on screen waits for its
    // user; the boxes an answer asks for come before those already waiting.
    bool hold = false;
    // Answers the box on show with `a`; false when none shows.
    bool reply(int16_t a) {
        if (held.empty()) return false;
        BoxAnswer then = std::move(held.front());
        held.pop_front();
        answering = true;
        if (then) then(a);
        answering = false;
        held.insert(held.begin(), std::make_move_iterator(asked.begin()), std::make_move_iterator(asked.end()));
        asked.clear();
        return true;
    }

    void Show(BoxKind kind, const char* title, const char* message, const char* explanation,
              BoxAnswer answered) override {
        shown.push_back({kind, title ? title : "", message ? message : "", explanation ? explanation : ""});
        if (hold) {
            if (answering) asked.push_back(std::move(answered));
            else held.push_back(std::move(answered));
            return;
        }
        int16_t a = fallback;
        if (!next.empty()) {
            a = next.front();
            next.pop_front();
        }
        if (answered) answered(a);
    }
    bool isShowing() const override { return !held.empty() || !asked.empty(); }
    void dropAll() override {
        if (!held.empty() || !asked.empty()) ++dropped;
        held.clear();
        asked.clear();
    }

    // Each box shown as "message: explanation".
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Box& box : shown) out.push_back(box.message + ": " + box.explanation);
        return out;
    }

    std::deque<int16_t> next;
    std::vector<Box> shown;
    std::deque<BoxAnswer> held;  // the box on show first
    std::vector<BoxAnswer> asked;
    bool answering = false;
    int dropped = 0;  // how often boxes were dropped unanswered
};

}  // namespace vyk::test
