// The editor's questions to the user: one box at a time, shown and answered
// before the caller goes on. The editor shows its boxes through this
// interface, so that a test can answer them in place of a user.
#pragma once

#include <cstdint>

namespace vyk {

enum class BoxKind : int32_t {
    kOk,        // a note with one button, OK
    kOkCancel,  // a note with OK (the default) and Cancel
    kCaution,   // a caution with one button, OK
};

// The answers: the number of the button pressed.
constexpr int16_t kBoxOk = 1;
constexpr int16_t kBoxCancel = 2;

// The caution the editor shows when its main image has no size.
constexpr const char* kMemoryWarningMessage = "Not enough available memory to load Vykarion!";
constexpr const char* kMemoryWarningExplanation =
    "You need more memory available to load the Vykarion plugin.  Try quitting another running app or installing "
    "more physical RAM.";

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows one box and answers the button pressed. Texts are Mac OS Roman;
    // a null title shows none, a "\n" in the explanation starts a new line.
    // When no box can be shown, nothing is shown and the answer is
    // kBoxCancel.
    virtual int16_t Show(BoxKind kind, const char* title, const char* message, const char* explanation) = 0;
};

}  // namespace vyk
