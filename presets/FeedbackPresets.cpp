// The Feedback category: loops through Mix around a Delay module, some with
// a swept band-pass in the loop or a follower or oscillator steering it.
//
// Straight-line form: one store per field into a zeroed table (fields not
// written stay 0), every float given by its four bytes through b2f.
#include <cstring>

#include "presets/Banks.h"

namespace vyk {

// Fills eleven consecutive records, starting at programs[presetcount], and returns the index just
// past the last one, which is presetcount + 11. Each block takes the address of the next entry and
// writes the header fields, the processing slots, the panel sliders with their links, and the
// category and name. Only then does it increment presetcount. Nothing checks bounds, so the caller
// must pass an array with room for presetcount + 11 records. Those entries must already be zeroed,
// because any field a block skips keeps its old contents.
int32_t LoadFeedbackPresets(ourSettingsRecord* programs, int32_t presetcount) {
    // Each block re-points this at the current entry before its first store. A block copied
    // without that assignment would overwrite the record before it.
    ourSettingsRecord* preset;

    // 67 Alt Feedback
    preset = &(programs[presetcount]);
    // The same four header values open each block. The rate of 44100 also accounts for the TC
    // values below: each delay or follower TC equals its slider's millisecond value times 44.1.
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The byte count is the text length plus one, so the terminating zero is copied too.
    // "Feedback", for example, is 8 characters and is copied with 9. If a text changes, its count
    // must change with it. A count one short drops the terminator, and a larger one reads past the
    // end of the literal.
    std::memcpy(preset->panel.kCommentS, "Alternates between two flavors of feedback distortion.", 55);
    preset->oscOn[0] = 1;
    // Slot 0 is a square-wave source at 0.7 in Hz units, and slider 3 ("Square Rate Hz") shows the
    // same 0.7. Frequency sliders in this file carry the value unscaled, unlike the
    // percentage-style amount sliders.
    preset->freq[0] = b2f(0x3F, 0x33, 0x33, 0x33);       // 0.7
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = kNoteA;
    preset->oct[0] = -3;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSquare;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    // Slot 0 targets slot 1 with kModDelayMod at amount 1, so the square wave acts on the delay
    // slot. Both of its output buttons are 0. dest[0][1] is never written, so it keeps the 0 of
    // the zeroed entry.
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 396.9 is the "Delay Time ms" slider's current 9 times 44.1. Keep the two in step when
    // editing, or the panel will show a time the stored TC does not hold.
    preset->TC[1] = b2f(0x43, 0xC6, 0x73, 0x34);  // 396.90002
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0x3E, 0xA8, 0xF5, 0xC2);  // 0.32999998
    preset->chanOutBtn[1][0] = 1;
    // Slot 1 sends into slot 2 through Mix at 1.132, and slot 2 sends back into slot 1 below.
    // Together the two sends close the feedback loop. No slider links this 1.132, so from the
    // panel only the return amount in slot 2 changes the loop gain.
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x90, 0xE5, 0x60);      // 1.132
    preset->chanOutAmp[1][1] = b2f(0x3E, 0xA8, 0xF5, 0xC2);  // 0.32999998
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveNoOsc;
    // Slot 2 has no oscillator and no process and only passes the loop signal on. Its 0.33 outputs
    // match the Wet Mix slider's 33 divided by 100, the same as slot 1's outputs.
    preset->chanOutAmp[2][0] = b2f(0x3E, 0xA8, 0xF5, 0xC2);  // 0.32999998
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    // This is the loop's return amount. It is the Feedback slider's current 150 divided by 100,
    // and the slider's top of 155 caps it at 1.55.
    preset->modAmp[2][0] = b2f(0x3F, 0xC0, 0x00, 0x00);      // 1.5
    preset->chanOutAmp[2][1] = b2f(0x3E, 0xA8, 0xF5, 0xC2);  // 0.32999998
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    // Slot 3 takes the stereo input with process kProcNotUsed. Its outputs are 0 because the Dry
    // Mix slider linked to them sits at 0, so by default this preset plays only the wet signal.
    preset->oscOn[3] = 1;
    preset->process[3] = kProcNotUsed;
    preset->wave[3] = kWaveStereoIn;
    preset->chanOutAmp[3][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[3][0] = 1;
    preset->mod[3][0] = kModNoMod;
    preset->chanOutAmp[3][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[3][1] = 1;
    preset->mod[3][1] = kModNoMod;
    // Slots 4 to 7 are switched off explicitly, although the zeroed entry would already hold 0
    // there.
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderCurrent[0] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[0], "DelayMod Depth", 15);
    // LinkFromField(0, kFieldModAmpA) pairs slider 0 with slot 0's first modulation amount. That
    // amount holds 1, which is the slider's 100 divided by 100, with a link scaling of 1.
    preset->panel.marked[0][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x41, 0xC8, 0x00, 0x00);      // 25
    preset->panel.sliderCurrent[1] = b2f(0x41, 0x10, 0x00, 0x00);  // 9
    std::memcpy(preset->panel.kDescS[1], "Delay Time ms", 14);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x1B, 0x00, 0x00);      // 155
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x16, 0x00, 0x00);  // 150
    std::memcpy(preset->panel.kDescS[2], "Feedback", 9);
    preset->panel.marked[2][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x3E, 0x4C, 0xCC, 0xCD);      // 0.2
    preset->panel.sliderMax[3] = b2f(0x40, 0x00, 0x00, 0x00);      // 2
    preset->panel.sliderCurrent[3] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    std::memcpy(preset->panel.kDescS[3], "Square Rate Hz", 15);
    preset->panel.marked[3][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x42, 0x70, 0x00, 0x00);      // 60
    preset->panel.sliderCurrent[4] = b2f(0x42, 0x04, 0x00, 0x00);  // 33
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    // Wet Mix drives four targets: both output channels of slot 1 and of slot 2, each at scaling
    // 1. So 33 gives 0.33 in all four chanOutAmp fields set above.
    preset->panel.marked[4][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[4][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][3] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[4][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    // A 0 follows each slider's last link, as here after four links. A slider that gains a link
    // needs its 0 moved one place further on.
    preset->panel.marked[4][4] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x42, 0x70, 0x00, 0x00);      // 60
    preset->panel.sliderCurrent[5] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(3, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(3, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    // Slider 6 gets only a 0 in its first link place, so this panel uses sliders 0 to 5. Its range
    // and label stay zero from the zeroed entry.
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Feedback", 9);
    std::memcpy(preset->nameSav, "Alt Feedback", 13);
    // Advancing only after the name is written means every store in this block lands in one
    // record. The next block reads the new index.
    presetcount++;

    // 68 Echo/Feedback 1
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The two adjacent literals join into one string at compile time. The byte count has to cover
    // the joined text plus its terminator.
    std::memcpy(preset->panel.kCommentS,
                "An echo loop in which the signal goes through a slowly-swept lowpass filter each time through, "
                "simulating recording tape feedback with a moving mic.",
                149);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    // In this preset slot 0 is the dry path. Its 0.093 on both channels is the Dry Mix slider's
    // 9.3 divided by 100.
    preset->chanOutAmp[0][0] = b2f(0x3D, 0xBE, 0x76, 0xC9);  // 0.093
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3D, 0xBE, 0x76, 0xC9);  // 0.093
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 6615.0005 is the Echo Time slider's 150 ms times 44.1, within float rounding. The slider's
    // range of 120 to 180 ms corresponds to TC values of 5292 to 7938.
    preset->TC[1] = b2f(0x45, 0xCE, 0xB8, 0x01);  // 6615.0005
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveStereoIn;
    // Slot 1's output of 0.093 comes from the Wet Mix slider through a 0.62 link scaling: 15 ×
    // 0.62 = 9.3, and 9.3 / 100 = 0.093. Slot 2, linked at scaling 1, gets the full 0.15.
    preset->chanOutAmp[1][0] = b2f(0x3D, 0xBE, 0x76, 0xC9);  // 0.093
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    // Slot 1 feeds the band-pass slot through Mix at 0.8, and no slider links this amount. The
    // other half of the loop, the return into slot 1, is set further down.
    preset->modAmp[1][0] = b2f(0x3F, 0x4C, 0xCC, 0xCC);      // 0.79999995
    preset->chanOutAmp[1][1] = b2f(0x3D, 0xBE, 0x76, 0xC9);  // 0.093
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // filterFreq 500 matches the current of slider 1, which is linked to slot 2. The slider moves
    // only between 450 and 550.
    preset->filterFreq[2] = b2f(0x43, 0xFA, 0x00, 0x00);  // 500
    preset->filterQ[2] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[2] = kProcBandPass;
    preset->wave[2] = kWaveStereoIn;
    preset->chanOutAmp[2][0] = b2f(0x3E, 0x19, 0x99, 0x99);  // 0.14999999
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    // The return into slot 1 is 3, which is the Feedback slider's current 300 divided by 100. That
    // slider spans only 250 to 300, so the return stays between 2.5 and 3.
    preset->modAmp[2][0] = b2f(0x40, 0x40, 0x00, 0x00);      // 3
    preset->chanOutAmp[2][1] = b2f(0x3E, 0x19, 0x99, 0x99);  // 0.14999999
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    // Slot 3 is off here, unlike Alt Feedback. The dry signal comes from slot 0 instead.
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // Slot 4 is a sine at 0.3008 Hz, the same value as slider 3, which ranges from 0.2 to 0.4. Its
    // only target is slot 2's filter frequency via kModFilterFrq.
    preset->freq[4] = b2f(0x3E, 0x9A, 0x02, 0x75);       // 0.3008
    preset->initPhase[4] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[4] = kFreqUnitHz;
    preset->note[4] = kNoteA;
    preset->oct[4] = 4;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveSine;
    preset->panel.kHzRptsS[4] = kFreqUnitHz;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 2;
    preset->mod[4][0] = kModFilterFrq;
    // The depth of 0.8 is the FilterMod Depth slider's 80 divided by 100. The slider range of 70
    // to 80 keeps the depth between 0.7 and 0.8.
    preset->modAmp[4][0] = b2f(0x3F, 0x4C, 0xCC, 0xCC);  // 0.79999995
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x42, 0xF0, 0x00, 0x00);      // 120
    preset->panel.sliderMax[0] = b2f(0x43, 0x34, 0x00, 0x00);      // 180
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x16, 0x00, 0x00);  // 150
    std::memcpy(preset->panel.kDescS[0], "Echo Time ms", 13);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x43, 0xE1, 0x00, 0x00);      // 450
    preset->panel.sliderMax[1] = b2f(0x44, 0x09, 0x80, 0x00);      // 550
    preset->panel.sliderCurrent[1] = b2f(0x43, 0xFA, 0x00, 0x00);  // 500
    std::memcpy(preset->panel.kDescS[1], "Lowpass Freq hz", 16);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x43, 0x7A, 0x00, 0x00);      // 250
    preset->panel.sliderMax[2] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x96, 0x00, 0x00);  // 300
    std::memcpy(preset->panel.kDescS[2], "Feedback", 9);
    preset->panel.marked[2][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x3E, 0x4C, 0xCC, 0xCD);      // 0.2
    preset->panel.sliderMax[3] = b2f(0x3E, 0xCC, 0xCC, 0xCD);      // 0.4
    preset->panel.sliderCurrent[3] = b2f(0x3E, 0x9A, 0x02, 0x75);  // 0.3008
    std::memcpy(preset->panel.kDescS[3], "Filter LFO hz", 14);
    preset->panel.marked[3][0] = LinkFromField(4, kFieldFreq);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x42, 0x8C, 0x00, 0x00);      // 70
    preset->panel.sliderMax[4] = b2f(0x42, 0xA0, 0x00, 0x00);      // 80
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xA0, 0x00, 0x00);  // 80
    std::memcpy(preset->panel.kDescS[4], "FilterMod Depth", 16);
    preset->panel.marked[4][0] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x42, 0x00, 0x00, 0x00);      // 32
    preset->panel.sliderCurrent[5] = b2f(0x41, 0x70, 0x00, 0x00);  // 15
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = LinkFromField(1, kFieldOutAmpR);
    // The 0.62 scaling on slot 1's channels is what makes slot 1's wet output smaller than slot
    // 2's for the same slider value.
    preset->panel.linkScaling[5][2] = b2f(0x3F, 0x1E, 0xB8, 0x52);  // 0.62
    preset->panel.marked[5][3] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[5][3] = b2f(0x3F, 0x1E, 0xB8, 0x52);  // 0.62
    preset->panel.marked[5][4] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x42, 0x00, 0x00, 0x00);      // 32
    preset->panel.sliderCurrent[6] = b2f(0x41, 0x14, 0xCC, 0xCD);  // 9.3
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    // Dry Mix drives only slot 0's outputs, so its 9.3 becomes 0.093 there, as set at the top of
    // the block.
    preset->panel.marked[6][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Feedback", 9);
    std::memcpy(preset->nameSav, "Echo/Feedback 1", 16);
    presetcount++;

    // 69 Echo/Feedback 2
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The byte count is two smaller than in the previous block because this text lacks that
    // block's leading two-letter word and its space. The joined text plus its terminator must
    // still fit the count.
    std::memcpy(preset->panel.kCommentS,
                "Echo loop in which the signal goes through a slowly-swept bandpass filter each time through, "
                "simulating recording tape feedback with a moving mic.",
                147);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    // Dry Mix and Wet Mix both start at 63 here, so slot 0, slot 1 and slot 2 all output 0.63. The
    // one exception is slot 2's right channel.
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x21, 0x47, 0xAE);  // 0.63
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x21, 0x47, 0xAE);  // 0.63
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->TC[1] = b2f(0x45, 0xCE, 0xB8, 0x01);  // 6615.0005
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x21, 0x47, 0xAE);  // 0.63
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    // Slot 1 feeds slot 2 at 0.5, which is lower than the 0.8 in Echo/Feedback 1. The return of 3
    // below is the same.
    preset->modAmp[1][0] = b2f(0x3F, 0x00, 0x00, 0x00);      // 0.5
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x21, 0x47, 0xAE);  // 0.63
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 499.99997 is copied exactly as slider 1's current value. Slider 1's range of 20 to 1000 is
    // far wider than in the previous preset.
    preset->filterFreq[2] = b2f(0x43, 0xF9, 0xFF, 0xFF);  // 499.99997
    preset->filterQ[2] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[2] = kProcBandPass;
    preset->wave[2] = kWaveStereoIn;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x21, 0x47, 0xAE);  // 0.63
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x40, 0x40, 0x00, 0x00);      // 3
    // 0.6299999 on the right channel comes from slider 5's 0.9999998 scaling on that link: 63 ×
    // 0.9999998 / 100 ≈ 0.6299999. That is why it differs from the left channel's 0.63.
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x21, 0x47, 0xAC);  // 0.6299999
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // The sweep LFO runs at 0.6 Hz, which matches slider 3's current within its range of 0.1 to 1.
    // Its depth of 0.8 below is FilterMod Depth 80 divided by 100.
    preset->freq[4] = b2f(0x3F, 0x19, 0x99, 0x9A);       // 0.6
    preset->initPhase[4] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[4] = kFreqUnitHz;
    preset->note[4] = kNoteA;
    preset->oct[4] = 4;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveSine;
    preset->panel.kHzRptsS[4] = kFreqUnitHz;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 2;
    preset->mod[4][0] = kModFilterFrq;
    preset->modAmp[4][0] = b2f(0x3F, 0x4C, 0xCC, 0xCC);  // 0.79999995
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // The Echo Time range of 50 to 300 ms corresponds to TC values of 2205 to 13230. The current
    // 150 gives the 6615 stored above.
    preset->panel.sliderMin[0] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderMax[0] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x16, 0x00, 0x00);  // 150
    std::memcpy(preset->panel.kDescS[0], "Echo Time ms", 13);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderMax[1] = b2f(0x44, 0x7A, 0x00, 0x00);      // 1000
    preset->panel.sliderCurrent[1] = b2f(0x43, 0xF9, 0xFF, 0xFF);  // 499.99997
    std::memcpy(preset->panel.kDescS[1], "Bandpass Frq hz", 16);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0xAF, 0x00, 0x00);      // 350
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x96, 0x00, 0x00);  // 300
    std::memcpy(preset->panel.kDescS[2], "Feedback", 9);
    preset->panel.marked[2][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x3D, 0xCC, 0xCC, 0xCD);      // 0.1
    preset->panel.sliderMax[3] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[3] = b2f(0x3F, 0x19, 0x99, 0x9A);  // 0.6
    std::memcpy(preset->panel.kDescS[3], "Filter LFO hz", 14);
    preset->panel.marked[3][0] = LinkFromField(4, kFieldFreq);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xA0, 0x00, 0x00);  // 80
    std::memcpy(preset->panel.kDescS[4], "FilterMod Depth", 16);
    preset->panel.marked[4][0] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x42, 0xFA, 0x00, 0x00);      // 125
    preset->panel.sliderCurrent[5] = b2f(0x42, 0x7C, 0x00, 0x00);  // 63
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    // Unlike Echo/Feedback 1, Wet Mix drives slot 1 at full scaling here, so slots 1 and 2 move
    // together.
    preset->panel.marked[5][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x7F, 0xFF, 0xFD);  // 0.9999998
    preset->panel.marked[5][2] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[5][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][3] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[5][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][4] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x42, 0xFA, 0x00, 0x00);      // 125
    preset->panel.sliderCurrent[6] = b2f(0x42, 0x7C, 0x00, 0x00);  // 63
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Feedback", 9);
    std::memcpy(preset->nameSav, "Echo/Feedback 2", 16);
    presetcount++;

    // 70 Echo/Feedback 3
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "Echo loop in which the signal goes through a slowly-swept bandpass filter each time through, "
                "simulating recording tape feedback with a moving mic.",
                147);
    preset->oscOn[0] = 1;
    // In this preset slot 0 is itself a Delay, with the same 6615 TC as slot 1, instead of a plain
    // input pass. Echo Time (slider 0) is linked only to slot 1's TC, so moving that slider leaves
    // slot 0 at 6615.
    preset->TC[0] = b2f(0x45, 0xCE, 0xB8, 0x01);  // 6615.0005
    preset->process[0] = kProcDelay;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x4C, 0xCC, 0xCC);  // 0.79999995
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    // The right channel carries the negative of the left. This matches the Dry Mix slider: 80 × -1
    // / 100 = -0.8, through its -1 link scaling on the right channel.
    preset->chanOutAmp[0][1] = b2f(0xBF, 0x4C, 0xCC, 0xCC);  // -0.79999995
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->TC[1] = b2f(0x45, 0xCE, 0xB8, 0x01);  // 6615.0005
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveStereoIn;
    // Both of slot 1's output buttons are 0. Its one route onward is the Mix into slot 2 at 0.4.
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->filterFreq[2] = b2f(0x43, 0xF9, 0xFF, 0xFF);  // 499.99997
    preset->filterQ[2] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[2] = kProcBandPass;
    preset->wave[2] = kWaveStereoIn;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x4C, 0xCC, 0xCC);  // 0.79999995
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    // The return into slot 1 is 2.9, the Feedback slider's 290 divided by 100, within that
    // slider's range of 0 to 300.
    preset->modAmp[2][0] = b2f(0x40, 0x39, 0x99, 0x99);      // 2.8999999
    // Wet Mix applies -1 scaling to slot 2's right channel, so 80 gives -0.8 here and 0.8 on the
    // left. Both the wet and the dry paths are inverted on the right.
    preset->chanOutAmp[2][1] = b2f(0xBF, 0x4C, 0xCC, 0xCC);  // -0.79999995
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // The LFO runs at 0.25 Hz with depth 0.7, which is FilterMod Depth 70 divided by 100.
    preset->freq[4] = b2f(0x3E, 0x80, 0x00, 0x00);       // 0.25
    preset->initPhase[4] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[4] = kFreqUnitHz;
    preset->note[4] = kNoteA;
    preset->oct[4] = 4;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveSine;
    preset->panel.kHzRptsS[4] = kFreqUnitHz;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 2;
    preset->mod[4][0] = kModFilterFrq;
    preset->modAmp[4][0] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // Slider 0's minimum of 0 allows an Echo Time of 0 ms, which would store a TC of 0 in slot 1.
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x16, 0x00, 0x00);  // 150
    std::memcpy(preset->panel.kDescS[0], "Echo Time ms", 13);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderMax[1] = b2f(0x44, 0x7A, 0x00, 0x00);      // 1000
    preset->panel.sliderCurrent[1] = b2f(0x43, 0xF9, 0xFF, 0xFF);  // 499.99997
    std::memcpy(preset->panel.kDescS[1], "Bandpass Frq Hz", 16);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x91, 0x00, 0x00);  // 290
    std::memcpy(preset->panel.kDescS[2], "Feedback", 9);
    preset->panel.marked[2][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x3D, 0xCC, 0xCC, 0xCD);      // 0.1
    preset->panel.sliderMax[3] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[3] = b2f(0x3E, 0x80, 0x00, 0x00);  // 0.25
    std::memcpy(preset->panel.kDescS[3], "Filter LFO hz", 14);
    preset->panel.marked[3][0] = LinkFromField(4, kFieldFreq);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[4] = b2f(0x42, 0x8C, 0x00, 0x00);  // 70
    std::memcpy(preset->panel.kDescS[4], "FilterMod Depth", 16);
    preset->panel.marked[4][0] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x20, 0x00, 0x00);      // 160
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xA0, 0x00, 0x00);  // 80
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(2, kFieldOutAmpR);
    // This link's scaling of -1 turns the slider's positive value into the negative right-channel
    // amplitude stored above.
    preset->panel.linkScaling[5][1] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    preset->panel.marked[5][2] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x20, 0x00, 0x00);      // 160
    preset->panel.sliderCurrent[6] = b2f(0x42, 0xA0, 0x00, 0x00);  // 80
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Feedback", 9);
    std::memcpy(preset->nameSav, "Echo/Feedback 3", 16);
    presetcount++;

    // 71 Echo/Feedback Vibrato
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "An echo loop in which the signal goes through a slowly-swept lowpass filter each time through, "
                "simulating recording tape feedback with a moving mic.",
                149);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3E, 0xCE, 0x56, 0x04);  // 0.403
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3E, 0xCE, 0x56, 0x04);  // 0.403
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 17640 is the Echo Time slider's current 400 ms times 44.1. The slider range of 100 to 500 ms
    // spans TC values of 4410 to 22050.
    preset->TC[1] = b2f(0x46, 0x89, 0xD0, 0x00);  // 17640
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0x3E, 0xCE, 0x56, 0x04);  // 0.403
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x4C, 0xCC, 0xCC);      // 0.79999995
    preset->chanOutAmp[1][1] = b2f(0x3E, 0xCE, 0x56, 0x04);  // 0.403
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->filterFreq[2] = b2f(0x43, 0xFA, 0x00, 0x00);  // 500
    preset->filterQ[2] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[2] = kProcBandPass;
    preset->wave[2] = kWaveStereoIn;
    // Slot 2 outputs 0.65, the Wet Mix slider's 65 divided by 100. Slot 1 gets 65 × 0.62 / 100 =
    // 0.403, the same as slot 0's dry 0.403 above.
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x26, 0x66, 0x66);  // 0.65
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    // The return into slot 1 is 1.8, the Feedback slider's 180 divided by 100. The slider's range
    // of 150 to 200 limits it to between 1.5 and 2.
    preset->modAmp[2][0] = b2f(0x3F, 0xE6, 0x66, 0x66);      // 1.8
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x26, 0x66, 0x66);  // 0.65
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // At 5 Hz this LFO runs far faster than the sweeps of 0.25 to 0.6 Hz in the other echo
    // presets. Slider 3 reaches 20 Hz. Its depth is 0.6, which is FilterMod Depth 60 divided by
    // 100.
    preset->freq[4] = b2f(0x40, 0xA0, 0x00, 0x04);       // 5.000002
    preset->initPhase[4] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[4] = kFreqUnitHz;
    preset->note[4] = kNoteA;
    preset->oct[4] = 4;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveSine;
    preset->panel.kHzRptsS[4] = kFreqUnitHz;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 2;
    preset->mod[4][0] = kModFilterFrq;
    preset->modAmp[4][0] = b2f(0x3F, 0x19, 0x99, 0x99);  // 0.59999996
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderMax[0] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    preset->panel.sliderCurrent[0] = b2f(0x43, 0xC8, 0x00, 0x00);  // 400
    std::memcpy(preset->panel.kDescS[0], "Echo Time ms", 13);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x43, 0xE1, 0x00, 0x00);      // 450
    preset->panel.sliderMax[1] = b2f(0x44, 0x09, 0x80, 0x00);      // 550
    preset->panel.sliderCurrent[1] = b2f(0x43, 0xFA, 0x00, 0x00);  // 500
    std::memcpy(preset->panel.kDescS[1], "Lowpass Freq hz", 16);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderMax[2] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x34, 0x00, 0x00);  // 180
    std::memcpy(preset->panel.kDescS[2], "Feedback", 9);
    preset->panel.marked[2][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x3E, 0x4C, 0xCC, 0xCD);      // 0.2
    preset->panel.sliderMax[3] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderCurrent[3] = b2f(0x40, 0xA0, 0x00, 0x04);  // 5.000002
    std::memcpy(preset->panel.kDescS[3], "Filter LFO hz", 14);
    preset->panel.marked[3][0] = LinkFromField(4, kFieldFreq);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x40, 0x00, 0x00, 0x00);      // 2
    preset->panel.sliderMax[4] = b2f(0x42, 0xA0, 0x00, 0x00);      // 80
    preset->panel.sliderCurrent[4] = b2f(0x42, 0x70, 0x00, 0x00);  // 60
    std::memcpy(preset->panel.kDescS[4], "FilterMod Depth", 16);
    preset->panel.marked[4][0] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[5] = b2f(0x42, 0x82, 0x00, 0x00);  // 65
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[5][2] = b2f(0x3F, 0x1E, 0xB8, 0x52);  // 0.62
    preset->panel.marked[5][3] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[5][3] = b2f(0x3F, 0x1E, 0xB8, 0x52);  // 0.62
    preset->panel.marked[5][4] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    // The Dry Mix current of 40.3 gives slot 0's 0.403 at scaling 1.
    preset->panel.sliderCurrent[6] = b2f(0x42, 0x21, 0x33, 0x33);  // 40.3
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Feedback", 9);
    std::memcpy(preset->nameSav, "Echo/Feedback Vibrato", 22);
    presetcount++;

    // 72 EnvFol->Feedback
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // Here the byte counts are 139 for both EnvFol->Feedback and EnvFol->Feedback2, which share
    // this text. They must change together if the text does.
    std::memcpy(preset->panel.kCommentS,
                "The sound's amplitude envelope controls the depth of the feedback, for various robotic or metallic "
                "aftereffects. DelayTime controls pitch.",
                139);
    preset->oscOn[0] = 1;
    // Slot 0 runs the envelope follower on the stereo input. Its TC of 221.29382 is the EnvFol
    // Time slider's 5.018 ms times 44.1. The threshold of 0 matches the EnvFol Thresh slider's 0.
    preset->envFolFract[0] = b2f(0x3F, 0x7F, 0x33, 0x0C);   // 0.99687266
    preset->envFolThresh[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->TC[0] = b2f(0x43, 0x5D, 0x4B, 0x38);            // 221.29382
    preset->process[0] = kProcEnvFollow;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    // The follower targets slot 2, whose Mix is the loop's return, with kModModAMod at 2.9. That
    // is the Env->FB Depth slider's 290 divided by 100. Both output buttons are 0.
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModModAMod;
    preset->modAmp[0][0] = b2f(0x40, 0x39, 0x99, 0x99);  // 2.8999999
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 1323.0001 is the Delay Time slider's 30 ms times 44.1, within rounding.
    preset->TC[1] = b2f(0x44, 0xA5, 0x60, 0x01);  // 1323.0001
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveStereoIn;
    // The loop slots output 1.72 on both channels, which is Wet Mix 172 divided by 100. Wet Mix
    // drives all four of these fields at scaling 1.
    preset->chanOutAmp[1][0] = b2f(0x3F, 0xDC, 0x28, 0xF5);  // 1.7199999
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[1][1] = b2f(0x3F, 0xDC, 0x28, 0xF5);  // 1.7199999
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0xDC, 0x28, 0xF5);  // 1.7199999
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    // The base return into slot 1 is 1, the Feedback slider's 100 divided by 100. The follower's
    // send acts on this slot on top of that.
    preset->modAmp[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[2][1] = b2f(0x3F, 0xDC, 0x28, 0xF5);  // 1.7199999
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    // As in Alt Feedback, slot 3 passes the input with zero outputs, and the Dry Mix slider, which
    // starts at 0, is linked to it.
    preset->oscOn[3] = 1;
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
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[0] = b2f(0x41, 0xF0, 0x00, 0x01);  // 30.000002
    std::memcpy(preset->panel.kDescS[0], "Delay Time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[1] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[1], "Feedback", 9);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderMax[2] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderCurrent[2] = b2f(0x40, 0xA0, 0x93, 0x75);  // 5.018
    std::memcpy(preset->panel.kDescS[2], "EnvFol Time ms", 15);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[3] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[3], "EnvFol Thresh", 14);
    // The threshold slider is linked through kFieldQ on slot 0. Its value divided by 100 matches
    // envFolThresh: 0 here, and 74.7 against 0.747 in the next preset.
    preset->panel.marked[3][0] = LinkFromField(0, kFieldQ);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x91, 0x00, 0x00);  // 290
    std::memcpy(preset->panel.kDescS[4], "Env->FB Depth", 14);
    preset->panel.marked[4][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x82, 0x00, 0x00);      // 260
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x2C, 0x00, 0x00);  // 172
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][3] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][4] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x82, 0x00, 0x00);      // 260
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(3, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(3, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Feedback", 9);
    std::memcpy(preset->nameSav, "EnvFol->Feedback", 17);
    presetcount++;

    // 73 EnvFol->Feedback2
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "The sound's amplitude envelope controls the depth of the feedback, for various robotic or metallic "
                "aftereffects. DelayTime controls pitch.",
                139);
    preset->oscOn[0] = 1;
    preset->envFolFract[0] = b2f(0x3F, 0x7F, 0x33, 0x0C);   // 0.99687266
    // This preset differs from the one before in its nonzero threshold: 0.747, against slider 3's
    // 74.7. Its other values are also re-tuned.
    preset->envFolThresh[0] = b2f(0x3F, 0x3F, 0x3B, 0x64);  // 0.747
    preset->TC[0] = b2f(0x43, 0x5D, 0x4B, 0x38);            // 221.29382
    preset->process[0] = kProcEnvFollow;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModModAMod;
    // The follower depth is 2.8, the Env->FB Depth slider's 280 divided by 100.
    preset->modAmp[0][0] = b2f(0x40, 0x33, 0x33, 0x33);  // 2.8
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 2103.57 is the Delay Time slider's 47.7 ms times 44.1.
    preset->TC[1] = b2f(0x45, 0x03, 0x79, 0x1F);  // 2103.57
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveStereoIn;
    // The outputs of 1.35 are Wet Mix 135 divided by 100. The return below is 0.8, which is
    // Feedback 80 divided by 100.
    preset->chanOutAmp[1][0] = b2f(0x3F, 0xAC, 0xCC, 0xCD);  // 1.35
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[1][1] = b2f(0x3F, 0xAC, 0xCC, 0xCD);  // 1.35
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0xAC, 0xCC, 0xCD);  // 1.35
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0x4C, 0xCC, 0xCC);      // 0.79999995
    preset->chanOutAmp[2][1] = b2f(0x3F, 0xAC, 0xCC, 0xCD);  // 1.35
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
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
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[0] = b2f(0x42, 0x3E, 0xCC, 0xCC);  // 47.699997
    std::memcpy(preset->panel.kDescS[0], "Delay Time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[1] = b2f(0x42, 0xA0, 0x00, 0x00);  // 80
    std::memcpy(preset->panel.kDescS[1], "Feedback", 9);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderMax[2] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderCurrent[2] = b2f(0x40, 0xA0, 0x93, 0x75);  // 5.018
    std::memcpy(preset->panel.kDescS[2], "EnvFol Time ms", 15);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x95, 0x66, 0x66);  // 74.7
    std::memcpy(preset->panel.kDescS[3], "EnvFol Thresh", 14);
    preset->panel.marked[3][0] = LinkFromField(0, kFieldQ);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x8C, 0x00, 0x00);  // 280
    std::memcpy(preset->panel.kDescS[4], "Env->FB Depth", 14);
    preset->panel.marked[4][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x34, 0x00, 0x00);      // 180
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x07, 0x00, 0x00);  // 135
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][3] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][4] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x34, 0x00, 0x00);      // 180
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(3, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(3, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Feedback", 9);
    std::memcpy(preset->nameSav, "EnvFol->Feedback2", 18);
    presetcount++;

    // 74 EnvFol->Feedback3
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // This text differs from the previous two blocks', so its count is 134. The count must follow
    // any change to the wording.
    std::memcpy(preset->panel.kCommentS,
                "The sound's amplitude envelope controls the feedback's delay time, for various robotic or metallic "
                "effects. DelayTime controls pitch.",
                134);
    preset->oscOn[0] = 1;
    // The follower's fraction here differs from the previous two presets, and its TC is 2205,
    // which is the EnvFol Time slider's 50 ms times 44.1.
    preset->envFolFract[0] = b2f(0x3F, 0x7F, 0xEB, 0x67);   // 0.9996857
    preset->envFolThresh[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->TC[0] = b2f(0x45, 0x09, 0xD0, 0x00);            // 2205
    preset->process[0] = kProcEnvFollow;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    // Instead of the loop's return, the follower targets slot 1 with kModDelayMod at 0.3, the
    // DelayMod Depth slider's 30 divided by 100. So the envelope acts on the delay slot, as the
    // comment text describes.
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3E, 0x99, 0x99, 0x9A);  // 0.3
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // The delay TC of 1323.0001 is the Delay Time slider's 30 ms times 44.1.
    preset->TC[1] = b2f(0x44, 0xA5, 0x60, 0x01);  // 1323.0001
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveStereoIn;
    // The outputs of 0.825 are Wet Mix 82.5 divided by 100. The return of 1.6999999 below is the
    // Feedback slider's 170 divided by 100.
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x53, 0x33, 0x33);  // 0.825
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x53, 0x33, 0x33);  // 0.825
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x53, 0x33, 0x33);  // 0.825
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0xD9, 0x99, 0x99);      // 1.6999999
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x53, 0x33, 0x33);  // 0.825
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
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
    // On this panel the follower's controls come first and the delay and loop controls follow, so
    // slider indices do not line up with the two earlier EnvFol presets.
    preset->panel.sliderMin[0] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderMax[0] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[0] = b2f(0x42, 0x48, 0x00, 0x00);  // 50
    std::memcpy(preset->panel.kDescS[0], "EnvFol Time ms", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[1], "EnvFol Thresh", 14);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldQ);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[2] = b2f(0x41, 0xF0, 0x00, 0x01);  // 30.000002
    std::memcpy(preset->panel.kDescS[2], "DelayMod Depth", 15);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[3] = b2f(0x41, 0xF0, 0x00, 0x01);  // 30.000002
    std::memcpy(preset->panel.kDescS[3], "Delay Time ms", 14);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x2F, 0x00, 0x00);      // 175
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x2A, 0x00, 0x00);  // 170
    std::memcpy(preset->panel.kDescS[4], "Feedback", 9);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x61, 0x00, 0x00);      // 225
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xA5, 0x00, 0x00);  // 82.5
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][3] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][4] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x61, 0x00, 0x00);      // 225
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(3, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(3, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Feedback", 9);
    std::memcpy(preset->nameSav, "EnvFol->Feedback3", 18);
    presetcount++;

    // 75 Sitar Drone
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "Resonant delay gives voice or instrumentals a sitar-like drone. Delay Time controls the drone pitch. "
                "Scale back delay input to avoid clipping.",
                143);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    // Slot 0 outputs the dry input at 0.75, which is Dry Mix 75 divided by 100. It also sends into
    // slot 1 through Mix at 0.15. No slider links that send, so it sets how much input enters the
    // delay.
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x40, 0x00, 0x00);  // 0.75
    preset->chanOutBtn[0][0] = 1;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3E, 0x19, 0x99, 0x99);      // 0.14999999
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x40, 0x00, 0x00);  // 0.75
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 308.7 is the Delay Time slider's 7 ms times 44.1. The slider range of 0.5 to 20 ms spans TC
    // values of 22.05 to 882.
    preset->TC[1] = b2f(0x43, 0x9A, 0x59, 0x9A);  // 308.7
    preset->process[1] = kProcDelay;
    // This delay slot has wave kWaveNoOsc, while the echo presets use the stereo input on their
    // delay slot. Its sends in this record are slot 0's 0.15 and its own return.
    preset->wave[1] = kWaveNoOsc;
    // The wet output of 1.5999999 is the Wet Mix slider's 160 divided by 100, within the slider's
    // range of 0 to 220.
    preset->chanOutAmp[1][0] = b2f(0x3F, 0xCC, 0xCC, 0xCC);  // 1.5999999
    preset->chanOutBtn[1][0] = 1;
    // The delay sends to itself (dest 1) with Mix at 1.98, which is the Feedback slider's 198
    // divided by 100. With no second loop slot, the Feedback slider links to slot 1 rather than
    // slot 2. Its maximum of 198 holds the amount at or below 1.98.
    preset->dest[1][0] = 1;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0xFD, 0x70, 0xA3);      // 1.9799999
    preset->chanOutAmp[1][1] = b2f(0x3F, 0xCC, 0xCC, 0xCC);  // 1.5999999
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x3F, 0x00, 0x00, 0x00);      // 0.5
    preset->panel.sliderMax[0] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderCurrent[0] = b2f(0x40, 0xE0, 0x00, 0x00);  // 7
    std::memcpy(preset->panel.kDescS[0], "Delay Time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderMax[1] = b2f(0x43, 0x46, 0x00, 0x00);      // 198
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x46, 0x00, 0x00);  // 198
    std::memcpy(preset->panel.kDescS[1], "Feedback", 9);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x5C, 0x00, 0x00);      // 220
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x20, 0x00, 0x00);  // 160
    std::memcpy(preset->panel.kDescS[2], "Wet Mix", 8);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x5C, 0x00, 0x00);      // 220
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x96, 0x00, 0x00);  // 75
    std::memcpy(preset->panel.kDescS[3], "Dry Mix", 8);
    preset->panel.marked[3][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    // Only sliders 0 to 3 carry links here, so sliders 4 to 6 each get a lone 0.
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Feedback", 9);
    std::memcpy(preset->nameSav, "Sitar Drone", 12);
    presetcount++;

    // 76 Sitar Drone Sweep
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "Resonant delay gives voice or instrumentals a sitar-like drone. Delay Time controls the drone pitch. "
                "Scale back delay input to avoid clipping.",
                143);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    // The dry output of 1.15 is Dry Mix 115 divided by 100. The delay's wet output of 0.79999995
    // below is Wet Mix 80 divided by 100.
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x93, 0x33, 0x33);  // 1.15
    preset->chanOutBtn[0][0] = 1;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3E, 0x19, 0x99, 0x99);      // 0.14999999
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x93, 0x33, 0x33);  // 1.15
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 441.00003 is the Delay Time slider's 10 ms times 44.1.
    preset->TC[1] = b2f(0x43, 0xDC, 0x80, 0x01);  // 441.00003
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x4C, 0xCC, 0xCC);  // 0.79999995
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 1;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0xFD, 0x70, 0xA3);      // 1.9799999
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x4C, 0xCC, 0xCC);  // 0.79999995
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // Slot 2's frequency unit is BPM. Its stored 0.049999997 equals the LFO Rate BPM slider's
    // 2.9999998 divided by 60, although the link scaling is 1. So the value kept here is not the
    // slider number itself.
    preset->freq[2] = b2f(0x3D, 0x4C, 0xCC, 0xCC);       // 0.049999997
    preset->initPhase[2] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->power[2] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->fBtn[2] = kFreqUnitBPM;
    preset->note[2] = kNoteA;
    preset->oct[2] = 4;
    // This sine LFO goes through kProcRaiseToPwr with power 1. It targets slot 1's delay via
    // kModDelayMod at 0.5, the Delay Mod Depth slider's 50 divided by 100.
    preset->process[2] = kProcRaiseToPwr;
    preset->wave[2] = kWaveSine;
    preset->panel.kHzRptsS[2] = kFreqUnitBPM;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModDelayMod;
    preset->modAmp[2][0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x3F, 0x00, 0x00, 0x00);      // 0.5
    preset->panel.sliderMax[0] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderCurrent[0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    std::memcpy(preset->panel.kDescS[0], "Delay Time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderMax[1] = b2f(0x43, 0x46, 0x00, 0x00);      // 198
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x46, 0x00, 0x00);  // 198
    std::memcpy(preset->panel.kDescS[1], "Feedback", 9);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0x70, 0x00, 0x00);      // 60
    preset->panel.sliderCurrent[2] = b2f(0x40, 0x3F, 0xFF, 0xFF);  // 2.9999998
    std::memcpy(preset->panel.kDescS[2], "LFO Rate BPM", 13);
    preset->panel.marked[2][0] = LinkFromField(2, kFieldFreq);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x48, 0x00, 0x00);  // 50
    std::memcpy(preset->panel.kDescS[3], "Delay Mod Depth", 16);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xA0, 0x00, 0x00);  // 80
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xE6, 0x00, 0x00);  // 115
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Feedback", 9);
    std::memcpy(preset->nameSav, "Sitar Drone Sweep", 18);
    presetcount++;

    // 77 Sitar Drone Vibrato
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "Resonant delay gives voice or instrumentals a sitar-like drone. Delay Time controls the drone pitch. "
                "Scale back delay input to avoid clipping.",
                143);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    // The dry output of 0.9 is Dry Mix 90 divided by 100. The wet output of 1.8 on slot 1 below is
    // Wet Mix 180 divided by 100.
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x66, 0x66, 0x66);  // 0.9
    preset->chanOutBtn[0][0] = 1;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3E, 0x19, 0x99, 0x99);      // 0.14999999
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x66, 0x66, 0x66);  // 0.9
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // This preset uses the same 10 ms delay as Sitar Drone Sweep, 441.00003, which is 10 × 44.1.
    preset->TC[1] = b2f(0x43, 0xDC, 0x80, 0x01);  // 441.00003
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0xE6, 0x66, 0x66);  // 1.8
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 1;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0xFD, 0x70, 0xA3);      // 1.9799999
    preset->chanOutAmp[1][1] = b2f(0x3F, 0xE6, 0x66, 0x66);  // 1.8
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // With the unit set to Hz, the stored 3.9999998 equals the LFO Freq slider's value directly.
    // This differs from the BPM preset just before, where the stored value is the slider value
    // divided by 60.
    preset->freq[2] = b2f(0x40, 0x7F, 0xFF, 0xFF);       // 3.9999998
    preset->initPhase[2] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->power[2] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->fBtn[2] = kFreqUnitHz;
    preset->note[2] = kNoteA;
    preset->oct[2] = 4;
    preset->process[2] = kProcRaiseToPwr;
    preset->wave[2] = kWaveSine;
    preset->panel.kHzRptsS[2] = kFreqUnitHz;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModDelayMod;
    // The depth of 0.01 is the Delay Mod Depth slider's 1 divided by 100. The slider's top of 10
    // caps it at 0.1, far below the 0.5 of the Sweep preset.
    preset->modAmp[2][0] = b2f(0x3C, 0x23, 0xD7, 0x0A);  // 0.01
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x3F, 0x00, 0x00, 0x00);      // 0.5
    preset->panel.sliderMax[0] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderCurrent[0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    std::memcpy(preset->panel.kDescS[0], "Delay Time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderMax[1] = b2f(0x43, 0x46, 0x00, 0x00);      // 198
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x46, 0x00, 0x00);  // 198
    std::memcpy(preset->panel.kDescS[1], "Feedback", 9);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderCurrent[2] = b2f(0x40, 0x7F, 0xFF, 0xFF);  // 3.9999998
    std::memcpy(preset->panel.kDescS[2], "LFO Freq Hz", 12);
    preset->panel.marked[2][0] = LinkFromField(2, kFieldFreq);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    std::memcpy(preset->panel.kDescS[3], "Delay Mod Depth", 16);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x34, 0x00, 0x00);  // 180
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xB4, 0x00, 0x00);  // 90
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Feedback", 9);
    std::memcpy(preset->nameSav, "Sitar Drone Vibrato", 20);
    presetcount++;

    // This value is the index of the first entry this function did not write, which is the
    // incoming presetcount plus 11.
    return presetcount;
}

}  // namespace vyk
