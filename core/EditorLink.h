// What the core tells its editor. The editor implements it and decides how
// each call reaches its own thread: the core calls these on the thread of the
// change (the audio thread for the clip light, a host or MIDI thread for
// parameters and program changes), so an implementation only records the
// news and shows it from its idle pass.
#pragma once

#include <cstdint>

namespace vyk {

class EditorLink {
public:
    virtual ~EditorLink() = default;
    virtual void setParameter(int32_t index, float value) = 0;
    virtual void setClipLight(int32_t on) = 0;
    virtual void updateNewProgram() = 0;
    virtual void updateProgramName(int32_t program, const char* name) = 0;
};

}  // namespace vyk
