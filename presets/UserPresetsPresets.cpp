// The User Presets category: 25 blank programs for the user's own patches.
// They share one record and differ only in their names: module 0 is on with
// no source, no process and no route to an output (its levels stay at full,
// so routing it later plays it at 100 %), and no slider is in use. One block
// writes the shared record under each of the 25 names.
//
// Straight-line form: one store per field into a zeroed table (fields not
// written stay 0), every float given by its four bytes through b2f.
#include <cstring>

#include "presets/Banks.h"

namespace vyk {

namespace {

const char* const kBlankNames[] = {
    "Blank 1",  "Blank 2",  "Blank 3",  "Blank 4",  "Blank 5",  "Blank 6",  "Blank 7",  "Blank 8",  "Blank 9",
    "Blank 10", "Blank 11", "Blank 12", "Blank 13", "Blank 14", "Blank 15", "Blank 16", "Blank 17", "Blank 18",
    "Blank 19", "Blank 20", "Blank 21", "Blank 22", "Blank 23", "Blank 24", "Blank 25",
};

}  // namespace

int32_t LoadUserPresetsPresets(ourSettingsRecord* programs, int32_t presetcount) {
    ourSettingsRecord* preset;

    for (const char* name : kBlankNames) {
        preset = &(programs[presetcount]);
        preset->version = kRecordVersion;
        preset->VYKID = kVykId;
        preset->flags = kFactoryFlags;
        preset->rate = 44100;
        std::memcpy(preset->panel.kCommentS, "Blank preset.", 14);
        preset->oscOn[0] = 1;
        preset->process[0] = kProcNoProcess;
        preset->wave[0] = kWaveNoOsc;
        preset->chanOutAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
        preset->chanOutBtn[0][0] = 0;
        preset->mod[0][0] = kModNoMod;
        preset->chanOutAmp[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
        preset->chanOutBtn[0][1] = 0;
        preset->mod[0][1] = kModNoMod;
        preset->oscOn[1] = 0;
        preset->oscOn[2] = 0;
        preset->oscOn[3] = 0;
        preset->oscOn[4] = 0;
        preset->oscOn[5] = 0;
        preset->oscOn[6] = 0;
        preset->oscOn[7] = 0;
        preset->panel.marked[0][0] = 0;
        preset->panel.marked[1][0] = 0;
        preset->panel.marked[2][0] = 0;
        preset->panel.marked[3][0] = 0;
        preset->panel.marked[4][0] = 0;
        preset->panel.marked[5][0] = 0;
        std::memcpy(preset->categorySav, "User Presets", 13);
        std::memcpy(preset->nameSav, name, std::strlen(name) + 1);
        presetcount++;
    }

    return presetcount;
}

}  // namespace vyk
