// An answerer for the editor's message boxes in tests: it records every box
// asked for and answers from a script, with no window at all. Put one in
// place with VykEditor::setMessageBoxes.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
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

    // The next answers, in order; once they are used up, `fallback`.
    void answer(int16_t a) { script.push_back(a); }
    int16_t fallback = kBoxCancel;

    int16_t Show(BoxKind kind, const char* title, const char* message, const char* explanation) override {
        shown.push_back({kind, title ? title : "", message ? message : "", explanation ? explanation : ""});
        if (script.empty()) return fallback;
        const int16_t a = script.front();
        script.pop_front();
        return a;
    }

    std::deque<int16_t> script;
    std::vector<Box> shown;
};

}  // namespace vyk::test
