// The FM category: one oscillator modulates the frequency of another, or a
// delay time. maxDelaySamples is the value each program was saved with;
// selection recomputes it.
//
// Straight-line form: one store per field into a zeroed table (fields not
// written stay 0), every float given by its four bytes through b2f.
#include <cstring>

#include "presets/Banks.h"

namespace vyk {

// Fills six consecutive records of programs, starting at index presetcount, and returns
// presetcount plus 6 so a caller can chain the next loader from that index. The caller must pass
// an array with room for at least presetcount + 6 records, because nothing here checks bounds. No
// record is cleared before writing, so any field not stored keeps whatever the record already
// held. Each block writes its fields in the same order: header, comment text, oscillators, panel
// sliders with their links, then category and name.
int32_t LoadFMPresets(ourSettingsRecord* programs, int32_t presetcount) {
    ourSettingsRecord* preset;

    // 140 Car Alarm
    preset = &(programs[presetcount]);
    // version, VYKID and flags get the same three constants in each of the six records, so a
    // change to any of them affects the whole category at once.
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    // Each record stores 44100 as its rate. The delay preset's time values only agree at this
    // rate: 300 ms × 44100 / 1000 = 13230 samples.
    preset->rate = 44100;
    // The four presets built around a Raise or FM carrier have no delay process and store
    // maxDelaySamples as 1. Only the delay preset stores a large value.
    preset->maxDelaySamples = 1;
    // Each memcpy count is the string length plus one, so the terminating NUL is copied too. For
    // example, "FM" is copied as 3 bytes. Editing any text without updating its count drops the
    // terminator or reads past the literal.
    std::memcpy(preset->panel.kCommentS,
                "The negative modulation depth makes the sawtooth wave  slide down instead of up.", 81);
    // Oscillator 0 is the modulator in this preset. chanOutBtn[0][0] = 0 keeps it off the outputs,
    // dest[0][0] = 1 with kModFreqMod aims its first mod slot at oscillator 1, and modAmp[0][0]
    // holds the depth.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x40, 0x2C, 0xCC, 0xCC);       // 2.6999998
    // initPhase[0] holds the float value of pi. This is the only nonzero starting phase in the
    // file; every other oscillator starts at 0.
    preset->initPhase[0] = b2f(0x40, 0x49, 0x0F, 0xDB);  // 3.1415927
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = 1;
    preset->oct[0] = 0;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSaw;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModFreqMod;
    // The depth is negative. The stored comment ties this sign to the sawtooth sliding down.
    // Slider 2 keeps this value ×100 (-20.999998), and its range of -100 to 100 lets the sign be
    // flipped from the panel.
    preset->modAmp[0][0] = b2f(0xBE, 0x57, 0x0A, 0x3C);  // -0.20999998
    // The second mod slot of every oscillator in this file is set to kModNoMod, so each oscillator
    // drives at most one target.
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    // Oscillator 1 is the carrier, a 750 Hz sine. It is sent to both channels at 0.16, and that is
    // the only audible tone this preset makes.
    preset->oscOn[1] = 1;
    preset->freq[1] = b2f(0x44, 0x3B, 0x80, 0x00);       // 750
    preset->initPhase[1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[1] = kFreqUnitHz;
    preset->note[1] = 1;
    preset->oct[1] = 6;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveSine;
    preset->panel.kHzRptsS[1] = kFreqUnitHz;
    preset->chanOutAmp[1][0] = b2f(0x3E, 0x23, 0xD7, 0x0A);  // 0.16
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x3E, 0x23, 0xD7, 0x0A);  // 0.16
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    // Oscillators 2 to 6 are switched off, and only their oscOn flags are written. Their other
    // fields keep what the record held.
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    // Oscillator 7 carries the stereo input as the dry path with kProcNotUsed. Both of its channel
    // gains are 0, so the preset outputs only the FM tone until the Dry Mix slider is raised.
    preset->oscOn[7] = 1;
    preset->process[7] = kProcNotUsed;
    preset->wave[7] = kWaveStereoIn;
    preset->chanOutAmp[7][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    // Each slider row has a min, max, current value, a kDescS label and a list of links in marked,
    // each link with its own linkScaling factor. Each link list ends with a 0 entry. Slider 0's
    // current value of 750 equals freq[1], the carrier frequency it targets.
    preset->panel.sliderMin[0] = b2f(0x42, 0x20, 0x00, 0x00);      // 40
    preset->panel.sliderMax[0] = b2f(0x44, 0xFA, 0x00, 0x00);      // 2000
    preset->panel.sliderCurrent[0] = b2f(0x44, 0x3B, 0x80, 0x00);  // 750
    std::memcpy(preset->panel.kDescS[0], "Carrier Freq hz", 16);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    // The Mod Rate range is 0.2 to 10 Hz. Its current value of 2.6999998 is the same float as
    // freq[0], so the panel opens at the stored modulator rate.
    preset->panel.sliderMin[1] = b2f(0x3E, 0x4C, 0xCC, 0xCD);      // 0.2
    preset->panel.sliderMax[1] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[1] = b2f(0x40, 0x2C, 0xCC, 0xCC);  // 2.6999998
    std::memcpy(preset->panel.kDescS[1], "Mod Rate hz", 12);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    // For amplitude and depth targets, the stored slider value is 100 times the field. Here that
    // is -20.999998 against -0.20999998, and in Wet Mix below it is 16 against 0.16. Keep this
    // ratio when changing either number.
    preset->panel.sliderMin[2] = b2f(0xC2, 0xC8, 0x00, 0x00);      // -100
    preset->panel.sliderMax[2] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[2] = b2f(0xC1, 0xA7, 0xFF, 0xFF);  // -20.999998
    std::memcpy(preset->panel.kDescS[2], "Mod Depth", 10);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[3] = b2f(0x41, 0x80, 0x00, 0x00);  // 16
    std::memcpy(preset->panel.kDescS[3], "Wet Mix", 8);
    // Wet Mix holds two links, to the left and right outputs of oscillator 1, so one slider moves
    // both channel gains together. Its third entry closes the list.
    preset->panel.marked[3][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[4] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[4], "Dry Mix", 8);
    // Dry Mix links to oscillator 7's two output gains and opens at 0 to match the zero chanOutAmp
    // values above. Its range reaches 200, twice the Wet Mix maximum.
    preset->panel.marked[4][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    // Car Alarm uses only slider rows 0 to 4. Rows 5 and 6 get just a 0 first link and no min, max
    // or label.
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    // Every record in this file uses the category "FM". nameSav is the name shown for the program,
    // also copied with its NUL.
    std::memcpy(preset->categorySav, "FM", 3);
    std::memcpy(preset->nameSav, "Car Alarm", 10);
    // Advancing presetcount points the next block at the next record. Leaving out one of these
    // increments makes the following preset overwrite this one.
    presetcount++;

    // 141 FM-ed Delay Mod
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // 524288 is 2^19 samples, about 11.9 s at 44100. That is well above the 13230-sample delay
    // stored in TC[4] and the 26460 samples the Delay Time slider's 600 ms maximum would need.
    preset->maxDelaySamples = 524288;
    std::memcpy(
        preset->panel.kCommentS,
        "Sine wave FM controls the delay time, resulting in  FM-like effects being applied to the source signal.", 104);
    // This preset chains three oscillators. Oscillator 0 is off. Oscillator 1, a 3.5 Hz sine,
    // frequency-modulates oscillator 2 (dest 2, depth 0.25). Oscillator 2, at about 10 Hz,
    // modulates the delay of oscillator 4 (dest 4, kModDelayMod, depth 0.001). Only oscillator 4
    // reaches the outputs.
    preset->oscOn[0] = 0;
    preset->oscOn[1] = 1;
    preset->freq[1] = b2f(0x40, 0x60, 0x00, 0x00);       // 3.5
    preset->initPhase[1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[1] = kFreqUnitHz;
    preset->note[1] = 7;
    preset->oct[1] = -3;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveSine;
    preset->panel.kHzRptsS[1] = kFreqUnitHz;
    // Both LFOs have chanOutBtn off on both channels. They act only through their mod slots and
    // add no tone of their own.
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModFreqMod;
    preset->modAmp[1][0] = b2f(0x3E, 0x80, 0x00, 0x00);  // 0.25
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->freq[2] = b2f(0x41, 0x1F, 0xFF, 0xFF);       // 9.999999
    preset->initPhase[2] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[2] = kFreqUnitHz;
    preset->note[2] = 0;
    preset->oct[2] = 2;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveSine;
    preset->panel.kHzRptsS[2] = kFreqUnitHz;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 4;
    // kModDelayMod aims this mod slot at a delay time rather than a frequency. Its target,
    // oscillator 4, is the only oscillator here with process kProcDelay.
    preset->mod[2][0] = kModDelayMod;
    // DelayMod Depth opens at 0.1, 100 times this 0.001, in the same ratio as the other depth
    // sliders. Its range of 0 to 2 lets the panel raise the depth twentyfold.
    preset->modAmp[2][0] = b2f(0x3A, 0x83, 0x12, 0x6F);  // 0.001
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // TC[4] is the delay length in samples and matches the Delay Time slider's 300 ms: 300 × 44.1
    // = 13230. The extra .001 is the stored float, not a separate offset.
    preset->TC[4] = b2f(0x46, 0x4E, 0xB8, 0x01);  // 13230.001
    // Oscillator 4 runs the stereo input through kProcDelay. Its gain of 1.2 per channel makes it
    // the wet path, and Wet Mix opens at 120 to match.
    preset->process[4] = kProcDelay;
    preset->wave[4] = kWaveStereoIn;
    preset->chanOutAmp[4][0] = b2f(0x3F, 0x99, 0x99, 0x99);  // 1.1999999
    preset->chanOutBtn[4][0] = 1;
    preset->mod[4][0] = kModNoMod;
    preset->chanOutAmp[4][1] = b2f(0x3F, 0x99, 0x99, 0x99);  // 1.1999999
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    // Unlike the other presets, oscillator 7 here uses kWaveNoOsc rather than the stereo input. It
    // is still the target of the Dry Mix links, with both gains at 0.
    preset->oscOn[7] = 1;
    preset->process[7] = kProcNotUsed;
    preset->wave[7] = kWaveNoOsc;
    preset->chanOutAmp[7][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    // Both LFO frequency sliders share a range of 1 to 500 Hz. They open at 3.5 and 9.999999, the
    // values stored in freq[1] and freq[2].
    preset->panel.sliderMin[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderMax[0] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    preset->panel.sliderCurrent[0] = b2f(0x40, 0x60, 0x00, 0x00);  // 3.5
    std::memcpy(preset->panel.kDescS[0], "LFO 1 Freq Hz", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderMax[1] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    preset->panel.sliderCurrent[1] = b2f(0x41, 0x1F, 0xFF, 0xFF);  // 9.999999
    std::memcpy(preset->panel.kDescS[1], "LFO 2 Freq Hz", 14);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldFreq);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    // FM Depth opens at 25, matching modAmp[1][0] = 0.25 under the 100:1 ratio. Its link targets
    // oscillator 1's first mod amount.
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[2] = b2f(0x41, 0xC8, 0x00, 0x00);  // 25
    std::memcpy(preset->panel.kDescS[2], "FM Depth", 9);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x40, 0x00, 0x00, 0x00);      // 2
    preset->panel.sliderCurrent[3] = b2f(0x3D, 0xCC, 0xCC, 0xCD);  // 0.1
    std::memcpy(preset->panel.kDescS[3], "DelayMod Depth", 15);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    // Delay Time is entered in ms and linked to TC[4] with scaling 1. The panel value (300) and
    // the stored field (13230 samples) differ by the rate factor, so changing one by hand needs
    // the other recomputed.
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x44, 0x16, 0x00, 0x00);      // 600
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x96, 0x00, 0x00);  // 300
    std::memcpy(preset->panel.kDescS[4], "Delay Time ms", 14);
    preset->panel.marked[4][0] = LinkFromField(4, kFieldTC);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    // Wet Mix runs from 0 to 160 here, and its current 120 corresponds to the 1.2 output gains of
    // oscillator 4.
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x20, 0x00, 0x00);      // 160
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xF0, 0x00, 0x00);  // 120
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    // This preset fills all seven slider rows, 0 to 6. No bare 0 rows follow, as they do in
    // presets with fewer controls.
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "FM", 3);
    std::memcpy(preset->nameSav, "FM-ed Delay Mod", 16);
    presetcount++;

    // 142 Ray Gun
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // Ray Gun copies Car Alarm's layout: modulator 0 feeding carrier 1, oscillators 2 to 6 off,
    // and oscillator 7 as the dry input. Only the modulator wave (sine), rates, depth and slider
    // ranges differ.
    preset->maxDelaySamples = 1;
    std::memcpy(preset->panel.kCommentS, "Simple FM effect", 17);
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x41, 0x8A, 0x66, 0x65);       // 17.299997
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = 1;
    preset->oct[0] = 0;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModFreqMod;
    // The positive depth of 0.35 is 35 on the Mod Depth slider, whose range here is 0 to 100
    // rather than the signed -100 to 100 of Car Alarm.
    preset->modAmp[0][0] = b2f(0x3E, 0xB3, 0x33, 0x33);  // 0.35
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->freq[1] = b2f(0x44, 0x8A, 0x96, 0x66);       // 1108.7
    preset->initPhase[1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[1] = kFreqUnitHz;
    preset->note[1] = 1;
    preset->oct[1] = 6;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveSine;
    preset->panel.kHzRptsS[1] = kFreqUnitHz;
    preset->chanOutAmp[1][0] = b2f(0x3E, 0x23, 0xD7, 0x0A);  // 0.16
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x3E, 0x23, 0xD7, 0x0A);  // 0.16
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 1;
    preset->process[7] = kProcNotUsed;
    preset->wave[7] = kWaveStereoIn;
    preset->chanOutAmp[7][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    // The carrier slider runs from 50 to 2000 Hz and opens at 1108.7, the value in freq[1].
    preset->panel.sliderMin[0] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderMax[0] = b2f(0x44, 0xFA, 0x00, 0x00);      // 2000
    preset->panel.sliderCurrent[0] = b2f(0x44, 0x8A, 0x96, 0x66);  // 1108.7
    std::memcpy(preset->panel.kDescS[0], "Carrier Freq hz", 16);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    // Mod Rate ranges from 0.1 to 30 Hz. The current 17.299997 is the float stored in freq[0].
    preset->panel.sliderMin[1] = b2f(0x3D, 0xCC, 0xCC, 0xCD);      // 0.1
    preset->panel.sliderMax[1] = b2f(0x41, 0xF0, 0x00, 0x00);      // 30
    preset->panel.sliderCurrent[1] = b2f(0x41, 0x8A, 0x66, 0x65);  // 17.299997
    std::memcpy(preset->panel.kDescS[1], "Mod Rate hz", 12);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[2] = b2f(0x42, 0x0C, 0x00, 0x00);  // 35
    std::memcpy(preset->panel.kDescS[2], "Mod Depth", 10);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // Wet Mix tops out at 50 here, half of Car Alarm's 100. It opens at 16 for the carrier's 0.16
    // gains.
    preset->panel.sliderMax[3] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderCurrent[3] = b2f(0x41, 0x80, 0x00, 0x00);  // 16
    std::memcpy(preset->panel.kDescS[3], "Wet Mix", 8);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[4] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[4], "Dry Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "FM", 3);
    std::memcpy(preset->nameSav, "Ray Gun", 8);
    presetcount++;

    // 143 Siren
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // Siren keeps the two-oscillator FM pair but adds a power stage on the carrier. The stored
    // comment describes its effect on the sine's harmonics.
    preset->maxDelaySamples = 1;
    std::memcpy(preset->panel.kCommentS,
                "Raising the output to the 2nd power (adjusted for sign)  gives the sine wave some higher harmonics.",
                100);
    preset->oscOn[0] = 1;
    // This modulator is a sine with a positive depth of 0.21. Its rate of 2.7000003 differs from
    // Car Alarm's 2.6999998 only in the last bits of the float.
    preset->freq[0] = b2f(0x40, 0x2C, 0xCC, 0xCE);       // 2.7000003
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = 1;
    preset->oct[0] = 0;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModFreqMod;
    preset->modAmp[0][0] = b2f(0x3E, 0x57, 0x0A, 0x3D);  // 0.21
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->freq[1] = b2f(0x44, 0x3B, 0x80, 0x00);       // 750
    preset->initPhase[1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    // power[1] = 2 is used with process kProcRaiseToPwr below. Slider 3, "Raise to Power", opens
    // at the same 2, within a range of 0 to 5.
    preset->power[1] = b2f(0x40, 0x00, 0x00, 0x00);      // 2
    preset->fBtn[1] = kFreqUnitHz;
    preset->note[1] = 1;
    preset->oct[1] = 6;
    preset->process[1] = kProcRaiseToPwr;
    preset->wave[1] = kWaveSine;
    preset->panel.kHzRptsS[1] = kFreqUnitHz;
    // The carrier gain is 0.19999999 per channel, and Wet Mix opens at 20 to match under the 100:1
    // ratio.
    preset->chanOutAmp[1][0] = b2f(0x3E, 0x4C, 0xCC, 0xCC);  // 0.19999999
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x3E, 0x4C, 0xCC, 0xCC);  // 0.19999999
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 1;
    preset->process[7] = kProcNotUsed;
    preset->wave[7] = kWaveStereoIn;
    preset->chanOutAmp[7][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    // This slider block has the same carrier, rate and depth rows as Car Alarm. The power control
    // is inserted as row 3, so Wet and Dry Mix move down to rows 4 and 5.
    preset->panel.sliderMin[0] = b2f(0x42, 0x20, 0x00, 0x00);      // 40
    preset->panel.sliderMax[0] = b2f(0x44, 0xFA, 0x00, 0x00);      // 2000
    preset->panel.sliderCurrent[0] = b2f(0x44, 0x3B, 0x80, 0x00);  // 750
    std::memcpy(preset->panel.kDescS[0], "Carrier Freq hz", 16);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x3D, 0xCC, 0xCC, 0xCD);      // 0.1
    preset->panel.sliderMax[1] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[1] = b2f(0x40, 0x2C, 0xCC, 0xCE);  // 2.7000003
    std::memcpy(preset->panel.kDescS[1], "Mod Rate hz", 12);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[2] = b2f(0x41, 0xA8, 0x00, 0x00);  // 21
    std::memcpy(preset->panel.kDescS[2], "Mod Depth", 10);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x40, 0xA0, 0x00, 0x00);      // 5
    preset->panel.sliderCurrent[3] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    std::memcpy(preset->panel.kDescS[3], "Raise to Power", 15);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderCurrent[4] = b2f(0x41, 0xA0, 0x00, 0x00);  // 20
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[5] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    // Siren uses slider rows 0 to 5, so only row 6 gets the bare 0 link entry.
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "FM", 3);
    std::memcpy(preset->nameSav, "Siren", 6);
    presetcount++;

    // 144 Telephone Ring
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // Telephone Ring uses a square-wave modulator. The carrier therefore switches between two
    // pitches instead of sweeping, and Mod Depth sets the gap between them.
    preset->maxDelaySamples = 1;
    std::memcpy(preset->panel.kCommentS,
                "Mod Depth controls the musical interval produced by the square LFO. (For a major 3rd interval, square "
                "root of 5/4 yields 1.095 -> 9.5% mod.)",
                141);
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x41, 0x20, 0x00, 0x00);       // 10
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = 9;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSquare;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModFreqMod;
    // Mod Depth stores 9.54, 100 times this 0.0954, in a range of 0 to 20. The narrow range keeps
    // the slider's resolution on small intervals.
    preset->modAmp[0][0] = b2f(0x3D, 0xC3, 0x61, 0x13);  // 0.0954
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // The carrier runs at 1000.00006 Hz, and its slider runs from 60 to 2000 Hz with the same
    // current value.
    preset->freq[1] = b2f(0x44, 0x7A, 0x00, 0x01);       // 1000.00006
    preset->initPhase[1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[1] = kFreqUnitHz;
    preset->note[1] = 0;
    preset->oct[1] = 6;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveSine;
    preset->panel.kHzRptsS[1] = kFreqUnitHz;
    preset->chanOutAmp[1][0] = b2f(0x3E, 0x4C, 0xCC, 0xCC);  // 0.19999999
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x3E, 0x4C, 0xCC, 0xCC);  // 0.19999999
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 1;
    preset->process[7] = kProcNotUsed;
    preset->wave[7] = kWaveStereoIn;
    preset->chanOutAmp[7][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    preset->panel.sliderMin[0] = b2f(0x42, 0x70, 0x00, 0x00);      // 60
    preset->panel.sliderMax[0] = b2f(0x44, 0xFA, 0x00, 0x00);      // 2000
    preset->panel.sliderCurrent[0] = b2f(0x44, 0x7A, 0x00, 0x01);  // 1000.00006
    std::memcpy(preset->panel.kDescS[0], "Carrier Freq hz", 16);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    // Mod Rate runs from 0.3 to 20 Hz and opens at the 10 Hz stored in freq[0].
    preset->panel.sliderMin[1] = b2f(0x3E, 0x99, 0x99, 0x9A);      // 0.3
    preset->panel.sliderMax[1] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderCurrent[1] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    std::memcpy(preset->panel.kDescS[1], "Mod Rate hz", 12);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderCurrent[2] = b2f(0x41, 0x18, 0xA3, 0xD7);  // 9.54
    std::memcpy(preset->panel.kDescS[2], "Mod Depth", 10);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderCurrent[3] = b2f(0x41, 0xA0, 0x00, 0x00);  // 20
    std::memcpy(preset->panel.kDescS[3], "Wet Mix", 8);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[4] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[4], "Dry Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "FM", 3);
    std::memcpy(preset->nameSav, "Telephone Ring", 15);
    presetcount++;

    // 145 Two-tone siren
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    preset->maxDelaySamples = 1;
    // The Two-tone siren combines Telephone Ring's square modulator with Siren's power stage. A
    // 1.2 Hz square wave switches a 700 Hz carrier, and the carrier's output is raised to the
    // power 2.
    std::memcpy(preset->panel.kCommentS, "Two-tone siren, with a sine pulse wave.", 40);
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x3F, 0x99, 0x99, 0x99);       // 1.1999999
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = 1;
    preset->oct[0] = 0;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSquare;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModFreqMod;
    // The depth of 0.13 appears on the panel as 13 in the FreqMod Depth row, whose range of 0 to
    // 26 centres the default.
    preset->modAmp[0][0] = b2f(0x3E, 0x05, 0x1E, 0xB8);  // 0.13
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->freq[1] = b2f(0x44, 0x2F, 0x00, 0x00);       // 700
    preset->initPhase[1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->power[1] = b2f(0x40, 0x00, 0x00, 0x00);      // 2
    preset->fBtn[1] = kFreqUnitHz;
    preset->note[1] = 1;
    preset->oct[1] = 6;
    preset->process[1] = kProcRaiseToPwr;
    preset->wave[1] = kWaveSine;
    preset->panel.kHzRptsS[1] = kFreqUnitHz;
    preset->chanOutAmp[1][0] = b2f(0x3E, 0x38, 0x51, 0xEB);  // 0.17999999
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x3E, 0x38, 0x51, 0xEB);  // 0.17999999
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 1;
    preset->process[7] = kProcNotUsed;
    preset->wave[7] = kWaveStereoIn;
    preset->chanOutAmp[7][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    // The slider order differs from the other presets here: the LFO comes first and the carrier
    // third. The LFO range of 0.2 to 2.3999999 puts its maximum at twice the current 1.1999999.
    preset->panel.sliderMin[0] = b2f(0x3E, 0x4C, 0xCC, 0xCD);      // 0.2
    preset->panel.sliderMax[0] = b2f(0x40, 0x19, 0x99, 0x99);      // 2.3999999
    preset->panel.sliderCurrent[0] = b2f(0x3F, 0x99, 0x99, 0x99);  // 1.1999999
    std::memcpy(preset->panel.kDescS[0], "LFO Freq hz", 12);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x41, 0xD0, 0x00, 0x00);      // 26
    preset->panel.sliderCurrent[1] = b2f(0x41, 0x50, 0x00, 0x00);  // 13
    std::memcpy(preset->panel.kDescS[1], "FreqMod Depth", 14);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    // Sine Freq runs from 40 to 1400 Hz. Its current 700 equals freq[1] and is half the maximum.
    preset->panel.sliderMin[2] = b2f(0x42, 0x20, 0x00, 0x00);      // 40
    preset->panel.sliderMax[2] = b2f(0x44, 0xAF, 0x00, 0x00);      // 1400
    preset->panel.sliderCurrent[2] = b2f(0x44, 0x2F, 0x00, 0x00);  // 700
    std::memcpy(preset->panel.kDescS[2], "Sine Freq hz", 13);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldFreq);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    // Power distort opens at 2 to match power[1], within a range of 0 to 4.
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x40, 0x80, 0x00, 0x00);      // 4
    preset->panel.sliderCurrent[3] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    std::memcpy(preset->panel.kDescS[3], "Power distort.", 15);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    // Wet Mix opens at 18 for the 0.17999999 carrier gains, with a maximum of 50.
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderCurrent[4] = b2f(0x41, 0x90, 0x00, 0x00);  // 18
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[5] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    // Rows 0 to 5 are in use, so row 6 is the only empty one.
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "FM", 3);
    std::memcpy(preset->nameSav, "Two-tone siren", 15);
    // After this sixth increment, presetcount is six past the value passed in.
    presetcount++;

    // The returned index is the first record this function did not write. A following loader can
    // start there without overlapping these six.
    return presetcount;
}

}  // namespace vyk
