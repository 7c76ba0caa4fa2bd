// The Limiter category: one control program whose slider sets the output
// limiter threshold for the whole instance (the core recognises it by name
// and by module 1's Mod A type).
//
// Straight-line form: one store per field into a zeroed table (fields not
// written stay 0), every float given by its four bytes through b2f.
#include <cstring>

#include "presets/Banks.h"

namespace vyk {

int32_t LoadLimiterPresets(ourSettingsRecord* programs, int32_t presetcount) {
    ourSettingsRecord* preset;

    // 164 Limiter Setup
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "Slider controls limiter threshold for ALL presets. If your host program clips plug-ins at 100%, try "
                "70% or so (-3 dB), because 100% will have no effect.",
                153);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModModAMod;
    preset->modAmp[1][0] = b2f(0x3F, 0x33, 0x33, 0x33);
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x41, 0xC8, 0x00, 0x00);
    preset->panel.sliderMax[0] = b2f(0x42, 0xC8, 0x00, 0x00);
    preset->panel.sliderCurrent[0] = b2f(0x42, 0x8C, 0x00, 0x00);
    std::memcpy(preset->panel.kDescS[0], "Limiter Thresh %", 17);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);
    preset->panel.marked[0][1] = 0;
    preset->panel.marked[1][0] = 0;
    preset->panel.marked[2][0] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Limiter", 8);
    std::memcpy(preset->nameSav, "Limiter Setup", 14);
    presetcount++;

    return presetcount;
}

}  // namespace vyk
