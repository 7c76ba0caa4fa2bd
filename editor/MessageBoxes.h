// The editor's questions to the user. A box never holds the caller: asking
// returns at once, the box shows over the editor while the host goes on
// idling it, and the answer arrives later through a callback. One box shows
// at a time; a box asked for while another shows waits for its turn. The
// editor shows its boxes through this interface, so that a test can answer
// them in place of a user.
#pragma once

#include <cstdint>
#include <functional>

namespace vyk {

enum class BoxKind : int32_t {
    kOk,        // a note with one button, OK
    kOkCancel,  // a note with OK (the default) and Cancel
    kCaution,   // a caution with one button, OK
};

// The answers: the number of the button pressed.
constexpr int16_t kBoxOk = 1;
constexpr int16_t kBoxCancel = 2;

// Runs with the answer once the user gives it.
using BoxAnswer = std::function<void(int16_t answer)>;

// The caution the editor shows when its main image has no size.
constexpr const char* kMemoryWarningMessage = "Not enough available memory to load Vykarion!";
constexpr const char* kMemoryWarningExplanation =
    "You need more memory available to load the Vykarion plugin.  Try quitting another running app or installing "
    "more physical RAM.";

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Asks for one box and returns at once; `answered` (may be empty) runs
    // with the button pressed when the user answers. Texts are Mac OS Roman;
    // a null title shows none, a "\n" in the explanation starts a new line.
    // When no box can be shown, nothing is shown and `answered` runs at once
    // with kBoxCancel (a box with one button answers kBoxOk whenever it was
    // shown).
    virtual void Show(BoxKind kind, const char* title, const char* message, const char* explanation,
                      BoxAnswer answered) = 0;
    // A box shows, or waits to.
    virtual bool isShowing() const = 0;
    // Takes down the box on show and every waiting one; none of their
    // callbacks runs (the editor closes).
    virtual void dropAll() = 0;
};

}  // namespace vyk
