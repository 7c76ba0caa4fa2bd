// The Assorted FX category, the first of the library: doubling, backwards
// fragments, boings, distortion, rhythmic gates, robot voices, spectral
// inversion, a radio squelch, vocal removal and old film and record sounds.
// Program 0 is the one every new instance starts with.
//
// Straight-line form: one store per field into a zeroed table (fields not
// written stay 0), every float given by its four bytes through b2f.
#include <cstring>

#include "presets/Banks.h"

namespace vyk {

// Writes 22 consecutive program records, numbered 0 to 21 in the headings, starting at
// programs[presetcount], and returns the index just past the last one. A call with presetcount 0
// therefore returns 22. No bound is checked, so the caller must supply room for presetcount + 22
// records. Each block only stores fields, so any field a block skips keeps whatever value the
// table held before.
int32_t LoadAssortedFXPresets(ourSettingsRecord* programs, int32_t presetcount) {
    // Each block points this at programs[presetcount] before writing and increments the count
    // after. The blocks therefore land in the order they appear here, and the heading numbers are
    // offsets from the starting index.
    ourSettingsRecord* preset;

    // 0 Alpha Double
    preset = &(programs[presetcount]);
    // The same four header stores open every block. The rate of 44100 is the figure the TC values
    // line up with: 661.5 below is 15 × 44.1, the Delay Time slider's 15 ms.
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The length passed to memcpy counts the terminator. The comment text has 41 characters, so 42
    // bytes go into kCommentS.
    std::memcpy(preset->panel.kCommentS, "A short delay used to thicken voice, etc.", 42);
    // Module 0 passes the stereo input through with no process. It is the dry path and also the
    // source for both delay modules.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    // Slot 0 of chanOutAmp is the left level and slot 1 the right, as the Dry Mix slider's
    // kFieldOutAmpL and kFieldOutAmpR links to module 0 show. The value 0.75 is that slider's 75
    // divided by 100.
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x40, 0x00, 0x00);  // 0.75
    preset->chanOutBtn[0][0] = 1;
    // Module 0's first send feeds module 1 by kModMix at full level, and its second send feeds
    // module 2. One input thus reaches two separate delay lines.
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x40, 0x00, 0x00);  // 0.75
    preset->chanOutBtn[0][1] = 1;
    preset->dest[0][1] = 2;
    preset->mod[0][1] = kModMix;
    preset->modAmp[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[1] = 1;
    // 661.5 is 15 × 44.1, which matches the Left Delay slider's current 15 ms at the record's rate
    // of 44100.
    preset->TC[1] = b2f(0x44, 0x25, 0x60, 0x00);  // 661.5
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x40, 0x00, 0x00);  // 0.75
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    // Module 1's right output button is off, so its delayed copy reaches only the left side.
    // Module 2 below mirrors this, sounding only on the right.
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 1323 is 30 × 44.1, which matches the Right Delay slider's 30 ms, twice the left delay.
    preset->TC[2] = b2f(0x44, 0xA5, 0x60, 0x00);  // 1323
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x40, 0x00, 0x00);  // 0.75
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    // Modules 3 to 7 are switched off. Their other fields keep the table's prior contents.
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // Slider 0 spans 0 to 60 and starts at 15. Its single link targets module 1's kFieldTC at
    // scale 1, and a 0 entry follows that link.
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x42, 0x70, 0x00, 0x00);      // 60
    preset->panel.sliderCurrent[0] = b2f(0x41, 0x70, 0x00, 0x00);  // 15
    // 13 characters plus the terminator make the 14 bytes copied.
    std::memcpy(preset->panel.kDescS[0], "Left Delay ms", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0x70, 0x00, 0x00);      // 60
    preset->panel.sliderCurrent[1] = b2f(0x41, 0xF0, 0x00, 0x00);  // 30
    std::memcpy(preset->panel.kDescS[1], "Right Delay ms", 15);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderCurrent[2] = b2f(0x42, 0x96, 0x00, 0x00);  // 75
    std::memcpy(preset->panel.kDescS[2], "Wet Mix", 8);
    // The Wet Mix row has two links, one per delay module: module 1's left level and module 2's
    // right level, both at scale 1. The slider's 75 gives the 0.75 stored on each.
    preset->panel.marked[2][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x96, 0x00, 0x00);  // 75
    std::memcpy(preset->panel.kDescS[3], "Dry Mix", 8);
    preset->panel.marked[3][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    // Slider rows 4 to 6 receive only a leading 0, the same entry that follows the last link of
    // each row in use.
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    // "Assorted FX" is 11 characters plus the terminator, and "Alpha Double" is 12 plus 1.
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "Alpha Double", 13);
    presetcount++;

    // 1 Backwards Fragmenter
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The comment text is copied with a length of 121. The rule it states can be checked against
    // the slider values further down in this block.
    std::memcpy(preset->panel.kCommentS,
                "Backwards Fragmenter, deglitched using sine-wave crossfades. To preserve pitch, DelayModDepth * Delay "
                "Time = 1/LFO Rate.",
                121);
    // Module 0 is a saw LFO at 3.6 Hz starting at phase 0. It has no audio output of its own and
    // sends kModDelayMod at 1 into module 1.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x40, 0x66, 0x66, 0x66);       // 3.6
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = kNoteA;
    // note and oct are stored here although fBtn selects Hz. The other oscillator modules in this
    // file store them the same way.
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSaw;
    // panel.kHzRptsS is set to the same unit as fBtn. Both are kFreqUnitHz here, and both are
    // kFreqUnitBPM in the gate programs.
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 12246.57 is 277.7 × 44.1, which matches the Delay Time slider's 277.69998 ms. Module 0's saw
    // modulates this delay.
    preset->TC[1] = b2f(0x46, 0x3F, 0x5A, 0x48);  // 12246.57
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveStereoIn;
    // Module 1 has no direct output. Its delayed signal reaches the mix only through its kModMix
    // send into module 2.
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    // Module 2 has no oscillator and no process. It sums what module 1 sends and outputs it at 1.2
    // on both sides, which is the Output Volume slider's 120 divided by 100.
    preset->oscOn[2] = 1;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    preset->freq[3] = b2f(0x40, 0x66, 0x66, 0x66);       // 3.6
    // Module 3 is a sine at the same 3.6 Hz, a quarter cycle in at 1.5707964. It sends kModAmplMod
    // into module 2, which the program's own comment describes as the sine-wave crossfade.
    preset->initPhase[3] = b2f(0x3F, 0xC9, 0x0F, 0xDB);  // 1.5707964
    preset->fBtn[3] = kFreqUnitHz;
    preset->note[3] = kNoteA;
    preset->oct[3] = 4;
    preset->process[3] = kProcNoProcess;
    preset->wave[3] = kWaveSine;
    preset->panel.kHzRptsS[3] = kFreqUnitHz;
    preset->chanOutBtn[3][0] = 0;
    preset->dest[3][0] = 2;
    preset->mod[3][0] = kModAmplMod;
    preset->modAmp[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[3][1] = 0;
    preset->mod[3][1] = kModNoMod;
    // Module 4 copies module 0's saw but starts at phase 3.1415927, half a cycle later. It drives
    // module 5's delay, giving a second fragment stream offset from the first.
    preset->oscOn[4] = 1;
    preset->freq[4] = b2f(0x40, 0x66, 0x66, 0x66);       // 3.6
    preset->initPhase[4] = b2f(0x40, 0x49, 0x0F, 0xDB);  // 3.1415927
    preset->fBtn[4] = kFreqUnitHz;
    preset->note[4] = kNoteA;
    preset->oct[4] = 4;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveSaw;
    preset->panel.kHzRptsS[4] = kFreqUnitHz;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 5;
    preset->mod[4][0] = kModDelayMod;
    preset->modAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    // Module 5 copies module 1's delay of 12246.57 and stereo input, but sends into module 6
    // instead of module 2.
    preset->oscOn[5] = 1;
    preset->TC[5] = b2f(0x46, 0x3F, 0x5A, 0x48);  // 12246.57
    preset->process[5] = kProcDelay;
    preset->wave[5] = kWaveStereoIn;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 6;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
    // Module 6 is the second chain's summing point and matches module 2, with an output of 1.2 on
    // each side.
    preset->oscOn[6] = 1;
    preset->process[6] = kProcNoProcess;
    preset->wave[6] = kWaveNoOsc;
    preset->chanOutAmp[6][0] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    preset->chanOutBtn[6][0] = 1;
    preset->mod[6][0] = kModNoMod;
    preset->chanOutAmp[6][1] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    preset->chanOutBtn[6][1] = 1;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 1;
    preset->freq[7] = b2f(0x40, 0x66, 0x66, 0x66);       // 3.6
    // 4.712389 is three quarters of a cycle. The two sines are therefore half a cycle apart, as
    // the two saws are, and each shapes its own chain's output.
    preset->initPhase[7] = b2f(0x40, 0x96, 0xCB, 0xE4);  // 4.712389
    preset->fBtn[7] = kFreqUnitHz;
    preset->note[7] = kNoteA;
    preset->oct[7] = 4;
    preset->process[7] = kProcNoProcess;
    preset->wave[7] = kWaveSine;
    preset->panel.kHzRptsS[7] = kFreqUnitHz;
    preset->chanOutBtn[7][0] = 0;
    preset->dest[7][0] = 6;
    preset->mod[7][0] = kModAmplMod;
    preset->modAmp[7][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[7][1] = 0;
    preset->mod[7][1] = kModNoMod;
    // The rate slider spans 0 to 10 and starts at 3.6. Its four links set freq on modules 0, 4, 3
    // and 7 at scale 1, so the saws and sines keep one shared rate.
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[0] = b2f(0x40, 0x66, 0x66, 0x66);  // 3.6
    std::memcpy(preset->panel.kDescS[0], "LFO Mod Rate hz", 16);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(4, kFieldFreq);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = LinkFromField(3, kFieldFreq);
    preset->panel.linkScaling[0][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][3] = LinkFromField(7, kFieldFreq);
    preset->panel.linkScaling[0][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][4] = 0;
    // DelayMod Depth at 100 gives the modAmp of 1 on modules 0 and 4 through their kFieldModAmpA
    // links.
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[1] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[1], "DelayMod Depth", 15);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    // Checking the comment's rule: depth 100 gives 1, the delay is 277.7 ms or 0.2777 s, and 1/3.6
    // Hz is 0.27778 s. The product of depth and delay matches the LFO period.
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x8A, 0xD9, 0x99);  // 277.69998
    std::memcpy(preset->panel.kDescS[2], "Delay Time ms", 14);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    // 120.00001 on Output Volume gives the 1.2 stored on both sides of modules 2 and 6, through
    // four links at scale 1.
    preset->panel.sliderCurrent[3] = b2f(0x42, 0xF0, 0x00, 0x01);  // 120.00001
    std::memcpy(preset->panel.kDescS[3], "Output Volume", 14);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = LinkFromField(6, kFieldOutAmpL);
    preset->panel.linkScaling[3][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][3] = LinkFromField(6, kFieldOutAmpR);
    preset->panel.linkScaling[3][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][4] = 0;
    // Slider rows 4 to 6 receive only a leading 0.
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    // 20 characters plus the terminator make 21.
    std::memcpy(preset->nameSav, "Backwards Fragmenter", 21);
    presetcount++;

    // 2 Backwards Fragmenter 2
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "Backwards Fragmenter, deglitched using sine-wave crossfades. To preserve pitch, DelayModDepth * Delay "
                "Time = 1/LFO Rate.",
                121);
    preset->oscOn[0] = 1;
    // The same routing as Backwards Fragmenter, with the rate lowered to 2 Hz on all four LFO
    // modules.
    preset->freq[0] = b2f(0x40, 0x00, 0x00, 0x00);       // 2
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = kNoteA;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSaw;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 22050 is 500 × 44.1, which matches the Delay Time slider's 500 ms. Checking the rule: 0.5 s
    // × depth 1 equals 1/2 Hz.
    preset->TC[1] = b2f(0x46, 0xAC, 0x44, 0x00);  // 22050
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    preset->freq[3] = b2f(0x40, 0x00, 0x00, 0x00);       // 2
    preset->initPhase[3] = b2f(0x3F, 0xC9, 0x0F, 0xDB);  // 1.5707964
    preset->fBtn[3] = kFreqUnitHz;
    preset->note[3] = kNoteA;
    preset->oct[3] = 4;
    preset->process[3] = kProcNoProcess;
    preset->wave[3] = kWaveSine;
    preset->panel.kHzRptsS[3] = kFreqUnitHz;
    preset->chanOutBtn[3][0] = 0;
    preset->dest[3][0] = 2;
    preset->mod[3][0] = kModAmplMod;
    preset->modAmp[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[3][1] = 0;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 1;
    preset->freq[4] = b2f(0x40, 0x00, 0x00, 0x00);       // 2
    preset->initPhase[4] = b2f(0x40, 0x49, 0x0F, 0xDB);  // 3.1415927
    preset->fBtn[4] = kFreqUnitHz;
    preset->note[4] = kNoteA;
    preset->oct[4] = 4;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveSaw;
    preset->panel.kHzRptsS[4] = kFreqUnitHz;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 5;
    preset->mod[4][0] = kModDelayMod;
    preset->modAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->TC[5] = b2f(0x46, 0xAC, 0x44, 0x00);  // 22050
    preset->process[5] = kProcDelay;
    preset->wave[5] = kWaveStereoIn;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 6;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 1;
    preset->process[6] = kProcNoProcess;
    preset->wave[6] = kWaveNoOsc;
    preset->chanOutAmp[6][0] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    preset->chanOutBtn[6][0] = 1;
    preset->mod[6][0] = kModNoMod;
    preset->chanOutAmp[6][1] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    preset->chanOutBtn[6][1] = 1;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 1;
    preset->freq[7] = b2f(0x40, 0x00, 0x00, 0x00);       // 2
    preset->initPhase[7] = b2f(0x40, 0x96, 0xCB, 0xE4);  // 4.712389
    preset->fBtn[7] = kFreqUnitHz;
    preset->note[7] = kNoteA;
    preset->oct[7] = 4;
    preset->process[7] = kProcNoProcess;
    preset->wave[7] = kWaveSine;
    preset->panel.kHzRptsS[7] = kFreqUnitHz;
    preset->chanOutBtn[7][0] = 0;
    preset->dest[7][0] = 6;
    preset->mod[7][0] = kModAmplMod;
    preset->modAmp[7][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[7][1] = 0;
    preset->mod[7][1] = kModNoMod;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    // 2 Hz on the rate slider matches freq on modules 0, 3, 4 and 7.
    preset->panel.sliderCurrent[0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    std::memcpy(preset->panel.kDescS[0], "LFO Mod Rate hz", 16);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(4, kFieldFreq);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = LinkFromField(3, kFieldFreq);
    preset->panel.linkScaling[0][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][3] = LinkFromField(7, kFieldFreq);
    preset->panel.linkScaling[0][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][4] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[1] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[1], "DelayMod Depth", 15);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // The maximum is raised to 1000 so the 500 ms start sits at mid-range.
    preset->panel.sliderMax[2] = b2f(0x44, 0x7A, 0x00, 0x00);      // 1000
    preset->panel.sliderCurrent[2] = b2f(0x43, 0xFA, 0x00, 0x00);  // 500
    std::memcpy(preset->panel.kDescS[2], "Delay Time ms", 14);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    // 120.00001 gives 1.2 on modules 2 and 6, as in the first fragmenter.
    preset->panel.sliderCurrent[3] = b2f(0x42, 0xF0, 0x00, 0x01);  // 120.00001
    std::memcpy(preset->panel.kDescS[3], "Output Volume", 14);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = LinkFromField(6, kFieldOutAmpL);
    preset->panel.linkScaling[3][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][3] = LinkFromField(6, kFieldOutAmpR);
    preset->panel.linkScaling[3][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][4] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    // 22 characters plus the terminator make 23.
    std::memcpy(preset->nameSav, "Backwards Fragmenter 2", 23);
    presetcount++;

    // 3 Backwards Fragmenter 3
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "Backwards Fragmenter, deglitched using sine-wave crossfades. To preserve pitch, DelayModDepth * Delay "
                "Time = 1/LFO Rate.",
                121);
    preset->oscOn[0] = 1;
    // The third variant raises all four LFO modules to 8 Hz.
    preset->freq[0] = b2f(0x41, 0x00, 0x00, 0x00);       // 8
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = kNoteA;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSaw;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 5512.5 is 125 × 44.1, which matches the Delay Time slider's 125 ms. Checking the rule: 0.125
    // s × 1 equals 1/8 Hz.
    preset->TC[1] = b2f(0x45, 0xAC, 0x44, 0x00);  // 5512.5
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    preset->freq[3] = b2f(0x41, 0x00, 0x00, 0x00);       // 8
    preset->initPhase[3] = b2f(0x3F, 0xC9, 0x0F, 0xDB);  // 1.5707964
    preset->fBtn[3] = kFreqUnitHz;
    preset->note[3] = kNoteA;
    preset->oct[3] = 4;
    preset->process[3] = kProcNoProcess;
    preset->wave[3] = kWaveSine;
    preset->panel.kHzRptsS[3] = kFreqUnitHz;
    preset->chanOutBtn[3][0] = 0;
    preset->dest[3][0] = 2;
    preset->mod[3][0] = kModAmplMod;
    preset->modAmp[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[3][1] = 0;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 1;
    preset->freq[4] = b2f(0x41, 0x00, 0x00, 0x00);       // 8
    preset->initPhase[4] = b2f(0x40, 0x49, 0x0F, 0xDB);  // 3.1415927
    preset->fBtn[4] = kFreqUnitHz;
    preset->note[4] = kNoteA;
    preset->oct[4] = 4;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveSaw;
    preset->panel.kHzRptsS[4] = kFreqUnitHz;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 5;
    preset->mod[4][0] = kModDelayMod;
    preset->modAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->TC[5] = b2f(0x45, 0xAC, 0x44, 0x00);  // 5512.5
    preset->process[5] = kProcDelay;
    preset->wave[5] = kWaveStereoIn;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 6;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 1;
    preset->process[6] = kProcNoProcess;
    preset->wave[6] = kWaveNoOsc;
    preset->chanOutAmp[6][0] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    preset->chanOutBtn[6][0] = 1;
    preset->mod[6][0] = kModNoMod;
    preset->chanOutAmp[6][1] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    preset->chanOutBtn[6][1] = 1;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 1;
    preset->freq[7] = b2f(0x41, 0x00, 0x00, 0x00);       // 8
    preset->initPhase[7] = b2f(0x40, 0x96, 0xCB, 0xE4);  // 4.712389
    preset->fBtn[7] = kFreqUnitHz;
    preset->note[7] = kNoteA;
    preset->oct[7] = 4;
    preset->process[7] = kProcNoProcess;
    preset->wave[7] = kWaveSine;
    preset->panel.kHzRptsS[7] = kFreqUnitHz;
    preset->chanOutBtn[7][0] = 0;
    preset->dest[7][0] = 6;
    preset->mod[7][0] = kModAmplMod;
    preset->modAmp[7][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[7][1] = 0;
    preset->mod[7][1] = kModNoMod;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // The rate range is widened to 20 so the 8 Hz start fits.
    preset->panel.sliderMax[0] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderCurrent[0] = b2f(0x41, 0x00, 0x00, 0x00);  // 8
    std::memcpy(preset->panel.kDescS[0], "LFO Mod Rate hz", 16);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(4, kFieldFreq);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = LinkFromField(3, kFieldFreq);
    preset->panel.linkScaling[0][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][3] = LinkFromField(7, kFieldFreq);
    preset->panel.linkScaling[0][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][4] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[1] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[1], "DelayMod Depth", 15);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // The 250 ms maximum keeps the 125 ms start at mid-range.
    preset->panel.sliderMax[2] = b2f(0x43, 0x7A, 0x00, 0x00);      // 250
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xFA, 0x00, 0x00);  // 125
    std::memcpy(preset->panel.kDescS[2], "Delay Time ms", 14);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[3] = b2f(0x42, 0xF0, 0x00, 0x01);  // 120.00001
    std::memcpy(preset->panel.kDescS[3], "Output Volume", 14);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = LinkFromField(6, kFieldOutAmpL);
    preset->panel.linkScaling[3][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][3] = LinkFromField(6, kFieldOutAmpR);
    preset->panel.linkScaling[3][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][4] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    // 22 characters plus the terminator make 23.
    std::memcpy(preset->nameSav, "Backwards Fragmenter 3", 23);
    presetcount++;

    // 4 Boings
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The comment text is copied with a length of 130.
    std::memcpy(preset->panel.kCommentS,
                "Boings caused by delay modulating a short delay inside a feedback loop. Delay Time controls the "
                "center pitch. (Based on RoboTalk)",
                130);
    // Module 0 delays the stereo input by 661.5, which is 15 × 44.1, the Delay Time slider's 15
    // ms. It outputs at 0.39999998 on both sides and sends kModMix into module 1.
    preset->oscOn[0] = 1;
    preset->TC[0] = b2f(0x44, 0x25, 0x60, 0x00);  // 661.5
    preset->process[0] = kProcDelay;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[0][0] = 1;
    // Module 0's first send goes to module 1, and module 1's first send (below) returns to module
    // 0. Together these two sends form the loop the program's comment describes.
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[0][1] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutAmp[1][0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[1][0] = 1;
    // dest 0 points module 1 back at module 0. Its modAmp of 1.9 is the Feedback slider's 190
    // divided by 100.
    preset->dest[1][0] = 0;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0xF3, 0x33, 0x33);      // 1.9
    preset->chanOutAmp[1][1] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // Module 2 carries the stereo input with kProcNotUsed and output levels of 0. It is the target
    // of the Dry Mix slider, which starts at 0.
    preset->process[2] = kProcNotUsed;
    preset->wave[2] = kWaveStereoIn;
    preset->chanOutAmp[2][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // Module 4 is a 4 Hz sine with no output. It sends kModDelayMod into module 0 at 0.049999997,
    // the Vibrato Depth slider's 5 divided by 100.
    preset->freq[4] = b2f(0x40, 0x80, 0x00, 0x00);       // 4
    preset->initPhase[4] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[4] = kFreqUnitHz;
    preset->note[4] = kNoteA;
    preset->oct[4] = 4;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveSine;
    preset->panel.kHzRptsS[4] = kFreqUnitHz;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 0;
    preset->mod[4][0] = kModDelayMod;
    preset->modAmp[4][0] = b2f(0x3D, 0x4C, 0xCC, 0xCC);  // 0.049999997
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x41, 0xF0, 0x00, 0x00);      // 30
    preset->panel.sliderCurrent[0] = b2f(0x41, 0x70, 0x00, 0x00);  // 15
    std::memcpy(preset->panel.kDescS[0], "Delay Time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // The Feedback slider tops out at 198, so its link cannot set module 1's return gain above
    // 1.98.
    preset->panel.sliderMax[1] = b2f(0x43, 0x46, 0x00, 0x00);      // 198
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x3E, 0x00, 0x00);  // 190
    std::memcpy(preset->panel.kDescS[1], "Feedback", 9);
    // A single link on module 1's kFieldModAmpA, the return gain into module 0.
    preset->panel.marked[1][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x41, 0x80, 0x00, 0x00);      // 16
    preset->panel.sliderCurrent[2] = b2f(0x40, 0x80, 0x00, 0x00);  // 4
    std::memcpy(preset->panel.kDescS[2], "Vibrato Rate Hz", 16);
    preset->panel.marked[2][0] = LinkFromField(4, kFieldFreq);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderCurrent[3] = b2f(0x40, 0xA0, 0x00, 0x00);  // 5
    std::memcpy(preset->panel.kDescS[3], "Vibrato Depth", 14);
    preset->panel.marked[3][0] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x42, 0xA0, 0x00, 0x00);      // 80
    preset->panel.sliderCurrent[4] = b2f(0x42, 0x20, 0x00, 0x00);  // 40
    // The Wet Mix row links four levels, the left and right of modules 0 and 1. The slider's 40
    // gives the 0.39999998 stored on each.
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[4][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][3] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[4][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][4] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    // Dry Mix starts at 0, which matches module 2's zero output levels.
    preset->panel.sliderCurrent[5] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    // Only slider row 6 is left without links in this program.
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "Boings", 7);
    presetcount++;

    // 5 Boings 2
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The comment text is copied with a length of 141.
    std::memcpy(preset->panel.kCommentS,
                "Boings caused by delay modulating a short delay inside a feedback loop. Delay Time controls the "
                "center pitch. 5th slider affects boinginess.",
                141);
    preset->oscOn[0] = 1;
    preset->TC[0] = b2f(0x44, 0x25, 0x60, 0x00);  // 661.5
    preset->process[0] = kProcDelay;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[0][0] = 1;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[0][1] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutAmp[1][0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 0;
    preset->mod[1][0] = kModMix;
    // 1.92 is the Feedback slider's 192 divided by 100, slightly higher than in the first Boings.
    preset->modAmp[1][0] = b2f(0x3F, 0xF5, 0xC2, 0x8F);      // 1.92
    preset->chanOutAmp[1][1] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->process[2] = kProcNotUsed;
    preset->wave[2] = kWaveStereoIn;
    preset->chanOutAmp[2][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // 7.9999995 Hz matches the Vibrato Rate slider's current value exactly.
    preset->freq[4] = b2f(0x40, 0xFF, 0xFF, 0xFF);       // 7.9999995
    preset->initPhase[4] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    // The sine LFO is passed through kProcRaiseToPwr at -10. This is the value the fifth slider,
    // Raise to power, starts at.
    preset->power[4] = b2f(0xC1, 0x20, 0x00, 0x00);      // -10
    preset->fBtn[4] = kFreqUnitHz;
    preset->note[4] = kNoteA;
    preset->oct[4] = 4;
    preset->process[4] = kProcRaiseToPwr;
    preset->wave[4] = kWaveSine;
    preset->panel.kHzRptsS[4] = kFreqUnitHz;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 0;
    preset->mod[4][0] = kModDelayMod;
    // 0.099999994 is the Vibrato Depth slider's 10 divided by 100.
    preset->modAmp[4][0] = b2f(0x3D, 0xCC, 0xCC, 0xCC);  // 0.099999994
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x41, 0xF0, 0x00, 0x00);      // 30
    preset->panel.sliderCurrent[0] = b2f(0x41, 0x70, 0x00, 0x00);  // 15
    std::memcpy(preset->panel.kDescS[0], "Delay Time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x46, 0x00, 0x00);      // 198
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x40, 0x00, 0x00);  // 192
    std::memcpy(preset->panel.kDescS[1], "Feedback", 9);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x41, 0x80, 0x00, 0x00);      // 16
    preset->panel.sliderCurrent[2] = b2f(0x40, 0xFF, 0xFF, 0xFF);  // 7.9999995
    std::memcpy(preset->panel.kDescS[2], "Vibrato Rate Hz", 16);
    preset->panel.marked[2][0] = LinkFromField(4, kFieldFreq);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderCurrent[3] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    std::memcpy(preset->panel.kDescS[3], "Vibrato Depth", 14);
    preset->panel.marked[3][0] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    // The slider spans -10 to 10 and starts at -10. Its link targets module 4's kFieldTC, and the
    // power[4] stored above equals that starting value.
    preset->panel.sliderMin[4] = b2f(0xC1, 0x20, 0x00, 0x00);      // -10
    preset->panel.sliderMax[4] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[4] = b2f(0xC1, 0x20, 0x00, 0x00);  // -10
    std::memcpy(preset->panel.kDescS[4], "Raise to power", 15);
    preset->panel.marked[4][0] = LinkFromField(4, kFieldTC);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x42, 0xA0, 0x00, 0x00);      // 80
    preset->panel.sliderCurrent[5] = b2f(0x42, 0x20, 0x00, 0x00);  // 40
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    // Wet Mix, now on slider 5, keeps the same four links as in the first Boings.
    preset->panel.marked[5][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[5][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][3] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[5][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][4] = 0;
    // Dry Mix moves to slider 6 because the power slider takes slot 4.
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "Boings 2", 9);
    presetcount++;

    // 6 Distortion
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The comment text is copied with a length of 111.
    std::memcpy(preset->panel.kCommentS,
                "The distortion slider works backwards. The hipass vol slider mixes the undistorted highs back into "
                "the signal.",
                111);
    preset->oscOn[0] = 1;
    // 0.50020003 equals the Distortion slider's current value. That slider's link targets module
    // 0's kFieldTC, and module 0 uses kProcRaiseToPwr on the stereo input.
    preset->power[0] = b2f(0x3F, 0x00, 0x0D, 0x1C);  // 0.50020003
    preset->process[0] = kProcRaiseToPwr;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    // Module 0 has no direct output. It sends kModMix into module 1, the lowpass.
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // The 2500 cutoff matches the DistRoll off slider, which links to module 1's kFieldTC.
    preset->filterFreq[1] = b2f(0x45, 0x1C, 0x40, 0x00);  // 2500
    preset->filterQ[1] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[1] = kProcLowPass;
    preset->wave[1] = kWaveNoOsc;
    // 1.5 is the Lowpass Mix slider's 150 divided by 100.
    preset->chanOutAmp[1][0] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // Module 2 highpasses the undistorted stereo input at 2999.9998, the HighMix Freq slider's
    // value, through its kFieldTC link.
    preset->filterFreq[2] = b2f(0x45, 0x3B, 0x7F, 0xFF);  // 2999.9998
    preset->filterQ[2] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[2] = kProcHighPass;
    preset->wave[2] = kWaveStereoIn;
    // 4.1 is the Hipass Mix slider's 410 divided by 100.
    preset->chanOutAmp[2][0] = b2f(0x40, 0x83, 0x33, 0x33);  // 4.1
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x40, 0x83, 0x33, 0x33);  // 4.1
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    // Module 3 is the dry path with output levels of 0, which matches the Dry Mix slider's start
    // of 0.
    preset->process[3] = kProcNotUsed;
    preset->wave[3] = kWaveStereoIn;
    preset->chanOutAmp[3][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[3][0] = 1;
    preset->mod[3][0] = kModNoMod;
    preset->chanOutAmp[3][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[3][1] = 1;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // The Distortion slider's range runs from 0.3 to 1.
    preset->panel.sliderMin[0] = b2f(0x3E, 0x99, 0x99, 0x9A);      // 0.3
    preset->panel.sliderMax[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[0] = b2f(0x3F, 0x00, 0x0D, 0x1C);  // 0.50020003
    // The text "Distor- tion" has 12 characters, so 13 bytes are copied with the terminator.
    std::memcpy(preset->panel.kDescS[0], "Distor- tion", 13);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderMax[1] = b2f(0x45, 0x7A, 0x00, 0x00);      // 4000
    preset->panel.sliderCurrent[1] = b2f(0x45, 0x1C, 0x40, 0x00);  // 2500
    std::memcpy(preset->panel.kDescS[1], "DistRoll off hz", 16);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderMax[2] = b2f(0x45, 0xBB, 0x80, 0x00);      // 6000
    preset->panel.sliderCurrent[2] = b2f(0x45, 0x3B, 0x7F, 0xFF);  // 2999.9998
    std::memcpy(preset->panel.kDescS[2], "HighMix Freq hz", 16);
    preset->panel.marked[2][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[3] = b2f(0x43, 0x16, 0x00, 0x00);  // 150
    std::memcpy(preset->panel.kDescS[3], "Lowpass Mix", 12);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x45, 0x3B, 0x80, 0x00);      // 3000
    preset->panel.sliderCurrent[4] = b2f(0x43, 0xCD, 0x00, 0x00);  // 410
    std::memcpy(preset->panel.kDescS[4], "Hipass Mix", 11);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[5] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(3, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(3, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "Distortion", 11);
    presetcount++;

    // 7 Grunge
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The copy length of 93 covers the text, including its double space and trailing space, plus
    // the terminator.
    std::memcpy(preset->panel.kCommentS,
                "We split the sound into two parts, lowpass and distort each part,  then lowpass them again. ", 93);
    preset->oscOn[0] = 1;
    // Chain one is modules 0, 1 and 2. Module 0 lowpasses the stereo input at 1200 with Q 1.5,
    // module 1 raises the result to 0.4, and module 2 lowpasses it again at 1200.
    preset->filterFreq[0] = b2f(0x44, 0x96, 0x00, 0x00);  // 1200
    preset->filterQ[0] = b2f(0x3F, 0xC0, 0x00, 0x00);     // 1.5
    preset->process[0] = kProcLowPass;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->power[1] = b2f(0x3E, 0xCC, 0xCC, 0xCD);  // 0.4
    preset->process[1] = kProcRaiseToPwr;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->filterFreq[2] = b2f(0x44, 0x96, 0x00, 0x00);  // 1200
    preset->filterQ[2] = b2f(0x3F, 0xC0, 0x00, 0x00);     // 1.5
    preset->process[2] = kProcLowPass;
    preset->wave[2] = kWaveNoOsc;
    // 2 is the Wet Mix slider's 200 divided by 100, applied to both sides of modules 2 and 5.
    preset->chanOutAmp[2][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    // Chain two is modules 3, 4 and 5, with filters at 1800 and power 0.25. 1800 is the lowpass
    // slider's 1200 × 1.5, the scale its links to modules 3 and 5 carry.
    preset->filterFreq[3] = b2f(0x44, 0xE1, 0x00, 0x00);  // 1800
    preset->filterQ[3] = b2f(0x3F, 0xC0, 0x00, 0x00);     // 1.5
    preset->process[3] = kProcLowPass;
    preset->wave[3] = kWaveStereoIn;
    preset->chanOutBtn[3][0] = 0;
    preset->dest[3][0] = 4;
    preset->mod[3][0] = kModMix;
    preset->modAmp[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[3][1] = 0;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 1;
    preset->power[4] = b2f(0x3E, 0x80, 0x00, 0x00);  // 0.25
    preset->process[4] = kProcRaiseToPwr;
    preset->wave[4] = kWaveNoOsc;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 5;
    preset->mod[4][0] = kModMix;
    preset->modAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->filterFreq[5] = b2f(0x44, 0xE1, 0x00, 0x00);  // 1800
    preset->filterQ[5] = b2f(0x3F, 0xC0, 0x00, 0x00);     // 1.5
    preset->process[5] = kProcLowPass;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutAmp[5][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[5][0] = 1;
    preset->mod[5][0] = kModNoMod;
    preset->chanOutAmp[5][1] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[5][1] = 1;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 1;
    // Module 6 is the dry path at 0, which matches the Dry Mix slider's start of 0.
    preset->process[6] = kProcNotUsed;
    preset->wave[6] = kWaveStereoIn;
    preset->chanOutAmp[6][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[6][0] = 1;
    preset->mod[6][0] = kModNoMod;
    preset->chanOutAmp[6][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[6][1] = 1;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 0;
    // One slider moves all four filters at once. At 1200, the links set 1200 on modules 0 and 2
    // and 1800 on modules 3 and 5.
    preset->panel.sliderMin[0] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderMax[0] = b2f(0x45, 0x9C, 0x40, 0x00);      // 5000
    preset->panel.sliderCurrent[0] = b2f(0x44, 0x96, 0x00, 0x00);  // 1200
    std::memcpy(preset->panel.kDescS[0], "Lowpass Freq hz", 16);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = LinkFromField(3, kFieldTC);
    preset->panel.linkScaling[0][2] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    preset->panel.marked[0][3] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[0][3] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    preset->panel.marked[0][4] = 0;
    preset->panel.sliderMin[1] = b2f(0x3D, 0x4C, 0xCC, 0xCD);      // 0.05
    preset->panel.sliderMax[1] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[1] = b2f(0x3E, 0xCC, 0xCC, 0xCD);  // 0.4
    // Power Dist1 and Dist2 each link to one module's kFieldTC, modules 1 and 4, whose power
    // values of 0.4 and 0.25 equal the two sliders' starting values.
    std::memcpy(preset->panel.kDescS[1], "Power Dist1", 12);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x3D, 0x4C, 0xCC, 0xCD);      // 0.05
    preset->panel.sliderMax[2] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[2] = b2f(0x3E, 0x80, 0x00, 0x00);  // 0.25
    std::memcpy(preset->panel.kDescS[2], "Power Dist2", 12);
    preset->panel.marked[2][0] = LinkFromField(4, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x3D, 0xCC, 0xCC, 0xCD);      // 0.1
    preset->panel.sliderMax[3] = b2f(0x40, 0xA0, 0x00, 0x00);      // 5
    preset->panel.sliderCurrent[3] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    // A single Q slider sets kFieldQ on the four filter modules to the same 1.5.
    std::memcpy(preset->panel.kDescS[3], "Filter Qs", 10);
    preset->panel.marked[3][0] = LinkFromField(0, kFieldQ);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(2, kFieldQ);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = LinkFromField(3, kFieldQ);
    preset->panel.linkScaling[3][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][3] = LinkFromField(5, kFieldQ);
    preset->panel.linkScaling[3][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][4] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = LinkFromField(5, kFieldOutAmpL);
    preset->panel.linkScaling[4][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][3] = LinkFromField(5, kFieldOutAmpR);
    preset->panel.linkScaling[4][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][4] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[5] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(6, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(6, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "Grunge", 7);
    presetcount++;

    // 8 Hard/Soft Clipping
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The comment text is copied with a length of 141.
    std::memcpy(preset->panel.kCommentS,
                "Increase soft clipping by lowering EnvFol Thresh, raising SoftClip Depth, or lowering SoftClip Power. "
                "HardClip Depth controls hard clipping.",
                141);
    preset->oscOn[0] = 1;
    // Module 0 follows the stereo input's envelope. Its TC of 441.00003 is 10 × 44.1, the EnvFol
    // Time slider's 10 ms.
    preset->envFolFract[0] = b2f(0x3F, 0x7F, 0x99, 0x13);   // 0.9984295
    // 0.5 is the EnvFol Thresh slider's 50 divided by 100. That slider reaches this value through
    // module 0's kFieldQ link.
    preset->envFolThresh[0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->TC[0] = b2f(0x43, 0xDC, 0x80, 0x01);            // 441.00003
    preset->process[0] = kProcEnvFollow;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    // Module 0 sends kModPowerMod into module 1 at 0.5, the SoftClip Depth slider's 50 divided by
    // 100.
    preset->mod[0][0] = kModPowerMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // Module 1 raises the stereo input to 0.5, the SoftClip Power value, through its kFieldTC
    // link. It then sends kModMix at 2 into module 2.
    preset->power[1] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->process[1] = kProcRaiseToPwr;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    // 2 is the HardClip Depth slider's 200 divided by 100. That slider's minimum of 100 keeps this
    // send at 1 or more.
    preset->modAmp[1][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // Module 2 applies power 1 to what module 1 sends and outputs it at 1 on both sides, which is
    // Wet Mix's 100 divided by 100.
    preset->power[2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->process[2] = kProcRaiseToPwr;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    // Module 3 is the dry path at 0, which matches the Dry Mix slider's start of 0.
    preset->process[3] = kProcNotUsed;
    preset->wave[3] = kWaveStereoIn;
    preset->chanOutAmp[3][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[3][0] = 1;
    preset->mod[3][0] = kModNoMod;
    preset->chanOutAmp[3][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[3][1] = 1;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderMax[0] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    std::memcpy(preset->panel.kDescS[0], "EnvFol Time ms", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[1] = b2f(0x42, 0x48, 0x00, 0x00);  // 50
    std::memcpy(preset->panel.kDescS[1], "EnvFol Thresh", 14);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldQ);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[2] = b2f(0x42, 0x48, 0x00, 0x00);  // 50
    std::memcpy(preset->panel.kDescS[2], "SoftClip Depth", 15);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x3D, 0xCC, 0xCC, 0xCD);      // 0.1
    preset->panel.sliderMax[3] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[3] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    std::memcpy(preset->panel.kDescS[3], "SoftClip Power", 15);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderMax[4] = b2f(0x44, 0x7A, 0x00, 0x00);      // 1000
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[4], "HardClip Depth", 15);
    preset->panel.marked[4][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(3, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(3, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "Hard/Soft Clipping", 19);
    presetcount++;

    // 9 Rhythmic Gate
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The copy length of 70 is the text's 69 characters plus the terminator.
    std::memcpy(preset->panel.kCommentS, "Several overdriven sine LFOs in parallel are used to gate the signal.", 70);
    // Module 0 passes the stereo input at 1.4 on both sides, which is the Wet Mix slider's 140
    // divided by 100. This is the path the gate acts on.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // Module 1 is the dry path at 0, which matches the Dry Mix slider's start of 0.
    preset->process[1] = kProcNotUsed;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 1;
    // The sine's freq is 4 with fBtn set to kFreqUnitBPM. 4 is 240 / 60, and the Tempo slider
    // starts at 239.99998 with a link scale of 1.
    preset->freq[3] = b2f(0x40, 0x80, 0x00, 0x00);       // 4
    preset->initPhase[3] = b2f(0x40, 0x49, 0x0F, 0xDB);  // 3.1415927
    preset->fBtn[3] = kFreqUnitBPM;
    preset->note[3] = kNoteA;
    preset->oct[3] = 4;
    preset->process[3] = kProcNoProcess;
    preset->wave[3] = kWaveSine;
    preset->panel.kHzRptsS[3] = kFreqUnitBPM;
    preset->chanOutBtn[3][0] = 0;
    preset->dest[3][0] = 6;
    // Module 3 sends kModMix into module 6 at 10, the Transit. Slope slider's 1000 divided by 100.
    // This gain is what the program's comment means by overdriven.
    preset->mod[3][0] = kModMix;
    preset->modAmp[3][0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    preset->chanOutBtn[3][1] = 0;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 1;
    // Module 6 takes the sum of what the LFOs send, applies power 1, and sends kModAmplMod at 1
    // into module 0 (dest 0). It has no output of its own.
    preset->power[6] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->process[6] = kProcRaiseToPwr;
    preset->wave[6] = kWaveNoOsc;
    preset->chanOutBtn[6][0] = 0;
    preset->dest[6][0] = 0;
    preset->mod[6][0] = kModAmplMod;
    preset->modAmp[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[6][1] = 0;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 0;
    // The Tempo slider spans 15 to 480.
    preset->panel.sliderMin[0] = b2f(0x41, 0x70, 0x00, 0x00);      // 15
    preset->panel.sliderMax[0] = b2f(0x43, 0xF0, 0x00, 0x00);      // 480
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x6F, 0xFF, 0xFF);  // 239.99998
    std::memcpy(preset->panel.kDescS[0], "Tempo BPM", 10);
    preset->panel.marked[0][0] = LinkFromField(3, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // The Transit. Slope slider runs up to 20000, which would give a send gain of 200 into module
    // 6.
    preset->panel.sliderMax[1] = b2f(0x46, 0x9C, 0x40, 0x00);      // 20000
    preset->panel.sliderCurrent[1] = b2f(0x44, 0x7A, 0x00, 0x00);  // 1000
    std::memcpy(preset->panel.kDescS[1], "Transit. Slope", 15);
    preset->panel.marked[1][0] = LinkFromField(3, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x0C, 0x00, 0x00);  // 140
    std::memcpy(preset->panel.kDescS[2], "Wet Mix", 8);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[3] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[3], "Dry Mix", 8);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "Rhythmic Gate", 14);
    presetcount++;

    // 10 Rhythmic Gate 2
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS, "Several overdriven sine LFOs in parallel are used to gate the signal.", 70);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNotUsed;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 1;
    // Gate 2 keeps module 3 and adds module 4 at freq 2, also in BPM units. Both start at phase
    // 3.1415927.
    preset->freq[3] = b2f(0x40, 0x80, 0x00, 0x00);       // 4
    preset->initPhase[3] = b2f(0x40, 0x49, 0x0F, 0xDB);  // 3.1415927
    preset->fBtn[3] = kFreqUnitBPM;
    preset->note[3] = kNoteA;
    preset->oct[3] = 4;
    preset->process[3] = kProcNoProcess;
    preset->wave[3] = kWaveSine;
    preset->panel.kHzRptsS[3] = kFreqUnitBPM;
    preset->chanOutBtn[3][0] = 0;
    preset->dest[3][0] = 6;
    preset->mod[3][0] = kModMix;
    preset->modAmp[3][0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    preset->chanOutBtn[3][1] = 0;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 1;
    preset->freq[4] = b2f(0x40, 0x00, 0x00, 0x00);       // 2
    preset->initPhase[4] = b2f(0x40, 0x49, 0x0F, 0xDB);  // 3.1415927
    preset->fBtn[4] = kFreqUnitBPM;
    preset->note[4] = kNoteA;
    preset->oct[4] = 4;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveSine;
    preset->panel.kHzRptsS[4] = kFreqUnitBPM;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 6;
    // Module 4 also sends kModMix at 10 into module 6, so both LFOs are summed there.
    preset->mod[4][0] = kModMix;
    preset->modAmp[4][0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 1;
    preset->power[6] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->process[6] = kProcRaiseToPwr;
    preset->wave[6] = kWaveNoOsc;
    preset->chanOutBtn[6][0] = 0;
    preset->dest[6][0] = 0;
    preset->mod[6][0] = kModAmplMod;
    preset->modAmp[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[6][1] = 0;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x41, 0x70, 0x00, 0x00);      // 15
    preset->panel.sliderMax[0] = b2f(0x43, 0xF0, 0x00, 0x00);      // 480
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x6F, 0xFF, 0xFF);  // 239.99998
    std::memcpy(preset->panel.kDescS[0], "Tempo BPM", 10);
    preset->panel.marked[0][0] = LinkFromField(3, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    // The 0.5 scale ties module 4 to half the tempo: 240 × 0.5 / 60 = 2, which matches freq[4].
    preset->panel.marked[0][1] = LinkFromField(4, kFieldFreq);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->panel.marked[0][2] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x46, 0x9C, 0x40, 0x00);      // 20000
    preset->panel.sliderCurrent[1] = b2f(0x44, 0x7A, 0x00, 0x00);  // 1000
    std::memcpy(preset->panel.kDescS[1], "Transit. Slope", 15);
    preset->panel.marked[1][0] = LinkFromField(3, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    // The slope slider now drives modAmp on both LFO modules, keeping their send gains equal.
    preset->panel.marked[1][1] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x0C, 0x00, 0x00);  // 140
    std::memcpy(preset->panel.kDescS[2], "Wet Mix", 8);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[3] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[3], "Dry Mix", 8);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "Rhythmic Gate 2", 16);
    presetcount++;

    // 11 Rhythmic Gate 3
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS, "Several overdriven sine LFOs in parallel are used to gate the signal.", 70);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNotUsed;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // Gate 3 uses modules 2 and 3 at freq 4 and 2. Module 2 starts at phase 0 and module 3 at
    // phase 3.1415927.
    preset->freq[2] = b2f(0x40, 0x80, 0x00, 0x00);       // 4
    preset->initPhase[2] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[2] = kFreqUnitBPM;
    preset->note[2] = kNoteA;
    preset->oct[2] = 4;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveSine;
    preset->panel.kHzRptsS[2] = kFreqUnitBPM;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 6;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    preset->freq[3] = b2f(0x40, 0x00, 0x00, 0x00);       // 2
    preset->initPhase[3] = b2f(0x40, 0x49, 0x0F, 0xDB);  // 3.1415927
    preset->fBtn[3] = kFreqUnitBPM;
    preset->note[3] = kNoteA;
    preset->oct[3] = 4;
    preset->process[3] = kProcNoProcess;
    preset->wave[3] = kWaveSine;
    preset->panel.kHzRptsS[3] = kFreqUnitBPM;
    preset->chanOutBtn[3][0] = 0;
    preset->dest[3][0] = 6;
    preset->mod[3][0] = kModMix;
    preset->modAmp[3][0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    preset->chanOutBtn[3][1] = 0;
    preset->mod[3][1] = kModNoMod;
    // Modules 4 and 5 are switched off here, yet the Tempo and slope rows below still link to
    // them.
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 1;
    preset->power[6] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->process[6] = kProcRaiseToPwr;
    preset->wave[6] = kWaveNoOsc;
    preset->chanOutBtn[6][0] = 0;
    preset->dest[6][0] = 0;
    preset->mod[6][0] = kModAmplMod;
    preset->modAmp[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[6][1] = 0;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x41, 0x70, 0x00, 0x00);      // 15
    preset->panel.sliderMax[0] = b2f(0x43, 0xF0, 0x00, 0x00);      // 480
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x6F, 0xFF, 0xFF);  // 239.99998
    std::memcpy(preset->panel.kDescS[0], "Tempo BPM", 10);
    // Scales of 1, 0.5, 0.25 and 0.125 give 4, 2, 1 and 0.5 at 240 BPM, because 240 × scale / 60.
    preset->panel.marked[0][0] = LinkFromField(2, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(3, kFieldFreq);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->panel.marked[0][2] = LinkFromField(4, kFieldFreq);
    preset->panel.linkScaling[0][2] = b2f(0x3E, 0x80, 0x00, 0x00);  // 0.25
    preset->panel.marked[0][3] = LinkFromField(5, kFieldFreq);
    preset->panel.linkScaling[0][3] = b2f(0x3E, 0x00, 0x00, 0x00);  // 0.125
    preset->panel.marked[0][4] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x46, 0x9C, 0x40, 0x00);      // 20000
    preset->panel.sliderCurrent[1] = b2f(0x44, 0x7A, 0x00, 0x00);  // 1000
    std::memcpy(preset->panel.kDescS[1], "Transit. Slope", 15);
    // Four kFieldModAmpA links hold every LFO send at the same gain, 1000 / 100 = 10.
    preset->panel.marked[1][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(3, kFieldModAmpA);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[1][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][3] = LinkFromField(5, kFieldModAmpA);
    preset->panel.linkScaling[1][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][4] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x0C, 0x00, 0x00);  // 140
    std::memcpy(preset->panel.kDescS[2], "Wet Mix", 8);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[3] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[3], "Dry Mix", 8);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "Rhythmic Gate 3", 16);
    presetcount++;

    // 12 Rhythmic Gate 4
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS, "Several overdriven sine LFOs in parallel are used to gate the signal.", 70);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNotUsed;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->freq[2] = b2f(0x40, 0x80, 0x00, 0x00);       // 4
    // Gate 4 shifts module 2 to phase 3.1415927, the same phase as modules 3 and 4.
    preset->initPhase[2] = b2f(0x40, 0x49, 0x0F, 0xDB);  // 3.1415927
    preset->fBtn[2] = kFreqUnitBPM;
    preset->note[2] = kNoteA;
    preset->oct[2] = 4;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveSine;
    preset->panel.kHzRptsS[2] = kFreqUnitBPM;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 6;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    preset->freq[3] = b2f(0x40, 0x00, 0x00, 0x00);       // 2
    preset->initPhase[3] = b2f(0x40, 0x49, 0x0F, 0xDB);  // 3.1415927
    preset->fBtn[3] = kFreqUnitBPM;
    preset->note[3] = kNoteA;
    preset->oct[3] = 4;
    preset->process[3] = kProcNoProcess;
    preset->wave[3] = kWaveSine;
    preset->panel.kHzRptsS[3] = kFreqUnitBPM;
    preset->chanOutBtn[3][0] = 0;
    preset->dest[3][0] = 6;
    preset->mod[3][0] = kModMix;
    preset->modAmp[3][0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    preset->chanOutBtn[3][1] = 0;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 1;
    // freq 1 is 240 × 0.25 / 60, which matches the 0.25 scale on module 4's tempo link.
    preset->freq[4] = b2f(0x3F, 0x80, 0x00, 0x00);       // 1
    preset->initPhase[4] = b2f(0x40, 0x49, 0x0F, 0xDB);  // 3.1415927
    preset->fBtn[4] = kFreqUnitBPM;
    preset->note[4] = kNoteA;
    preset->oct[4] = 4;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveSine;
    preset->panel.kHzRptsS[4] = kFreqUnitBPM;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 6;
    preset->mod[4][0] = kModMix;
    preset->modAmp[4][0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    // Only module 5 stays off. The tempo row still lists it at scale 0.125.
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 1;
    preset->power[6] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->process[6] = kProcRaiseToPwr;
    preset->wave[6] = kWaveNoOsc;
    preset->chanOutBtn[6][0] = 0;
    preset->dest[6][0] = 0;
    preset->mod[6][0] = kModAmplMod;
    preset->modAmp[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[6][1] = 0;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x41, 0x70, 0x00, 0x00);      // 15
    preset->panel.sliderMax[0] = b2f(0x43, 0xF0, 0x00, 0x00);      // 480
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x6F, 0xFF, 0xFF);  // 239.99998
    std::memcpy(preset->panel.kDescS[0], "Tempo BPM", 10);
    preset->panel.marked[0][0] = LinkFromField(2, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(3, kFieldFreq);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->panel.marked[0][2] = LinkFromField(4, kFieldFreq);
    preset->panel.linkScaling[0][2] = b2f(0x3E, 0x80, 0x00, 0x00);  // 0.25
    preset->panel.marked[0][3] = LinkFromField(5, kFieldFreq);
    preset->panel.linkScaling[0][3] = b2f(0x3E, 0x00, 0x00, 0x00);  // 0.125
    preset->panel.marked[0][4] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x46, 0x9C, 0x40, 0x00);      // 20000
    preset->panel.sliderCurrent[1] = b2f(0x44, 0x7A, 0x00, 0x00);  // 1000
    std::memcpy(preset->panel.kDescS[1], "Transit. Slope", 15);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(3, kFieldModAmpA);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[1][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][3] = LinkFromField(5, kFieldModAmpA);
    preset->panel.linkScaling[1][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][4] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x0C, 0x00, 0x00);  // 140
    std::memcpy(preset->panel.kDescS[2], "Wet Mix", 8);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[3] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[3], "Dry Mix", 8);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "Rhythmic Gate 4", 16);
    presetcount++;

    // 13 Rhythmic Gate 5
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS, "Several overdriven sine LFOs in parallel are used to gate the signal.", 70);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNotUsed;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->freq[2] = b2f(0x40, 0x80, 0x00, 0x00);       // 4
    preset->initPhase[2] = b2f(0x40, 0x49, 0x0F, 0xDB);  // 3.1415927
    preset->fBtn[2] = kFreqUnitBPM;
    preset->note[2] = kNoteA;
    preset->oct[2] = 4;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveSine;
    preset->panel.kHzRptsS[2] = kFreqUnitBPM;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 6;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    preset->freq[3] = b2f(0x40, 0x00, 0x00, 0x00);       // 2
    preset->initPhase[3] = b2f(0x40, 0x49, 0x0F, 0xDB);  // 3.1415927
    preset->fBtn[3] = kFreqUnitBPM;
    preset->note[3] = kNoteA;
    preset->oct[3] = 4;
    preset->process[3] = kProcNoProcess;
    preset->wave[3] = kWaveSine;
    preset->panel.kHzRptsS[3] = kFreqUnitBPM;
    preset->chanOutBtn[3][0] = 0;
    preset->dest[3][0] = 6;
    preset->mod[3][0] = kModMix;
    preset->modAmp[3][0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    preset->chanOutBtn[3][1] = 0;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 1;
    preset->freq[4] = b2f(0x3F, 0x80, 0x00, 0x00);       // 1
    preset->initPhase[4] = b2f(0x40, 0x49, 0x0F, 0xDB);  // 3.1415927
    preset->fBtn[4] = kFreqUnitBPM;
    preset->note[4] = kNoteA;
    preset->oct[4] = 4;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveSine;
    preset->panel.kHzRptsS[4] = kFreqUnitBPM;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 6;
    preset->mod[4][0] = kModMix;
    preset->modAmp[4][0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    // Gate 5 switches module 5 on at freq 0.5, which is 240 × 0.125 / 60.
    preset->freq[5] = b2f(0x3F, 0x00, 0x00, 0x00);       // 0.5
    preset->initPhase[5] = b2f(0x40, 0x49, 0x0F, 0xDB);  // 3.1415927
    preset->fBtn[5] = kFreqUnitBPM;
    preset->note[5] = kNoteA;
    preset->oct[5] = 4;
    preset->process[5] = kProcNoProcess;
    preset->wave[5] = kWaveSine;
    preset->panel.kHzRptsS[5] = kFreqUnitBPM;
    preset->chanOutBtn[5][0] = 0;
    // All four LFO modules, 2 to 5, now send kModMix at 10 into module 6.
    preset->dest[5][0] = 6;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 1;
    preset->power[6] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->process[6] = kProcRaiseToPwr;
    preset->wave[6] = kWaveNoOsc;
    preset->chanOutBtn[6][0] = 0;
    preset->dest[6][0] = 0;
    preset->mod[6][0] = kModAmplMod;
    preset->modAmp[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[6][1] = 0;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x41, 0x70, 0x00, 0x00);      // 15
    preset->panel.sliderMax[0] = b2f(0x43, 0xF0, 0x00, 0x00);      // 480
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x6F, 0xFF, 0xFF);  // 239.99998
    std::memcpy(preset->panel.kDescS[0], "Tempo BPM", 10);
    preset->panel.marked[0][0] = LinkFromField(2, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(3, kFieldFreq);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->panel.marked[0][2] = LinkFromField(4, kFieldFreq);
    preset->panel.linkScaling[0][2] = b2f(0x3E, 0x80, 0x00, 0x00);  // 0.25
    preset->panel.marked[0][3] = LinkFromField(5, kFieldFreq);
    preset->panel.linkScaling[0][3] = b2f(0x3E, 0x00, 0x00, 0x00);  // 0.125
    preset->panel.marked[0][4] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x46, 0x9C, 0x40, 0x00);      // 20000
    preset->panel.sliderCurrent[1] = b2f(0x44, 0x7A, 0x00, 0x00);  // 1000
    std::memcpy(preset->panel.kDescS[1], "Transit. Slope", 15);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(3, kFieldModAmpA);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[1][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][3] = LinkFromField(5, kFieldModAmpA);
    preset->panel.linkScaling[1][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][4] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x0C, 0x00, 0x00);  // 140
    std::memcpy(preset->panel.kDescS[2], "Wet Mix", 8);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[3] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[3], "Dry Mix", 8);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "Rhythmic Gate 5", 16);
    presetcount++;

    // 14 RoboTalk
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The copy length of 102 is the text's 101 characters plus the terminator.
    std::memcpy(preset->panel.kCommentS,
                "Robotic sound generated using a short delay loop and lots of feedback. Delay Time controls the pitch.",
                102);
    preset->oscOn[0] = 1;
    // 441.00003 is 10 × 44.1, which matches the Delay Time slider's 10 ms.
    preset->TC[0] = b2f(0x43, 0xDC, 0x80, 0x01);  // 441.00003
    preset->process[0] = kProcDelay;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[0][0] = 1;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[0][1] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutAmp[1][0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[1][0] = 1;
    // Module 1 sends back into module 0 at 1.9499999, the Feedback slider's 195 divided by 100.
    // This closes the short delay loop.
    preset->dest[1][0] = 0;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0xF9, 0x99, 0x99);      // 1.9499999
    preset->chanOutAmp[1][1] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // Module 2 is the dry path at 0, which matches Dry Mix's start of 0.
    preset->process[2] = kProcNotUsed;
    preset->wave[2] = kWaveStereoIn;
    preset->chanOutAmp[2][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    // Modules 3 to 7 are switched off. This program is Boings without the vibrato module.
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x41, 0xF0, 0x00, 0x00);      // 30
    preset->panel.sliderCurrent[0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    std::memcpy(preset->panel.kDescS[0], "Delay Time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x46, 0x00, 0x00);      // 198
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x43, 0x00, 0x00);  // 195
    std::memcpy(preset->panel.kDescS[1], "Feedback", 9);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0xA0, 0x00, 0x00);      // 80
    preset->panel.sliderCurrent[2] = b2f(0x42, 0x20, 0x00, 0x00);  // 40
    std::memcpy(preset->panel.kDescS[2], "Wet Mix", 8);
    // The Wet Mix row has four links to the two output levels of modules 0 and 1. The slider's 40
    // gives 0.39999998 on each.
    preset->panel.marked[2][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[2][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][3] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[2][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][4] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[3] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[3], "Dry Mix", 8);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "RoboTalk", 9);
    presetcount++;

    // 15 RoboTalk Vibrato
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "Robotic sound generated using a short delay loop and lots of feedback. Delay Time controls pitch. LFO "
                "& Depth control pitch change.",
                132);
    preset->oscOn[0] = 1;
    preset->TC[0] = b2f(0x43, 0xDC, 0x80, 0x01);  // 441.00003
    preset->process[0] = kProcDelay;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[0][0] = 1;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[0][1] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[0][1] = 1;
    // Module 0's second send, kModMix into module 3, feeds the highpass that the Sparkle slider
    // sets the level of.
    preset->dest[0][1] = 3;
    preset->mod[0][1] = kModMix;
    preset->modAmp[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutAmp[1][0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 0;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0xF9, 0x99, 0x99);      // 1.9499999
    preset->chanOutAmp[1][1] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->process[2] = kProcNotUsed;
    preset->wave[2] = kWaveStereoIn;
    preset->chanOutAmp[2][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    // Module 3 highpasses what module 0 sends at 4000 with Q 1 and outputs 0.5 on both sides,
    // which is the Sparkle slider's 50 divided by 100.
    preset->filterFreq[3] = b2f(0x45, 0x7A, 0x00, 0x00);  // 4000
    preset->filterQ[3] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[3] = kProcHighPass;
    preset->wave[3] = kWaveNoOsc;
    preset->chanOutAmp[3][0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[3][0] = 1;
    preset->mod[3][0] = kModNoMod;
    preset->chanOutAmp[3][1] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[3][1] = 1;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 1;
    // Module 4 is a 5 Hz sine, which matches the LFO Freq slider. It sends kModDelayMod into
    // module 0 at 0.049999997, the Delay Mod Depth slider's 5 divided by 100.
    preset->freq[4] = b2f(0x40, 0xA0, 0x00, 0x00);       // 5
    preset->initPhase[4] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[4] = kFreqUnitHz;
    preset->note[4] = kNoteA;
    preset->oct[4] = 4;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveSine;
    preset->panel.kHzRptsS[4] = kFreqUnitHz;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 0;
    preset->mod[4][0] = kModDelayMod;
    preset->modAmp[4][0] = b2f(0x3D, 0x4C, 0xCC, 0xCC);  // 0.049999997
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x41, 0xF0, 0x00, 0x00);      // 30
    preset->panel.sliderCurrent[0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    std::memcpy(preset->panel.kDescS[0], "Delay Time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x46, 0x00, 0x00);      // 198
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x43, 0x00, 0x00);  // 195
    std::memcpy(preset->panel.kDescS[1], "Feedback", 9);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[2] = b2f(0x42, 0x48, 0x00, 0x00);  // 50
    std::memcpy(preset->panel.kDescS[2], "Sparkle", 8);
    preset->panel.marked[2][0] = LinkFromField(3, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(3, kFieldOutAmpR);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderCurrent[3] = b2f(0x40, 0xA0, 0x00, 0x00);  // 5
    std::memcpy(preset->panel.kDescS[3], "LFO Freq Hz", 12);
    preset->panel.marked[3][0] = LinkFromField(4, kFieldFreq);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderCurrent[4] = b2f(0x40, 0xA0, 0x00, 0x00);  // 5
    // 17 characters plus the terminator make 18.
    std::memcpy(preset->panel.kDescS[4], "Delay Mod Depth %", 18);
    preset->panel.marked[4][0] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x42, 0xA0, 0x00, 0x00);      // 80
    preset->panel.sliderCurrent[5] = b2f(0x42, 0x20, 0x00, 0x00);  // 40
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[5][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][3] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[5][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][4] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "RoboTalk Vibrato", 17);
    presetcount++;

    // 16 Spectral Inverter
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The comment text is copied with a length of 148.
    std::memcpy(preset->panel.kCommentS,
                "We Ring Modulate a signal, causing the difference freqs to cross zero, and then filter out the sum "
                "freqs. Slider A controls RingMod & filter freqs.",
                148);
    preset->oscOn[0] = 1;
    // Module 0 is a 5000 Hz sine with no output. It sends kModRingMod at 1 into module 1.
    preset->freq[0] = b2f(0x45, 0x9C, 0x40, 0x00);       // 5000
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = kNoteA;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModRingMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // Module 1 lowpasses the stereo input at 5000 with Q 0.8 and sends kModMix into module 2,
    // which filters the result again at the same settings.
    preset->filterFreq[1] = b2f(0x45, 0x9C, 0x40, 0x00);  // 5000
    preset->filterQ[1] = b2f(0x3F, 0x4C, 0xCC, 0xCD);     // 0.8
    preset->process[1] = kProcLowPass;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->filterFreq[2] = b2f(0x45, 0x9C, 0x40, 0x00);  // 5000
    preset->filterQ[2] = b2f(0x3F, 0x4C, 0xCC, 0xCD);     // 0.8
    preset->process[2] = kProcLowPass;
    preset->wave[2] = kWaveNoOsc;
    // 4 is the Wet Mix slider's 400 divided by 100.
    preset->chanOutAmp[2][0] = b2f(0x40, 0x80, 0x00, 0x00);  // 4
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x40, 0x80, 0x00, 0x00);  // 4
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    // Module 3 is the dry path at 0, which matches Dry Mix's start of 0.
    preset->process[3] = kProcNotUsed;
    preset->wave[3] = kWaveStereoIn;
    preset->chanOutAmp[3][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[3][0] = 1;
    preset->mod[3][0] = kModNoMod;
    preset->chanOutAmp[3][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[3][1] = 1;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // One slider ties the ring frequency and both cutoffs together. Its links set module 0's freq
    // and the kFieldTC of modules 1 and 2, so all three start at 5000.
    preset->panel.sliderMin[0] = b2f(0x44, 0x7A, 0x00, 0x00);      // 1000
    preset->panel.sliderMax[0] = b2f(0x46, 0x1C, 0x40, 0x00);      // 10000
    preset->panel.sliderCurrent[0] = b2f(0x45, 0x9C, 0x40, 0x00);  // 5000
    std::memcpy(preset->panel.kDescS[0], "RingMod Freq Hz", 16);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[0][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][3] = 0;
    preset->panel.sliderMin[1] = b2f(0x3D, 0xCC, 0xCC, 0xCD);      // 0.1
    preset->panel.sliderMax[1] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[1] = b2f(0x3F, 0x4C, 0xCC, 0xCD);  // 0.8
    std::memcpy(preset->panel.kDescS[1], "Q Slope", 8);
    // The Q slider sets kFieldQ on both lowpass modules, which start at 0.8.
    preset->panel.marked[1][0] = LinkFromField(1, kFieldQ);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(2, kFieldQ);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x44, 0x48, 0x00, 0x00);      // 800
    preset->panel.sliderCurrent[2] = b2f(0x43, 0xC8, 0x00, 0x00);  // 400
    std::memcpy(preset->panel.kDescS[2], "Wet Mix", 8);
    preset->panel.marked[2][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[3] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[3], "Dry Mix", 8);
    preset->panel.marked[3][0] = LinkFromField(3, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(3, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "Spectral Inverter", 18);
    presetcount++;

    // 17 Squelch
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The copy length of 62 is the text's 61 characters plus the terminator.
    std::memcpy(preset->panel.kCommentS, "Squelched Radio Effect, followed by voice and cockpit noises.", 62);
    preset->oscOn[0] = 1;
    // Module 0 bandpasses the stereo input at 1500 with Q 3, the Voice BP slider's value. It
    // outputs 2 on each side and sends kModMix at 5 into module 2.
    preset->filterFreq[0] = b2f(0x44, 0xBB, 0x80, 0x00);  // 1500
    preset->filterQ[0] = b2f(0x40, 0x40, 0x00, 0x00);     // 3
    preset->process[0] = kProcBandPass;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[0][0] = 1;
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x40, 0xA0, 0x00, 0x00);      // 5
    preset->chanOutAmp[0][1] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // Module 1 is highpassed noise at 2500, with an output of 0.5 on each side. Module 4
    // amplitude-modulates it.
    preset->filterFreq[1] = b2f(0x45, 0x1C, 0x40, 0x00);  // 2500
    preset->filterQ[1] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[1] = kProcHighPass;
    preset->wave[1] = kWaveNoise;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // Module 2 follows the envelope of what module 0 sends. Its TC of 882.00006 is 20 × 44.1, and
    // no slider is linked to it.
    preset->envFolFract[2] = b2f(0x3F, 0x7F, 0xCC, 0x84);   // 0.9992144
    preset->envFolThresh[2] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->TC[2] = b2f(0x44, 0x5C, 0x80, 0x01);            // 882.00006
    preset->process[2] = kProcEnvFollow;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 3;
    preset->mod[2][0] = kModMix;
    // Module 2 sends kModMix at 10 into module 3, which applies power 1 and passes the result on
    // to module 4.
    preset->modAmp[2][0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    preset->power[3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->process[3] = kProcRaiseToPwr;
    preset->wave[3] = kWaveNoOsc;
    preset->chanOutBtn[3][0] = 0;
    preset->dest[3][0] = 4;
    preset->mod[3][0] = kModMix;
    preset->modAmp[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[3][1] = 0;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 1;
    // 11025 is 250 × 44.1, which matches the Squelch Hold slider's 250.
    preset->TC[4] = b2f(0x46, 0x2C, 0x44, 0x00);  // 11025
    preset->process[4] = kProcSampHold;
    preset->wave[4] = kWaveNoOsc;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 1;
    preset->mod[4][0] = kModAmplMod;
    // Module 4 holds its input and amplitude-modulates module 1's noise with a negative amount of
    // -1.
    preset->modAmp[4][0] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->freq[5] = b2f(0x45, 0x16, 0x00, 0x00);       // 2400
    preset->initPhase[5] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[5] = kFreqUnitHz;
    preset->note[5] = kNoteA;
    preset->oct[5] = 4;
    preset->process[5] = kProcNoProcess;
    preset->wave[5] = kWaveSine;
    preset->panel.kHzRptsS[5] = kFreqUnitHz;
    // Module 5 is a 2400 Hz sine at 0.049999997, which is the Whine Vol slider's 5 divided by 100.
    preset->chanOutAmp[5][0] = b2f(0x3D, 0x4C, 0xCC, 0xCC);  // 0.049999997
    preset->chanOutBtn[5][0] = 1;
    preset->mod[5][0] = kModNoMod;
    preset->chanOutAmp[5][1] = b2f(0x3D, 0x4C, 0xCC, 0xCC);  // 0.049999997
    preset->chanOutBtn[5][1] = 1;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 1;
    preset->filterFreq[6] = b2f(0x42, 0xA0, 0x00, 0x00);  // 80
    preset->filterQ[6] = b2f(0x40, 0x00, 0x00, 0x00);     // 2
    preset->process[6] = kProcLowPass;
    preset->wave[6] = kWaveNoise;
    // Module 6 is noise lowpassed at 80 Hz with Q 2, output at 3 on each side. That is the Engine
    // Noise slider's 300 divided by 100.
    preset->chanOutAmp[6][0] = b2f(0x40, 0x40, 0x00, 0x00);  // 3
    preset->chanOutBtn[6][0] = 1;
    preset->mod[6][0] = kModNoMod;
    preset->chanOutAmp[6][1] = b2f(0x40, 0x40, 0x00, 0x00);  // 3
    preset->chanOutBtn[6][1] = 1;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderCurrent[0] = b2f(0x40, 0xA0, 0x00, 0x00);  // 5
    std::memcpy(preset->panel.kDescS[0], "Whine Vol.", 11);
    preset->panel.marked[0][0] = LinkFromField(5, kFieldOutAmpL);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(5, kFieldOutAmpR);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x44, 0x7A, 0x00, 0x00);      // 1000
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x96, 0x00, 0x00);  // 300
    std::memcpy(preset->panel.kDescS[1], "Engine Noise", 13);
    preset->panel.marked[1][0] = LinkFromField(6, kFieldOutAmpL);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(6, kFieldOutAmpR);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = 0;
    preset->panel.sliderMin[2] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderMax[2] = b2f(0x45, 0x7A, 0x00, 0x00);      // 4000
    preset->panel.sliderCurrent[2] = b2f(0x44, 0xBB, 0x80, 0x00);  // 1500
    std::memcpy(preset->panel.kDescS[2], "Voice BP", 9);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderMax[3] = b2f(0x44, 0x7A, 0x00, 0x00);      // 1000
    preset->panel.sliderCurrent[3] = b2f(0x43, 0x7A, 0x00, 0x00);  // 250
    std::memcpy(preset->panel.kDescS[3], "Squelch Hold", 13);
    preset->panel.marked[3][0] = LinkFromField(4, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[4], "Output Volume", 14);
    // The Output Volume slider's 200 gives 2 on module 0. Module 1's links carry a scale of 0.25,
    // giving 200 / 100 × 0.25 = 0.5, its stored level.
    preset->panel.marked[4][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[4][2] = b2f(0x3E, 0x80, 0x00, 0x00);  // 0.25
    preset->panel.marked[4][3] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[4][3] = b2f(0x3E, 0x80, 0x00, 0x00);  // 0.25
    preset->panel.marked[4][4] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "Squelch", 8);
    presetcount++;

    // 18 Vocal Remover
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The comment text is copied with a length of 135.
    std::memcpy(preset->panel.kCommentS,
                "Sets both channels to the diff between the left and right. If the vocal is exactly centered, it will "
                "be removed. Also enhances reverb.",
                135);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    // Module 0 takes only the left input at +2 on both sides, and module 1 takes only the right
    // input at -2. Their sum on each side is 2 × (L − R).
    preset->wave[0] = kWaveLeftIn;
    preset->chanOutAmp[0][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveRightIn;
    preset->chanOutAmp[1][0] = b2f(0xC0, 0x00, 0x00, 0x00);  // -2
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0xC0, 0x00, 0x00, 0x00);  // -2
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    // Modules 2 to 7 are off but keep the settings they were saved with.
    preset->oscOn[2] = 0;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveRightIn;
    preset->chanOutBtn[2][0] = 0;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->process[3] = kProcNoProcess;
    preset->wave[3] = kWaveNoOsc;
    preset->chanOutAmp[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[3][0] = 1;
    preset->mod[3][0] = kModNoMod;
    preset->chanOutAmp[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[3][1] = 1;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 0;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveNoOsc;
    preset->chanOutAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[4][0] = 1;
    preset->mod[4][0] = kModNoMod;
    preset->chanOutAmp[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 0;
    preset->process[5] = kProcNoProcess;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutAmp[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[5][0] = 1;
    preset->mod[5][0] = kModNoMod;
    preset->chanOutAmp[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[5][1] = 1;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 0;
    preset->process[6] = kProcNoProcess;
    preset->wave[6] = kWaveNoOsc;
    preset->chanOutAmp[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[6][0] = 1;
    preset->mod[6][0] = kModNoMod;
    preset->chanOutAmp[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[6][1] = 1;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 0;
    preset->process[7] = kProcNoProcess;
    preset->wave[7] = kWaveNoOsc;
    preset->chanOutAmp[7][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[0], "Output Volume", 14);
    // The single slider sets module 0's levels at scale 1 and module 1's at scale -1. The slider's
    // 200 gives +2 and -2, keeping the two levels equal and opposite.
    preset->panel.marked[0][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[0][2] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    preset->panel.marked[0][3] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[0][3] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    preset->panel.marked[0][4] = 0;
    // Slider rows 1 to 6 receive only a leading 0, because this program has one slider.
    preset->panel.marked[1][0] = 0;
    preset->panel.marked[2][0] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "Vocal Remover", 14);
    presetcount++;

    // 19 16mm Projector
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The copy length of 25 is the text's 24 characters plus the terminator.
    std::memcpy(preset->panel.kCommentS, "16mm classroom projector", 25);
    preset->oscOn[0] = 1;
    // Module 0 delays the stereo input by 441.00003, which is 10 × 44.1. It outputs 3 on each
    // side, the Output slider's 300 divided by 100.
    preset->TC[0] = b2f(0x43, 0xDC, 0x80, 0x01);  // 441.00003
    preset->process[0] = kProcDelay;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x40, 0x40, 0x00, 0x00);  // 3
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x40, 0x40, 0x00, 0x00);  // 3
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // Module 1 is a 24 Hz sine that sends kModDelayMod into module 0 at 0.005, the 24fps flutter
    // slider's 0.5 divided by 100.
    preset->freq[1] = b2f(0x41, 0xC0, 0x00, 0x00);       // 24
    preset->initPhase[1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[1] = kFreqUnitHz;
    preset->note[1] = kNoteA;
    preset->oct[1] = 4;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveSine;
    preset->panel.kHzRptsS[1] = kFreqUnitHz;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 0;
    preset->mod[1][0] = kModDelayMod;
    preset->modAmp[1][0] = b2f(0x3B, 0xA3, 0xD7, 0x0A);  // 0.005
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // Module 2 is a 0.2 Hz sine, one cycle per 5 seconds. It sends kModDelayMod at 0.29999998, the
    // wow slider's 30 divided by 100.
    preset->freq[2] = b2f(0x3E, 0x4C, 0xCC, 0xCD);       // 0.2
    preset->initPhase[2] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[2] = kFreqUnitHz;
    preset->note[2] = kNoteA;
    preset->oct[2] = 4;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveSine;
    preset->panel.kHzRptsS[2] = kFreqUnitHz;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 0;
    preset->mod[2][0] = kModDelayMod;
    preset->modAmp[2][0] = b2f(0x3E, 0x99, 0x99, 0x99);  // 0.29999998
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    // Module 3 is noise highpassed at 4000 with Q 0.7, output at 0.099999994, which is the Hiss
    // slider's 10 divided by 100.
    preset->filterFreq[3] = b2f(0x45, 0x7A, 0x00, 0x00);  // 4000
    preset->filterQ[3] = b2f(0x3F, 0x33, 0x33, 0x33);     // 0.7
    preset->process[3] = kProcHighPass;
    preset->wave[3] = kWaveNoise;
    preset->chanOutAmp[3][0] = b2f(0x3D, 0xCC, 0xCC, 0xCC);  // 0.099999994
    preset->chanOutBtn[3][0] = 1;
    preset->mod[3][0] = kModNoMod;
    preset->chanOutAmp[3][1] = b2f(0x3D, 0xCC, 0xCC, 0xCC);  // 0.099999994
    preset->chanOutBtn[3][1] = 1;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 1;
    // Module 4 is a 60 Hz sine output at 0.02, the Hum slider's 2 divided by 100.
    preset->freq[4] = b2f(0x42, 0x70, 0x00, 0x00);       // 60
    preset->initPhase[4] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[4] = kFreqUnitHz;
    preset->note[4] = kNoteA;
    preset->oct[4] = 4;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveSine;
    preset->panel.kHzRptsS[4] = kFreqUnitHz;
    preset->chanOutAmp[4][0] = b2f(0x3C, 0xA3, 0xD7, 0x0A);  // 0.02
    preset->chanOutBtn[4][0] = 1;
    preset->mod[4][0] = kModNoMod;
    preset->chanOutAmp[4][1] = b2f(0x3C, 0xA3, 0xD7, 0x0A);  // 0.02
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->freq[5] = b2f(0x41, 0xC0, 0x00, 0x00);       // 24
    preset->initPhase[5] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    // Module 5 is a 24 Hz saw raised to -8. It sends kModRingMod into module 6 instead of sounding
    // itself.
    preset->power[5] = b2f(0xC1, 0x00, 0x00, 0x00);      // -8
    preset->fBtn[5] = kFreqUnitHz;
    preset->note[5] = kNoteA;
    preset->oct[5] = 4;
    preset->process[5] = kProcRaiseToPwr;
    preset->wave[5] = kWaveSaw;
    preset->panel.kHzRptsS[5] = kFreqUnitHz;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 6;
    preset->mod[5][0] = kModRingMod;
    preset->modAmp[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 1;
    // Module 6 is noise bandpassed at 1000 with Q 2, output at 0.099999994. That is the Gate Noise
    // slider's 10 divided by 100, and module 5 modulates it.
    preset->filterFreq[6] = b2f(0x44, 0x7A, 0x00, 0x00);  // 1000
    preset->filterQ[6] = b2f(0x40, 0x00, 0x00, 0x00);     // 2
    preset->process[6] = kProcBandPass;
    preset->wave[6] = kWaveNoise;
    preset->chanOutAmp[6][0] = b2f(0x3D, 0xCC, 0xCC, 0xCC);  // 0.099999994
    preset->chanOutBtn[6][0] = 1;
    preset->mod[6][0] = kModNoMod;
    preset->chanOutAmp[6][1] = b2f(0x3D, 0xCC, 0xCC, 0xCC);  // 0.099999994
    preset->chanOutBtn[6][1] = 1;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x40, 0xA0, 0x00, 0x00);      // 5
    preset->panel.sliderCurrent[0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    std::memcpy(preset->panel.kDescS[0], "24fps flutter", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[1] = b2f(0x41, 0xF0, 0x00, 0x00);  // 30
    std::memcpy(preset->panel.kDescS[1], "5 second wow", 13);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[2] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    std::memcpy(preset->panel.kDescS[2], "Hiss", 5);
    preset->panel.marked[2][0] = LinkFromField(3, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(3, kFieldOutAmpR);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderCurrent[3] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    std::memcpy(preset->panel.kDescS[3], "Hum", 4);
    preset->panel.marked[3][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[4] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    std::memcpy(preset->panel.kDescS[4], "Gate Noise", 11);
    preset->panel.marked[4][0] = LinkFromField(6, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(6, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x44, 0x16, 0x00, 0x00);      // 600
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x96, 0x00, 0x00);  // 300
    std::memcpy(preset->panel.kDescS[5], "Output", 7);
    preset->panel.marked[5][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    // Only slider row 6 is left without links.
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "16mm Projector", 15);
    presetcount++;

    // 20 33 1/3 Record
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(
        preset->panel.kCommentS,
        "The signal is bandpass filtered, and surface hiss, pops and clicks  are added for an LP record effect.", 103);
    preset->oscOn[0] = 1;
    // Module 0 bandpasses the stereo input at 1200 with Q 0.5, and outputs 2 on each side, the Wet
    // Mix slider's 200 divided by 100.
    preset->filterFreq[0] = b2f(0x44, 0x96, 0x00, 0x00);  // 1200
    preset->filterQ[0] = b2f(0x3F, 0x00, 0x00, 0x00);     // 0.5
    preset->process[0] = kProcBandPass;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // Module 1 is noise raised to power 200. It has no output and sends kModMix into module 2.
    preset->power[1] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    preset->process[1] = kProcRaiseToPwr;
    preset->wave[1] = kWaveNoise;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 220.50002 is 5 × 44.1, which matches the Click HoldTime slider's 5. Module 2 holds what
    // module 1 sends and passes it to module 3.
    preset->TC[2] = b2f(0x43, 0x5C, 0x80, 0x01);  // 220.50002
    preset->process[2] = kProcSampHold;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 3;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    // Module 3 bandpasses the held signal at 3000 with Q 2 and outputs 1 on each side. No slider
    // changes this level.
    preset->filterFreq[3] = b2f(0x45, 0x3B, 0x80, 0x00);  // 3000
    preset->filterQ[3] = b2f(0x40, 0x00, 0x00, 0x00);     // 2
    preset->process[3] = kProcBandPass;
    preset->wave[3] = kWaveNoOsc;
    preset->chanOutAmp[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[3][0] = 1;
    preset->mod[3][0] = kModNoMod;
    preset->chanOutAmp[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[3][1] = 1;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 1;
    // Module 4 is noise highpassed at 6000 and output at 0.03. No slider links to it.
    preset->filterFreq[4] = b2f(0x45, 0xBB, 0x80, 0x00);  // 6000
    preset->filterQ[4] = b2f(0x3F, 0x33, 0x33, 0x33);     // 0.7
    preset->process[4] = kProcHighPass;
    preset->wave[4] = kWaveNoise;
    preset->chanOutAmp[4][0] = b2f(0x3C, 0xF5, 0xC2, 0x8F);  // 0.03
    preset->chanOutBtn[4][0] = 1;
    preset->mod[4][0] = kModNoMod;
    preset->chanOutAmp[4][1] = b2f(0x3C, 0xF5, 0xC2, 0x8F);  // 0.03
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    // Module 5 is the dry path at 0, which matches Dry Mix's start of 0.
    preset->process[5] = kProcNotUsed;
    preset->wave[5] = kWaveStereoIn;
    preset->chanOutAmp[5][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[5][0] = 1;
    preset->mod[5][0] = kModNoMod;
    preset->chanOutAmp[5][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[5][1] = 1;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderMax[0] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderCurrent[0] = b2f(0x40, 0xA0, 0x00, 0x00);  // 5
    std::memcpy(preset->panel.kDescS[0], "Click HoldTime", 15);
    preset->panel.marked[0][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    preset->panel.sliderMax[1] = b2f(0x45, 0xFA, 0x00, 0x00);      // 8000
    preset->panel.sliderCurrent[1] = b2f(0x45, 0x3B, 0x80, 0x00);  // 3000
    std::memcpy(preset->panel.kDescS[1], "Click filter hz", 16);
    preset->panel.marked[1][0] = LinkFromField(3, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x3D, 0xCC, 0xCC, 0xCD);      // 0.1
    preset->panel.sliderMax[2] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[2] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    std::memcpy(preset->panel.kDescS[2], "Click Q", 8);
    preset->panel.marked[2][0] = LinkFromField(3, kFieldQ);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderMax[3] = b2f(0x45, 0x9C, 0x40, 0x00);      // 5000
    preset->panel.sliderCurrent[3] = b2f(0x44, 0x96, 0x00, 0x00);  // 1200
    std::memcpy(preset->panel.kDescS[3], "Bandpass frq Hz", 16);
    preset->panel.marked[3][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x3D, 0xCC, 0xCC, 0xCD);      // 0.1
    preset->panel.sliderMax[4] = b2f(0x40, 0xA0, 0x00, 0x00);      // 5
    preset->panel.sliderCurrent[4] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    std::memcpy(preset->panel.kDescS[4], "Bandpass Q", 11);
    preset->panel.marked[4][0] = LinkFromField(0, kFieldQ);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(5, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(5, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "33 1/3 Record", 14);
    presetcount++;

    // 21 78 Record
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The comment text is copied with a length of 106.
    std::memcpy(
        preset->panel.kCommentS,
        "The signal is bandpass filtered, and surface hiss, pops and clicks  are added for a 78 RPM record effect.",
        106);
    preset->oscOn[0] = 1;
    // The 78 version narrows the band to 1000 with Q 1.2. Its output of 2.5 is the Wet Mix
    // slider's 250 divided by 100.
    preset->filterFreq[0] = b2f(0x44, 0x7A, 0x00, 0x00);  // 1000
    preset->filterQ[0] = b2f(0x3F, 0x99, 0x99, 0x9A);     // 1.2
    preset->process[0] = kProcBandPass;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x40, 0x20, 0x00, 0x00);  // 2.5
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x40, 0x20, 0x00, 0x00);  // 2.5
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // Power 100 on the noise, half of the 200 used in the 33 1/3 program.
    preset->power[1] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    preset->process[1] = kProcRaiseToPwr;
    preset->wave[1] = kWaveNoise;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 132.3 is 3 × 44.1, which matches the Click HoldTime slider's 3.
    preset->TC[2] = b2f(0x43, 0x04, 0x4C, 0xCD);  // 132.3
    preset->process[2] = kProcSampHold;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 3;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    // The click bandpass is at 2000 with Q 1.5 and an output of 1.5 on each side. No slider links
    // to that level.
    preset->filterFreq[3] = b2f(0x44, 0xFA, 0x00, 0x00);  // 2000
    preset->filterQ[3] = b2f(0x3F, 0xC0, 0x00, 0x00);     // 1.5
    preset->process[3] = kProcBandPass;
    preset->wave[3] = kWaveNoOsc;
    preset->chanOutAmp[3][0] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    preset->chanOutBtn[3][0] = 1;
    preset->mod[3][0] = kModNoMod;
    preset->chanOutAmp[3][1] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    preset->chanOutBtn[3][1] = 1;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 1;
    preset->filterFreq[4] = b2f(0x45, 0x7A, 0x00, 0x00);  // 4000
    preset->filterQ[4] = b2f(0x3F, 0x33, 0x33, 0x33);     // 0.7
    preset->process[4] = kProcHighPass;
    preset->wave[4] = kWaveNoise;
    // The hiss is highpassed at 4000 with a level of 0.08, higher than the 0.03 in the 33 1/3
    // program.
    preset->chanOutAmp[4][0] = b2f(0x3D, 0xA3, 0xD7, 0x0A);  // 0.08
    preset->chanOutBtn[4][0] = 1;
    preset->mod[4][0] = kModNoMod;
    preset->chanOutAmp[4][1] = b2f(0x3D, 0xA3, 0xD7, 0x0A);  // 0.08
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->process[5] = kProcNotUsed;
    preset->wave[5] = kWaveStereoIn;
    preset->chanOutAmp[5][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[5][0] = 1;
    preset->mod[5][0] = kModNoMod;
    preset->chanOutAmp[5][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[5][1] = 1;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderMax[0] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderCurrent[0] = b2f(0x40, 0x40, 0x00, 0x00);  // 3
    std::memcpy(preset->panel.kDescS[0], "Click HoldTime", 15);
    preset->panel.marked[0][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    preset->panel.sliderMax[1] = b2f(0x45, 0xFA, 0x00, 0x00);      // 8000
    preset->panel.sliderCurrent[1] = b2f(0x44, 0xFA, 0x00, 0x00);  // 2000
    std::memcpy(preset->panel.kDescS[1], "Click Filter Hz", 16);
    preset->panel.marked[1][0] = LinkFromField(3, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x3D, 0xCC, 0xCC, 0xCD);      // 0.1
    preset->panel.sliderMax[2] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[2] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    std::memcpy(preset->panel.kDescS[2], "Click Q", 8);
    preset->panel.marked[2][0] = LinkFromField(3, kFieldQ);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderMax[3] = b2f(0x45, 0x9C, 0x40, 0x00);      // 5000
    preset->panel.sliderCurrent[3] = b2f(0x44, 0x7A, 0x00, 0x00);  // 1000
    std::memcpy(preset->panel.kDescS[3], "Bandpass Frq Hz", 16);
    preset->panel.marked[3][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x3D, 0xCC, 0xCC, 0xCD);      // 0.1
    preset->panel.sliderMax[4] = b2f(0x40, 0xA0, 0x00, 0x00);      // 5
    preset->panel.sliderCurrent[4] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    std::memcpy(preset->panel.kDescS[4], "Bandpass Q", 11);
    preset->panel.marked[4][0] = LinkFromField(0, kFieldQ);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x7A, 0x00, 0x00);  // 250
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(5, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(5, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Assorted FX", 12);
    std::memcpy(preset->nameSav, "78 Record", 10);
    presetcount++;

    // presetcount is now 22 more than on entry, the index where the next category's records can
    // start.
    return presetcount;
}

}  // namespace vyk
