// The Flanger category: flangers, a phaser and flange-echo chains, short
// delays in Mix feedback loops swept by a slow oscillator or an envelope
// follower. maxDelaySamples is the value each program was saved with;
// selection recomputes it.
//
// Straight-line form: one store per field into a zeroed table (fields not
// written stay 0), every float given by its four bytes through b2f.
#include <cstring>

#include "presets/Banks.h"

namespace vyk {

// Fills nineteen consecutive records of programs, starting at index presetcount, and returns the
// index just past the last one written, so a caller passing 40 gets 59 back and can chain the next
// category loader from there. Each block re-points preset, stores only the fields its program
// uses, and bumps presetcount once at its end. Nothing here checks the array bound or clears a
// record, so programs must already hold presetcount + 19 zeroed records before the call.
int32_t LoadFlangerPresets(ourSettingsRecord* programs, int32_t presetcount) {
    // The single working pointer shared by all nineteen blocks. Each block points it at
    // programs[presetcount] before its first store, so a block copied without that assignment
    // would overwrite the previous program's record.
    ourSettingsRecord* preset;

    // 121 Allpass PseudoPhaser
    preset = &(programs[presetcount]);
    // Version, VYKID and flags get the same three constants in every block of this file. A copied
    // block has to keep all three, because nothing else in the function sets them.
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    // Every TC written in this file is a millisecond figure scaled by this rate, TC = ms × 44100 /
    // 1000: the Allpass Delay slider's 18 ms becomes the 793.8 stored in TC[4]. Changing the rate
    // alone leaves those stored sample counts as they are.
    preset->rate = 44100;
    // Most programs here carry 262144. Flange 2, Quib Flangers and Random Flange carry 524288, and
    // the two three-delay networks, FlangeVerb and Submarine, carry 65536.
    preset->maxDelaySamples = 262144;
    // Every byte count in this file is the text length plus one, so the terminating NUL is copied
    // too: "Allpass PseudoPhaser" is 20 characters, copied as 21. Editing any string means
    // changing its count to match.
    std::memcpy(preset->panel.kCommentS, "Allpass PseudoPhaser", 21);
    // Slot 0 takes the stereo input without processing. It mixes it into slot 1 at the allpass
    // coefficient and into delay slot 4 at unity.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    // Both output buttons of slot 0 stay 0 and no chanOutAmp is written for it, so the raw input
    // reaches the outputs only through the dry slot 2 and the network.
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    // 2.7 is the Allpass Coeff slider's 270 divided by 100. Slot 1's send into slot 3 shares this
    // value, and the delayed returns from slots 4 and 5 get its negative through link scaling −1.
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x40, 0x2C, 0xCC, 0xCD);  // 2.7
    preset->chanOutBtn[0][1] = 0;
    preset->dest[0][1] = 4;
    preset->mod[0][1] = kModMix;
    preset->modAmp[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    // Slot 1 has no source of its own. It sums what slots 0 and 4 send it, then passes the sum to
    // slot 3 at the coefficient and into the second delay, slot 5, at unity.
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 3;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x40, 0x2C, 0xCC, 0xCD);  // 2.7
    preset->chanOutBtn[1][1] = 0;
    preset->dest[1][1] = 5;
    preset->mod[1][1] = kModMix;
    preset->modAmp[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    // A second copy of the stereo input forms the feed-forward branch into slot 3 and also serves
    // as the dry output. Its gain of 2 is the Feed forward slider's 200 / 100.
    preset->oscOn[2] = 1;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveStereoIn;
    // Writing 0 into an already zeroed gain changes nothing; it records the Dry Mix slider's start
    // value of 0 on the slot the slider controls.
    preset->chanOutAmp[2][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 3;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x40, 0x00, 0x00, 0x00);      // 2
    preset->chanOutAmp[2][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    // Slot 3 is the summing point. It carries the wet output for both channels and sends back into
    // slot 0, closing the loop 0 → 1 → 3 → 0.
    preset->oscOn[3] = 1;
    preset->process[3] = kProcNoProcess;
    preset->wave[3] = kWaveNoOsc;
    preset->chanOutAmp[3][0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[3][0] = 1;
    preset->dest[3][0] = 0;
    preset->mod[3][0] = kModMix;
    // 2.1 is the Feedback slider's 210 / 100. That slider's range starts at 150, so this return
    // never drops below 1.5 from the panel.
    preset->modAmp[3][0] = b2f(0x40, 0x06, 0x66, 0x66);      // 2.1
    preset->chanOutAmp[3][1] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[3][1] = 1;
    preset->mod[3][1] = kModNoMod;
    // First allpass delay: 793.8 samples is 18 ms at 44100 Hz. It is fed from slot 0 and sends
    // both back into slot 0 and forward into slot 1.
    preset->oscOn[4] = 1;
    preset->TC[4] = b2f(0x44, 0x46, 0x73, 0x34);  // 793.80005
    preset->process[4] = kProcDelay;
    preset->wave[4] = kWaveNoOsc;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 0;
    preset->mod[4][0] = kModMix;
    // The delayed return into slot 0 carries the coefficient's negative, −2.7 against the +2.7
    // going into slot 1. One slider moving both by the same amount keeps them mirrored.
    preset->modAmp[4][0] = b2f(0xC0, 0x2C, 0xCC, 0xCD);  // -2.7
    preset->chanOutBtn[4][1] = 0;
    preset->dest[4][1] = 1;
    preset->mod[4][1] = kModMix;
    // The forward gain of 3 out of each delay has no slider link. The panel moves only the ±2.7
    // pair and the delay times here.
    preset->modAmp[4][1] = b2f(0x40, 0x40, 0x00, 0x00);  // 3
    // Second allpass delay, 970.2 samples = 22 ms, fed by slot 1 and feeding slot 3. Its 22 : 18
    // ratio to the first delay comes from the 1.2222223 link scaling on the Allpass Delay slider.
    preset->oscOn[5] = 1;
    preset->TC[5] = b2f(0x44, 0x72, 0x8C, 0xCF);  // 970.20013
    preset->process[5] = kProcDelay;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 1;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0xC0, 0x2C, 0xCC, 0xCD);  // -2.7
    preset->chanOutBtn[5][1] = 0;
    preset->dest[5][1] = 3;
    preset->mod[5][1] = kModMix;
    preset->modAmp[5][1] = b2f(0x40, 0x40, 0x00, 0x00);  // 3
    // Slot 6 is switched off, and no send in this program names it as a destination.
    preset->oscOn[6] = 0;
    // Slot 7 is the sweep source: a sine at 0.25 Hz, starting at phase 0, with its frequency unit
    // set to Hz. No panel slider links its frequency, so the sweep rate is fixed.
    preset->oscOn[7] = 1;
    preset->freq[7] = b2f(0x3E, 0x80, 0x00, 0x00);       // 0.25
    preset->initPhase[7] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[7] = kFreqUnitHz;
    // note 9 and oct 4 are written next to every oscillator frequency in this file, whether the
    // unit is Hz or BPM.
    preset->note[7] = 9;
    preset->oct[7] = 4;
    preset->process[7] = kProcNoProcess;
    preset->wave[7] = kWaveSine;
    // kHzRptsS holds the same unit constant as fBtn for the same slot, and every oscillator block
    // in this file keeps the two equal.
    preset->panel.kHzRptsS[7] = kFreqUnitHz;
    preset->chanOutBtn[7][0] = 0;
    preset->dest[7][0] = 4;
    // Both of slot 7's sends modulate delay time instead of mixing audio, sweeping slots 4 and 5
    // together. The depth of 0.16 on each is the Delay Mod Depth slider's 16 / 100.
    preset->mod[7][0] = kModDelayMod;
    preset->modAmp[7][0] = b2f(0x3E, 0x23, 0xD7, 0x0A);  // 0.16
    preset->chanOutBtn[7][1] = 0;
    preset->dest[7][1] = 5;
    preset->mod[7][1] = kModDelayMod;
    preset->modAmp[7][1] = b2f(0x3E, 0x23, 0xD7, 0x0A);            // 0.16
    // Each panel slider has a range, a start value, a kDescS label and a link list in marked, with
    // one linkScaling per entry. For gain links here, start value / 100 × scaling equals the
    // stored field, e.g. 270 → 2.7.
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // The Allpass Coeff range of 0 to 300 lets the mirrored gains reach ±3.
    preset->panel.sliderMax[0] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x87, 0x00, 0x00);  // 270
    std::memcpy(preset->panel.kDescS[0], "Allpass Coeff", 14);
    // LinkFromField pairs a slot with a field selector. The stored values show kFieldModAmpA
    // reaching modAmp[slot][0] and kFieldModAmpB reaching modAmp[slot][1].
    preset->panel.marked[0][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = LinkFromField(4, kFieldModAmpA);
    // Scaling −1 turns the same slider value into the opposite sign: 270 / 100 × −1 = −2.7, which
    // matches the stored return gains of slots 4 and 5.
    preset->panel.linkScaling[0][2] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    preset->panel.marked[0][3] = LinkFromField(5, kFieldModAmpA);
    preset->panel.linkScaling[0][3] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    // A 0 entry closes the slider's link list. Every list in this file ends with one after its
    // last real link.
    preset->panel.marked[0][4] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[1], "Feed forward", 13);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    // The Feedback slider runs 150 to 290, giving return gains of 1.5 to 2.9. Its start value of
    // 210 gives the stored 2.1.
    preset->panel.sliderMin[2] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderMax[2] = b2f(0x43, 0x91, 0x00, 0x00);      // 290
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x52, 0x00, 0x00);  // 210
    std::memcpy(preset->panel.kDescS[2], "Feedback", 9);
    preset->panel.marked[2][0] = LinkFromField(3, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // The Allpass Delay range of 0 to 20 ms reaches 882 samples in slot 4. Through the 22/18
    // scaling it reaches about 24.4 ms, or 1078 samples, in slot 5.
    preset->panel.sliderMax[3] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderCurrent[3] = b2f(0x41, 0x90, 0x00, 0x00);  // 18
    std::memcpy(preset->panel.kDescS[3], "Allpass Delay ms", 17);
    // TC links read the slider in milliseconds: 18 here matches 793.8 samples in slot 4 at 44.1
    // samples per ms.
    preset->panel.marked[3][0] = LinkFromField(4, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(5, kFieldTC);
    // 1.2222223 is 22/18, so 18 ms on the slider gives slot 5 its 22 ms, the 970.2 stored above.
    // Moving the slider keeps both delays in that ratio.
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x9C, 0x71, 0xC8);  // 1.2222223
    preset->panel.marked[3][2] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x42, 0x20, 0x00, 0x00);      // 40
    preset->panel.sliderCurrent[4] = b2f(0x41, 0x80, 0x00, 0x00);  // 16
    std::memcpy(preset->panel.kDescS[4], "Delay Mod Depth", 16);
    // The depth slider drives both of slot 7's sends, A and B, each at scaling 1, so the two
    // allpass delays are swept by equal depth.
    preset->panel.marked[4][0] = LinkFromField(7, kFieldModAmpA);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(7, kFieldModAmpB);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x42, 0xA0, 0x00, 0x00);      // 80
    preset->panel.sliderCurrent[5] = b2f(0x42, 0x20, 0x00, 0x00);  // 40
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    // Wet Mix sets the left and right output gains of the summing slot 3: 40 / 100 = 0.4 each.
    preset->panel.marked[5][0] = LinkFromField(3, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(3, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    // Dry Mix starts at 0 on a 0 to 100 range, matching the zero output gains stored for slot 2.
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    // Every block here copies "Flanger" with its NUL, 8 bytes, into categorySav.
    std::memcpy(preset->categorySav, "Flanger", 8);
    // nameSav repeats the text this block also copied into kCommentS, 21 bytes with the NUL.
    std::memcpy(preset->nameSav, "Allpass PseudoPhaser", 21);
    // Moves to the next record. The next block starts by pointing preset at it.
    presetcount++;

    // 122 Double Bifurcated Sprocket Fl.
    preset = &(programs[presetcount]);
    // Same header constants and rate as the block above. From here on, only the routing, gains and
    // panel differ.
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // Carries the 262144 used by most programs in this file.
    preset->maxDelaySamples = 262144;
    // The text is 89 characters, so 90 bytes copies it with its NUL.
    std::memcpy(preset->panel.kCommentS,
                "Two parallel flangers with the same modulation rate and depth, but different delay times.", 90);
    // Slot 0 is one sine LFO whose two sends sweep both delay slots, 2 and 6, so both flangers
    // share a single rate and depth.
    preset->oscOn[0] = 1;
    // Because fBtn is BPM, the stored frequency is the LFO Rate slider's 16 BPM divided by 60:
    // 0.26666668. The link to that slider is still written with scaling 1.
    preset->freq[0] = b2f(0x3E, 0x88, 0x88, 0x89);       // 0.26666668
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    // This is the only BPM oscillator in the file; every other LFO here uses Hz. kHzRptsS for slot
    // 0 is set to the same BPM constant below.
    preset->fBtn[0] = kFreqUnitBPM;
    preset->note[0] = 9;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitBPM;
    preset->chanOutBtn[0][0] = 0;
    // Both sends of slot 0 are delay modulations, one for delay slot 2 and one for delay slot 6.
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModDelayMod;
    // 0.95 on both sends is the Delay Mod slider's 95 / 100. That slider links A and B together.
    preset->modAmp[0][0] = b2f(0x3F, 0x73, 0x33, 0x33);  // 0.95
    preset->chanOutBtn[0][1] = 0;
    preset->dest[0][1] = 6;
    preset->mod[0][1] = kModDelayMod;
    preset->modAmp[0][1] = b2f(0x3F, 0x73, 0x33, 0x33);  // 0.95
    // Slot 1 takes the stereo input and feeds only the first delay, slot 2. Its second send is off
    // and neither output button is set.
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    // 0.7 is the Flange Depth slider's 70 / 100. The same slider also sets the returns 2 → 1, 5 →
    // 6 and 6 → 1.
    preset->modAmp[1][0] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    // First delay, 66.15 samples = 1.5 ms. It returns into slot 1 at 0.7 and passes its output at
    // unity into slot 5, the second flanger's summing slot.
    preset->oscOn[2] = 1;
    preset->TC[2] = b2f(0x42, 0x84, 0x4C, 0xCD);  // 66.15
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[2][1] = 0;
    // This unity send is the only path from the first flanger into the second, and no slider links
    // it.
    preset->dest[2][1] = 5;
    preset->mod[2][1] = kModMix;
    preset->modAmp[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    // Slots 3 and 4 are off, and no send in this program names either of them.
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    // Slot 5 has no source of its own. It sums the first delay's output, carries part of the wet
    // output, and feeds the second delay.
    preset->oscOn[5] = 1;
    preset->process[5] = kProcNoProcess;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutAmp[5][0] = b2f(0x40, 0x81, 0x99, 0x9A);  // 4.05
    preset->chanOutBtn[5][0] = 1;
    preset->dest[5][0] = 6;
    preset->mod[5][0] = kModMix;
    // This 0.7 is the send into the second delay. The Flange Depth slider sets it along with the
    // other three depth links.
    preset->modAmp[5][0] = b2f(0x3F, 0x33, 0x33, 0x33);      // 0.7
    preset->chanOutAmp[5][1] = b2f(0x40, 0x81, 0x99, 0x9A);  // 4.05
    preset->chanOutBtn[5][1] = 1;
    preset->mod[5][1] = kModNoMod;
    // Second delay, 132.30002 samples = 3 ms. Its return goes into slot 1, the first delay's
    // input, not back to slot 5, so the signal can circulate 1 → 2 → 5 → 6 → 1.
    preset->oscOn[6] = 1;
    preset->TC[6] = b2f(0x43, 0x04, 0x4C, 0xCE);  // 132.30002
    preset->process[6] = kProcDelay;
    preset->wave[6] = kWaveNoOsc;
    // Slot 6 also feeds the wet output at 4.05. The Wet Mix slider therefore moves four gains:
    // left and right of slots 5 and 6.
    preset->chanOutAmp[6][0] = b2f(0x40, 0x81, 0x99, 0x9A);  // 4.05
    preset->chanOutBtn[6][0] = 1;
    preset->dest[6][0] = 1;
    preset->mod[6][0] = kModMix;
    preset->modAmp[6][0] = b2f(0x3F, 0x33, 0x33, 0x33);      // 0.7
    preset->chanOutAmp[6][1] = b2f(0x40, 0x81, 0x99, 0x9A);  // 4.05
    preset->chanOutBtn[6][1] = 1;
    preset->mod[6][1] = kModNoMod;
    // Slot 7 is the dry path: an unprocessed copy of the stereo input, marked kProcNotUsed, whose
    // two output gains the Dry Mix slider sets from a start of 0.
    preset->oscOn[7] = 1;
    preset->process[7] = kProcNotUsed;
    preset->wave[7] = kWaveStereoIn;
    preset->chanOutAmp[7][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    // LFO Rate runs 4 to 60 BPM, which is about 0.0667 to 1 Hz once divided by 60.
    preset->panel.sliderMin[0] = b2f(0x40, 0x80, 0x00, 0x00);      // 4
    preset->panel.sliderMax[0] = b2f(0x42, 0x70, 0x00, 0x00);      // 60
    preset->panel.sliderCurrent[0] = b2f(0x41, 0x80, 0x00, 0x00);  // 16
    std::memcpy(preset->panel.kDescS[0], "LFO Rate BPM", 13);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[1] = b2f(0x42, 0xBE, 0x00, 0x00);  // 95
    std::memcpy(preset->panel.kDescS[1], "Delay Mod", 10);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(0, kFieldModAmpB);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = 0;
    // Both delay sliders run 0.1 to 5 ms, which is 4.41 to 220.5 samples.
    preset->panel.sliderMin[2] = b2f(0x3D, 0xCC, 0xCC, 0xCD);      // 0.1
    preset->panel.sliderMax[2] = b2f(0x40, 0xA0, 0x00, 0x00);      // 5
    preset->panel.sliderCurrent[2] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    std::memcpy(preset->panel.kDescS[2], "1st Delay Time ms", 18);
    preset->panel.marked[2][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x3D, 0xCC, 0xCC, 0xCD);      // 0.1
    preset->panel.sliderMax[3] = b2f(0x40, 0xA0, 0x00, 0x00);      // 5
    // 3.0000002 × 44.1 gives the 132.30002 stored in slot 6's TC.
    preset->panel.sliderCurrent[3] = b2f(0x40, 0x40, 0x00, 0x01);  // 3.0000002
    std::memcpy(preset->panel.kDescS[3], "2nd Delay Time ms", 18);
    preset->panel.marked[3][0] = LinkFromField(6, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[4] = b2f(0x42, 0x8C, 0x00, 0x00);  // 70
    std::memcpy(preset->panel.kDescS[4], "Flange Depth", 13);
    // Flange Depth reaches four modAmpA fields at scaling 1: the sends 1 → 2, 2 → 1, 5 → 6 and 6 →
    // 1. Feed-in and feedback for both flangers therefore move together.
    preset->panel.marked[4][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = LinkFromField(5, kFieldModAmpA);
    preset->panel.linkScaling[4][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][3] = LinkFromField(6, kFieldModAmpA);
    preset->panel.linkScaling[4][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][4] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // Wet Mix runs to 750, so the output gains can reach 7.5. The start value 405.00003 gives the
    // stored 4.05.
    preset->panel.sliderMax[5] = b2f(0x44, 0x3B, 0x80, 0x00);      // 750
    preset->panel.sliderCurrent[5] = b2f(0x43, 0xCA, 0x80, 0x01);  // 405.00003
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(5, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(5, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = LinkFromField(6, kFieldOutAmpL);
    preset->panel.linkScaling[5][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][3] = LinkFromField(6, kFieldOutAmpR);
    preset->panel.linkScaling[5][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][4] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    // Dry Mix links slot 7's left and right gains.
    preset->panel.marked[6][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Flanger", 8);
    // 30 characters plus the NUL.
    std::memcpy(preset->nameSav, "Double Bifurcated Sprocket Fl.", 31);
    presetcount++;

    // 123 Echo + Flange
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    preset->maxDelaySamples = 262144;
    // 25 characters plus the NUL.
    std::memcpy(preset->panel.kCommentS, "Echo followed by Flanger.", 26);
    // Slot 0 sweeps only the flanger delay, slot 2, at 0.29999986 Hz. The Flange LFO slider links
    // its frequency unscaled.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x3E, 0x99, 0x99, 0x95);       // 0.29999986
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = 9;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModDelayMod;
    // The sweep depth of 1 has no slider on this panel.
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    // Slot 1 is the flanger's summing slot. It outputs the wet signal at 2.8 on both channels and
    // sends into the delay at 0.9.
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutAmp[1][0] = b2f(0x40, 0x33, 0x33, 0x33);  // 2.8
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x66, 0x66, 0x66);      // 0.9
    preset->chanOutAmp[1][1] = b2f(0x40, 0x33, 0x33, 0x33);  // 2.8
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    // Flanger delay of 66.15 samples = 1.5 ms. It returns into slot 1 at 0.9, the same gain as the
    // send the other way, because the Flange Feedback slider's 90 sets both.
    preset->oscOn[2] = 1;
    preset->TC[2] = b2f(0x42, 0x84, 0x4C, 0xCD);  // 66.15
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0x66, 0x66, 0x66);  // 0.9
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    // Slot 4 takes the stereo input and sends it, at unity each, into the echo delay (slot 5) and
    // directly into the flanger's summing slot 1.
    preset->oscOn[4] = 1;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveStereoIn;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 5;
    preset->mod[4][0] = kModMix;
    preset->modAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[4][1] = 0;
    preset->dest[4][1] = 1;
    preset->mod[4][1] = kModMix;
    preset->modAmp[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    // Echo delay of 8820 samples = 200 ms. Its only send goes back into slot 4, which forwards to
    // both the echo and the flanger, so every repeat also passes through the flanger.
    preset->oscOn[5] = 1;
    preset->TC[5] = b2f(0x46, 0x09, 0xD0, 0x00);  // 8820
    preset->process[5] = kProcDelay;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 4;
    preset->mod[5][0] = kModMix;
    // 1.0005 is the Echo Feedback slider's 100.05 / 100. Together with slot 4's unity send back
    // into slot 5, the round trip multiplies by 1 × 1.0005.
    preset->modAmp[5][0] = b2f(0x3F, 0x80, 0x10, 0x62);  // 1.0005
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 0;
    // Slot 7 is again the dry path, starting silent.
    preset->oscOn[7] = 1;
    preset->process[7] = kProcNotUsed;
    preset->wave[7] = kWaveStereoIn;
    preset->chanOutAmp[7][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    // Flange LFO range is 0.02 to 1 Hz, and the start value equals freq[0] exactly.
    preset->panel.sliderMin[0] = b2f(0x3C, 0xA3, 0xD7, 0x0A);      // 0.02
    preset->panel.sliderMax[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[0] = b2f(0x3E, 0x99, 0x99, 0x95);  // 0.29999986
    std::memcpy(preset->panel.kDescS[0], "Flange LFO  hz", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // Flange Delay runs 0 to 4 ms, which is 0 to 176.4 samples.
    preset->panel.sliderMax[1] = b2f(0x40, 0x80, 0x00, 0x00);      // 4
    preset->panel.sliderCurrent[1] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    std::memcpy(preset->panel.kDescS[1], "Flange Delay ms", 16);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // Flange Feedback tops out at 135, giving gains up to 1.35 on both the 1 → 2 and 2 → 1 sends.
    preset->panel.sliderMax[2] = b2f(0x43, 0x07, 0x00, 0x00);      // 135
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xB4, 0x00, 0x00);  // 90
    std::memcpy(preset->panel.kDescS[2], "Flange Feedback", 16);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // Echo Time runs 0 to 400 ms, up to 17640 samples. The start of 200 gives the 8820 above.
    preset->panel.sliderMax[3] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[3] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[3], "Echo Time ms", 13);
    preset->panel.marked[3][0] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    // A start of 100.05 rather than 100 is what puts 1.0005, not 1, into slot 5's return.
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xC8, 0x19, 0x9A);  // 100.05
    std::memcpy(preset->panel.kDescS[4], "Echo Feedback", 14);
    preset->panel.marked[4][0] = LinkFromField(5, kFieldModAmpA);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    // Wet Mix sets only slot 1's two outputs: 280 → 2.8.
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x8C, 0x00, 0x00);  // 280
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Flanger", 8);
    std::memcpy(preset->nameSav, "Echo + Flange", 14);
    presetcount++;

    // 124 EnvFol->ExtremeFlangeEcho
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    preset->maxDelaySamples = 262144;
    // 54 characters plus the NUL.
    std::memcpy(preset->panel.kCommentS, "Envelope Follower modulates extreme flanger plus echo.", 55);
    // Slot 0 follows the envelope of the stereo input instead of running an LFO. It drives the
    // flanger delay, slot 2, at depth 0.5.
    preset->oscOn[0] = 1;
    // envFolFract, the zero threshold and the 1323-sample (30 ms) TC below have no panel slider,
    // so the follower's response is fixed by these stores.
    preset->envFolFract[0] = b2f(0x3F, 0x7F, 0xDD, 0xAC);   // 0.9994762
    preset->envFolThresh[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->TC[0] = b2f(0x44, 0xA5, 0x60, 0x00);            // 1323
    preset->process[0] = kProcEnvFollow;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    // Slot 1 feeds the flanger delay at 1.38 and the echo's summing slot 4 at unity.
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    // 1.38 is the Flange Feedback slider's 138 / 100. The same slider sets slot 2's return, so the
    // input send and the feedback stay equal.
    preset->modAmp[1][0] = b2f(0x3F, 0xB0, 0xA3, 0xD7);  // 1.38
    preset->chanOutBtn[1][1] = 0;
    preset->dest[1][1] = 4;
    preset->mod[1][1] = kModMix;
    preset->modAmp[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    // Flanger delay of 661.5 samples = 15 ms, ten times the 1.5 ms used by the other
    // flange-and-echo programs. Its return into slot 1 is above unity at 1.38.
    preset->oscOn[2] = 1;
    preset->TC[2] = b2f(0x44, 0x25, 0x60, 0x00);  // 661.5
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0xB0, 0xA3, 0xD7);  // 1.38
    preset->chanOutBtn[2][1] = 0;
    preset->dest[2][1] = 4;
    preset->mod[2][1] = kModMix;
    preset->modAmp[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[3] = 0;
    // Slot 4 sums the input and the flanger output, sends it to both channels at 0.5, and feeds
    // the echo at unity.
    preset->oscOn[4] = 1;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveNoOsc;
    preset->chanOutAmp[4][0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[4][0] = 1;
    preset->dest[4][0] = 5;
    preset->mod[4][0] = kModMix;
    preset->modAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[4][1] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    // Echo of 8820 samples = 200 ms, returned into slot 4 at 1.9799999, which is the Echo Feedback
    // slider's 198 / 100.
    preset->oscOn[5] = 1;
    preset->TC[5] = b2f(0x46, 0x09, 0xD0, 0x00);  // 8820
    preset->process[5] = kProcDelay;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 4;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0x3F, 0xFD, 0x70, 0xA3);  // 1.9799999
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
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
    // Flange Delay runs 0 to 30 ms. The start of 15 gives 661.5 samples.
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x41, 0xF0, 0x00, 0x00);      // 30
    preset->panel.sliderCurrent[0] = b2f(0x41, 0x70, 0x00, 0x00);  // 15
    std::memcpy(preset->panel.kDescS[0], "Flange Delay ms", 16);
    preset->panel.marked[0][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x0C, 0x00, 0x00);      // 140
    // Flange Feedback runs 0 to 140. The start of 138 gives 1.38 on both of its links.
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x0A, 0x00, 0x00);  // 138
    std::memcpy(preset->panel.kDescS[1], "Flange Feedback", 16);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[2], "Echo Time ms", 13);
    preset->panel.marked[2][0] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    // Echo Feedback runs 0 to 200, a gain of 0 to 2 on slot 5's return.
    preset->panel.sliderCurrent[3] = b2f(0x43, 0x46, 0x00, 0x00);  // 198
    std::memcpy(preset->panel.kDescS[3], "Echo Feedback", 14);
    preset->panel.marked[3][0] = LinkFromField(5, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x42, 0xF0, 0x00, 0x00);      // 120
    // Wet Mix runs 0 to 120. The start of 50 gives slot 4's 0.5.
    preset->panel.sliderCurrent[4] = b2f(0x42, 0x48, 0x00, 0x00);  // 50
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(4, kFieldOutAmpR);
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
    // Panel slider 6 gets only the closing 0 of an empty link list. Its range, start value and
    // label stay at the zeroed defaults.
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Flanger", 8);
    std::memcpy(preset->nameSav, "EnvFol->ExtremeFlangeEcho", 26);
    presetcount++;

    // 125 Extreme Flange + Echo
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    preset->maxDelaySamples = 262144;
    // 41 characters plus the NUL.
    std::memcpy(preset->panel.kCommentS, "Flanger with extreme feedback, plus echo.", 42);
    // Same network as the envelope-follower block above. The differences are that slot 0 is a 0.4
    // Hz sine LFO driving the flanger delay at depth 1, and the gains are set differently.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);       // 0.39999998
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = 9;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    // 1.35 is the Flange Feedback slider's 135. That slider stops at 136, so feedback can rise
    // only to 1.36.
    preset->modAmp[1][0] = b2f(0x3F, 0xAC, 0xCC, 0xCD);  // 1.35
    preset->chanOutBtn[1][1] = 0;
    preset->dest[1][1] = 4;
    preset->mod[1][1] = kModMix;
    preset->modAmp[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[2] = 1;
    // 66.15 samples = 1.5 ms.
    preset->TC[2] = b2f(0x42, 0x84, 0x4C, 0xCD);  // 66.15
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0xAC, 0xCC, 0xCD);  // 1.35
    preset->chanOutBtn[2][1] = 0;
    preset->dest[2][1] = 4;
    preset->mod[2][1] = kModMix;
    preset->modAmp[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveNoOsc;
    // Slot 4's output gain of 0.24 is the Wet Mix slider's 24 / 100, on a 0 to 50 range.
    preset->chanOutAmp[4][0] = b2f(0x3E, 0x75, 0xC2, 0x8F);  // 0.24
    preset->chanOutBtn[4][0] = 1;
    preset->dest[4][0] = 5;
    preset->mod[4][0] = kModMix;
    preset->modAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[4][1] = b2f(0x3E, 0x75, 0xC2, 0x8F);  // 0.24
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    // Echo of 200 ms, returned at 2, which is the Echo Feedback slider's 200 / 100 on a 0 to 250
    // range.
    preset->TC[5] = b2f(0x46, 0x09, 0xD0, 0x00);  // 8820
    preset->process[5] = kProcDelay;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 4;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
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
    // LFO range is 0.03 to 1 Hz, starting at 0.39999998.
    preset->panel.sliderMin[0] = b2f(0x3C, 0xF5, 0xC2, 0x8F);      // 0.03
    preset->panel.sliderMax[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    std::memcpy(preset->panel.kDescS[0], "Flange LFO  hz", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x40, 0x80, 0x00, 0x00);      // 4
    preset->panel.sliderCurrent[1] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    std::memcpy(preset->panel.kDescS[1], "Flange Delay ms", 16);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // A 0 to 136 range with a start of 135 leaves almost no headroom above the stored 1.35.
    preset->panel.sliderMax[2] = b2f(0x43, 0x08, 0x00, 0x00);      // 136
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x07, 0x00, 0x00);  // 135
    std::memcpy(preset->panel.kDescS[2], "Flange Feedback", 16);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[3] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[3], "Echo Time ms", 13);
    preset->panel.marked[3][0] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x7A, 0x00, 0x00);      // 250
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[4], "Echo Feedback", 14);
    preset->panel.marked[4][0] = LinkFromField(5, kFieldModAmpA);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderCurrent[5] = b2f(0x41, 0xC0, 0x00, 0x00);  // 24
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Flanger", 8);
    std::memcpy(preset->nameSav, "Extreme Flange + Echo", 22);
    presetcount++;

    // 126 Extreme Flange + Echo Expl.
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    preset->maxDelaySamples = 262144;
    // 64 characters plus the NUL.
    std::memcpy(preset->panel.kCommentS, "Pitch Shift Flanger with extreme feedback, plus echo explosions.", 65);
    // Same slot layout as the block above. What changes is a much longer flanger delay and
    // different gains.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);       // 0.39999998
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = 9;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    // 1.1999999 comes from the Flange Feedback slider's 120, on a 0 to 130 range.
    preset->modAmp[1][0] = b2f(0x3F, 0x99, 0x99, 0x99);  // 1.1999999
    preset->chanOutBtn[1][1] = 0;
    preset->dest[1][1] = 4;
    preset->mod[1][1] = kModMix;
    preset->modAmp[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[2] = 1;
    // 12281.851 samples is 278.5 ms, the midpoint of the Flange Delay slider's 0 to 557 range.
    preset->TC[2] = b2f(0x46, 0x3F, 0xE7, 0x67);  // 12281.851
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0x99, 0x99, 0x99);  // 1.1999999
    preset->chanOutBtn[2][1] = 0;
    preset->dest[2][1] = 4;
    preset->mod[2][1] = kModMix;
    preset->modAmp[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveNoOsc;
    // Wet gain of 1.1 is the Wet Mix slider's 110 / 100.
    preset->chanOutAmp[4][0] = b2f(0x3F, 0x8C, 0xCC, 0xCD);  // 1.1
    preset->chanOutBtn[4][0] = 1;
    preset->dest[4][0] = 5;
    preset->mod[4][0] = kModMix;
    preset->modAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[4][1] = b2f(0x3F, 0x8C, 0xCC, 0xCD);  // 1.1
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->TC[5] = b2f(0x46, 0x09, 0xD0, 0x00);  // 8820
    preset->process[5] = kProcDelay;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 4;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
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
    preset->panel.sliderMin[0] = b2f(0x3C, 0xF5, 0xC2, 0x8F);      // 0.03
    preset->panel.sliderMax[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    std::memcpy(preset->panel.kDescS[0], "Flange LFO  hz", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // Flange Delay can reach 557 ms, which is 24563.7 samples.
    preset->panel.sliderMax[1] = b2f(0x44, 0x0B, 0x40, 0x00);      // 557
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x8B, 0x40, 0x00);  // 278.5
    std::memcpy(preset->panel.kDescS[1], "Flange Delay ms", 16);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x02, 0x00, 0x00);      // 130
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xF0, 0x00, 0x00);  // 120
    std::memcpy(preset->panel.kDescS[2], "Flange Feedback", 16);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[3] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[3], "Echo Time ms", 13);
    preset->panel.marked[3][0] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x7A, 0x00, 0x00);      // 250
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[4], "Echo Feedback", 14);
    preset->panel.marked[4][0] = LinkFromField(5, kFieldModAmpA);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xDC, 0x00, 0x00);  // 110
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Flanger", 8);
    std::memcpy(preset->nameSav, "Extreme Flange + Echo Expl.", 28);
    presetcount++;

    // 127 Flange + Echo
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    preset->maxDelaySamples = 262144;
    // 18 characters plus the NUL.
    std::memcpy(preset->panel.kCommentS, "Flanger plus echo.", 19);
    // Same slot layout as the two extreme programs, with unity flanger feedback and a 0.39999998
    // Hz sweep.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);       // 0.39999998
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = 9;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    // Feedback of 1 in both directions comes from the Flange Feedback slider's 100.
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    preset->dest[1][1] = 4;
    preset->mod[1][1] = kModMix;
    preset->modAmp[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[2] = 1;
    preset->TC[2] = b2f(0x42, 0x84, 0x4C, 0xCD);  // 66.15
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][1] = 0;
    preset->dest[2][1] = 4;
    preset->mod[2][1] = kModMix;
    preset->modAmp[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveNoOsc;
    // 1.6000001 is the Wet Mix slider's 160.00002 / 100.
    preset->chanOutAmp[4][0] = b2f(0x3F, 0xCC, 0xCC, 0xCE);  // 1.6000001
    preset->chanOutBtn[4][0] = 1;
    preset->dest[4][0] = 5;
    preset->mod[4][0] = kModMix;
    preset->modAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[4][1] = b2f(0x3F, 0xCC, 0xCC, 0xCE);  // 1.6000001
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->TC[5] = b2f(0x46, 0x09, 0xD0, 0x00);  // 8820
    preset->process[5] = kProcDelay;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 4;
    preset->mod[5][0] = kModMix;
    // Echo feedback of 2 comes from the Echo Feedback slider's 200.
    preset->modAmp[5][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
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
    preset->panel.sliderMin[0] = b2f(0x3C, 0xF5, 0xC2, 0x8F);      // 0.03
    preset->panel.sliderMax[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    std::memcpy(preset->panel.kDescS[0], "Flange LFO  hz", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x40, 0x80, 0x00, 0x00);      // 4
    preset->panel.sliderCurrent[1] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    std::memcpy(preset->panel.kDescS[1], "Flange Delay ms", 16);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0xF0, 0x00, 0x00);      // 120
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[2], "Flange Feedback", 16);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[3] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[3], "Echo Time ms", 13);
    preset->panel.marked[3][0] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x7A, 0x00, 0x00);      // 250
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[4], "Echo Feedback", 14);
    preset->panel.marked[4][0] = LinkFromField(5, kFieldModAmpA);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x20, 0x00, 0x01);  // 160.00002
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Flanger", 8);
    std::memcpy(preset->nameSav, "Flange + Echo", 14);
    presetcount++;

    // 128 Flange + Echo 2
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    preset->maxDelaySamples = 262144;
    // Same text and 19-byte count as the Flange + Echo block.
    std::memcpy(preset->panel.kCommentS, "Flanger plus echo.", 19);
    preset->oscOn[0] = 1;
    // 0.15 Hz sweep, slower than the 0.39999998 Hz of Flange + Echo. The Flange LFO slider starts
    // on the same value.
    preset->freq[0] = b2f(0x3E, 0x19, 0x99, 0x9A);       // 0.15
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = 9;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    preset->dest[1][1] = 4;
    preset->mod[1][1] = kModMix;
    preset->modAmp[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[2] = 1;
    preset->TC[2] = b2f(0x42, 0x84, 0x4C, 0xCD);  // 66.15
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][1] = 0;
    preset->dest[2][1] = 4;
    preset->mod[2][1] = kModMix;
    preset->modAmp[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveNoOsc;
    // Wet gain of 2 comes from the Wet Mix slider's 200 on a 0 to 400 range.
    preset->chanOutAmp[4][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[4][0] = 1;
    preset->dest[4][0] = 5;
    preset->mod[4][0] = kModMix;
    preset->modAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[4][1] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    // 26460.002 samples = 600 ms of echo, from the Echo Time slider's 600 on a 0 to 1000 range.
    preset->TC[5] = b2f(0x46, 0xCE, 0xB8, 0x01);  // 26460.002
    preset->process[5] = kProcDelay;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 4;
    preset->mod[5][0] = kModMix;
    // 1.5 comes from the Echo Feedback slider's 150.
    preset->modAmp[5][0] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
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
    preset->panel.sliderMin[0] = b2f(0x3C, 0xF5, 0xC2, 0x8F);      // 0.03
    preset->panel.sliderMax[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[0] = b2f(0x3E, 0x19, 0x99, 0x9A);  // 0.15
    std::memcpy(preset->panel.kDescS[0], "Flange LFO  hz", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    // Flange Delay has a 0.01 ms minimum here instead of 0, so the slider cannot set slot 2's TC
    // below 0.441 samples.
    preset->panel.sliderMin[1] = b2f(0x3C, 0x23, 0xD7, 0x0A);      // 0.01
    preset->panel.sliderMax[1] = b2f(0x40, 0x80, 0x00, 0x00);      // 4
    preset->panel.sliderCurrent[1] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    std::memcpy(preset->panel.kDescS[1], "Flange Delay ms", 16);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0xF0, 0x00, 0x00);      // 120
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[2], "Flange Feedback", 16);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x44, 0x7A, 0x00, 0x00);      // 1000
    preset->panel.sliderCurrent[3] = b2f(0x44, 0x16, 0x00, 0x00);  // 600
    std::memcpy(preset->panel.kDescS[3], "Echo Time ms", 13);
    preset->panel.marked[3][0] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x7A, 0x00, 0x00);      // 250
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x16, 0x00, 0x00);  // 150
    std::memcpy(preset->panel.kDescS[4], "Echo Feedback", 14);
    preset->panel.marked[4][0] = LinkFromField(5, kFieldModAmpA);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Flanger", 8);
    std::memcpy(preset->nameSav, "Flange + Echo 2", 16);
    presetcount++;

    // 129 Flange 1
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    preset->maxDelaySamples = 262144;
    // The text keeps its trailing space: 15 characters plus the NUL.
    std::memcpy(preset->panel.kCommentS, "Simple flanger ", 16);
    // A minimal flanger in three slots: LFO 0, input 1 and delay 2. Slots 3 to 7 are all switched
    // off below.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);       // 0.39999998
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = 9;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModDelayMod;
    // A depth of 0.9 comes from the Delay Mod slider's 90.
    preset->modAmp[0][0] = b2f(0x3F, 0x66, 0x66, 0x66);  // 0.9
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    // Slot 1 is both the dry output, gain 1 per channel from the Dry Mix slider's 100, and the
    // source that feeds the delay at 0.9.
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x66, 0x66, 0x66);      // 0.9
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    // 66.15 samples = 1.5 ms. Slot 2 is the wet output at 1 and returns into slot 1 at 0.9.
    preset->oscOn[2] = 1;
    preset->TC[2] = b2f(0x42, 0x84, 0x4C, 0xCD);  // 66.15
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0x66, 0x66, 0x66);      // 0.9
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    // There is no slot 7 dry path here. Unlike most blocks, the dry signal comes straight from
    // slot 1's outputs.
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x3C, 0xF5, 0xC2, 0x8F);      // 0.03
    preset->panel.sliderMax[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    std::memcpy(preset->panel.kDescS[0], "Flange LFO  hz", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x40, 0x80, 0x00, 0x00);      // 4
    preset->panel.sliderCurrent[1] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    std::memcpy(preset->panel.kDescS[1], "Flange Delay ms", 16);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xB4, 0x00, 0x00);  // 90
    std::memcpy(preset->panel.kDescS[2], "Delay Mod", 10);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[3] = b2f(0x42, 0xB4, 0x00, 0x00);  // 90
    std::memcpy(preset->panel.kDescS[3], "Feedback", 9);
    // Feedback links slot 1's and slot 2's modAmpA, so the send into the delay and the return from
    // it stay equal.
    preset->panel.marked[3][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    // Wet Mix sets slot 2's outputs: 100 / 100 = 1.
    preset->panel.marked[4][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    // Dry Mix sets slot 1's outputs, the same slot that feeds the delay.
    preset->panel.marked[5][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    std::memcpy(preset->categorySav, "Flanger", 8);
    std::memcpy(preset->nameSav, "Flange 1", 9);
    presetcount++;

    // 130 Flange 2
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // Flange 2 carries 524288.
    preset->maxDelaySamples = 524288;
    // 23 characters plus the NUL.
    std::memcpy(preset->panel.kCommentS, "Another simple flanger.", 24);
    preset->oscOn[0] = 1;
    // 0.19999999 Hz sweep, matched by the Flange Rate slider's start value.
    preset->freq[0] = b2f(0x3E, 0x4C, 0xCC, 0xCC);       // 0.19999999
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = 9;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x66, 0x66, 0x66);  // 0.9
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    // Slot 1 outputs the input at 1.8 on both channels and feeds the delay at a fixed 1 that no
    // slider links.
    preset->chanOutAmp[1][0] = b2f(0x3F, 0xE6, 0x66, 0x66);  // 1.8
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[1][1] = b2f(0x3F, 0xE6, 0x66, 0x66);  // 1.8
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 132.3 samples = 3 ms, the Delay Time slider's start on a 0 to 6 ms range.
    preset->TC[2] = b2f(0x43, 0x04, 0x4C, 0xCD);  // 132.3
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0xE6, 0x66, 0x66);  // 1.8
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    // The return into slot 1 is 0.32999998, the Feedback slider's 33 / 100. It is the only gain
    // that slider moves in this program.
    preset->modAmp[2][0] = b2f(0x3E, 0xA8, 0xF5, 0xC2);      // 0.32999998
    preset->chanOutAmp[2][1] = b2f(0x3F, 0xE6, 0x66, 0x66);  // 1.8
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    // Slot 7 is the dry path, starting at 0.
    preset->oscOn[7] = 1;
    preset->process[7] = kProcNotUsed;
    preset->wave[7] = kWaveStereoIn;
    preset->chanOutAmp[7][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    preset->panel.sliderMin[0] = b2f(0x3C, 0xF5, 0xC2, 0x8F);      // 0.03
    preset->panel.sliderMax[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[0] = b2f(0x3E, 0x4C, 0xCC, 0xCC);  // 0.19999999
    std::memcpy(preset->panel.kDescS[0], "Flange Rate hz", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[1] = b2f(0x42, 0xB4, 0x00, 0x00);  // 90
    std::memcpy(preset->panel.kDescS[1], "Mod Depth", 10);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[2] = b2f(0x42, 0x04, 0x00, 0x00);  // 33
    std::memcpy(preset->panel.kDescS[2], "Feedback", 9);
    preset->panel.marked[2][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x40, 0xC0, 0x00, 0x00);      // 6
    preset->panel.sliderCurrent[3] = b2f(0x40, 0x40, 0x00, 0x00);  // 3
    std::memcpy(preset->panel.kDescS[3], "Delay Time ms", 14);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // Wet Mix moves four gains, left and right of both slot 2 and slot 1, so the undelayed and
    // delayed outputs stay equal: 180 / 100 = 1.8 each.
    preset->panel.sliderMax[4] = b2f(0x43, 0xB4, 0x00, 0x00);      // 360
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x34, 0x00, 0x00);  // 180
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[4][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][3] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[4][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][4] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[5] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Flanger", 8);
    std::memcpy(preset->nameSav, "Flange 2", 9);
    presetcount++;

    // 131 FlangeVerb
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The longest delay in this network is 3483.9 samples, and the program carries 65536.
    preset->maxDelaySamples = 65536;
    // The text has a double space before "for" and is 83 characters, copied as 84.
    std::memcpy(preset->panel.kCommentS,
                "Flanger feeds a series of 3 interconnected delays  for a reverberant flange effect.", 84);
    // 0.29999998 Hz sweep of slot 2's delay, at 0.95 depth from the Flange Depth slider's 95.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x3E, 0x99, 0x99, 0x99);       // 0.29999998
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = 9;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x73, 0x33, 0x33);  // 0.95
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    // Slot 1 is a plain copy of the stereo input used only as the dry output, at gain 2 from the
    // Dry Mix slider's 200.
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    // Slot 2 reads the stereo input itself and delays it by 132.3 samples (3 ms). It outputs at 2
    // and sends its result both back to itself and on to slot 4.
    preset->oscOn[2] = 1;
    preset->TC[2] = b2f(0x43, 0x04, 0x4C, 0xCD);  // 132.3
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveStereoIn;
    preset->chanOutAmp[2][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[2][0] = 1;
    // A unity self-send that no slider sets.
    preset->dest[2][0] = 2;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[2][1] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[2][1] = 1;
    preset->dest[2][1] = 4;
    preset->mod[2][1] = kModMix;
    preset->modAmp[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[3] = 0;
    // Slots 4, 5 and 6 form a chain of delays. Each feeds itself at 1 and the next one at 1, and
    // each outputs at 2.
    preset->oscOn[4] = 1;
    // 3307.5002 samples = 75 ms, which is the Long Delay slider's 61 ms × 1.2295082.
    preset->TC[4] = b2f(0x45, 0x4E, 0xB8, 0x01);  // 3307.5002
    preset->process[4] = kProcDelay;
    preset->wave[4] = kWaveNoOsc;
    preset->chanOutAmp[4][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[4][0] = 1;
    preset->dest[4][0] = 4;
    preset->mod[4][0] = kModMix;
    preset->modAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[4][1] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[4][1] = 1;
    preset->dest[4][1] = 5;
    preset->mod[4][1] = kModMix;
    preset->modAmp[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[5] = 1;
    // 2690.1 samples = 61 ms, the Long Delay slider's start at scaling 1.
    preset->TC[5] = b2f(0x45, 0x28, 0x21, 0x9A);  // 2690.1
    preset->process[5] = kProcDelay;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutAmp[5][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[5][0] = 1;
    preset->dest[5][0] = 5;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[5][1] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[5][1] = 1;
    preset->dest[5][1] = 6;
    preset->mod[5][1] = kModMix;
    preset->modAmp[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[6] = 1;
    // 3483.9001 samples = 79 ms, which is 61 × 1.295082.
    preset->TC[6] = b2f(0x45, 0x59, 0xBE, 0x67);  // 3483.9001
    preset->process[6] = kProcDelay;
    preset->wave[6] = kWaveNoOsc;
    preset->chanOutAmp[6][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[6][0] = 1;
    preset->dest[6][0] = 6;
    preset->mod[6][0] = kModMix;
    preset->modAmp[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[6][1] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[6][1] = 1;
    preset->dest[6][1] = 3;
    preset->mod[6][1] = kModMix;
    preset->modAmp[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    // Slot 7 is off here. Slot 1 supplies the dry path instead.
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x3C, 0xF5, 0xC2, 0x8F);      // 0.03
    preset->panel.sliderMax[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[0] = b2f(0x3E, 0x99, 0x99, 0x99);  // 0.29999998
    std::memcpy(preset->panel.kDescS[0], "Flange Rate hz", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[1] = b2f(0x42, 0xBE, 0x00, 0x00);  // 95
    std::memcpy(preset->panel.kDescS[1], "Flange Depth", 13);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // Short Delay runs 0 to 10 ms, up to 441 samples.
    preset->panel.sliderMax[2] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[2] = b2f(0x40, 0x40, 0x00, 0x00);  // 3
    std::memcpy(preset->panel.kDescS[2], "Short Delay ms", 15);
    preset->panel.marked[2][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x74, 0x00, 0x00);  // 61
    std::memcpy(preset->panel.kDescS[3], "Long Delay ms", 14);
    preset->panel.marked[3][0] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(4, kFieldTC);
    // The scalings 1.2295082 and 1.295082 are 75/61 and 79/61, so the Long Delay slider keeps the
    // three delays at 61 : 75 : 79 ms.
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x9D, 0x60, 0x86);  // 1.2295082
    preset->panel.marked[3][2] = LinkFromField(6, kFieldTC);
    preset->panel.linkScaling[3][2] = b2f(0x3F, 0xA5, 0xC5, 0x3F);  // 1.295082
    preset->panel.marked[3][3] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // Wet Mix moves eight gains, left and right of slots 2, 4, 5 and 6: 200 / 100 = 2.
    preset->panel.sliderMax[4] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[4][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][3] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[4][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][4] = LinkFromField(5, kFieldOutAmpL);
    preset->panel.linkScaling[4][4] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][5] = LinkFromField(5, kFieldOutAmpR);
    preset->panel.linkScaling[4][5] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][6] = LinkFromField(6, kFieldOutAmpL);
    preset->panel.linkScaling[4][6] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][7] = LinkFromField(6, kFieldOutAmpR);
    preset->panel.linkScaling[4][7] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][8] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    std::memcpy(preset->categorySav, "Flanger", 8);
    std::memcpy(preset->nameSav, "FlangeVerb", 11);
    presetcount++;

    // 132 Quib Flangers
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // Quib Flangers carries 524288.
    preset->maxDelaySamples = 524288;
    // The text has a double space and a trailing space, 106 characters in all, copied as 107.
    std::memcpy(
        preset->panel.kCommentS,
        "Self-modulating flanger, in which the envelope of the signal  is used to modulate the flanger delay time. ",
        107);
    // Slot 0 is off. The sweep comes from the envelope follower in slot 4.
    preset->oscOn[0] = 0;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    // Slot 1 outputs the input at 1.65, the Wet Mix slider's 165, and feeds the delay at a fixed
    // 1.
    preset->chanOutAmp[1][0] = b2f(0x3F, 0xD3, 0x33, 0x33);  // 1.65
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[1][1] = b2f(0x3F, 0xD3, 0x33, 0x33);  // 1.65
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 88.200005 samples = 2 ms, the Delay Time slider's start on a 0 to 4 ms range.
    preset->TC[2] = b2f(0x42, 0xB0, 0x66, 0x67);  // 88.200005
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0xD3, 0x33, 0x33);  // 1.65
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    // Return into slot 1 at 0.65, from the Feedback slider's 65 on a 0 to 175 range.
    preset->modAmp[2][0] = b2f(0x3F, 0x26, 0x66, 0x66);      // 0.65
    preset->chanOutAmp[2][1] = b2f(0x3F, 0xD3, 0x33, 0x33);  // 1.65
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // Slot 4 follows the stereo input's envelope with threshold 0 and a 2646-sample (60 ms) time.
    // The EnvFol Time slider links that TC over 5 to 120 ms, while envFolFract has no slider.
    preset->envFolFract[4] = b2f(0x3F, 0x7F, 0xEE, 0xD6);   // 0.9997381
    preset->envFolThresh[4] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->TC[4] = b2f(0x45, 0x25, 0x60, 0x00);            // 2646
    preset->process[4] = kProcEnvFollow;
    preset->wave[4] = kWaveStereoIn;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 2;
    preset->mod[4][0] = kModDelayMod;
    // 0.79999995 is the DelayMod Depth slider's 80 / 100.
    preset->modAmp[4][0] = b2f(0x3F, 0x4C, 0xCC, 0xCC);  // 0.79999995
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    // Slot 7 is the dry path, starting at 0.
    preset->oscOn[7] = 1;
    preset->process[7] = kProcNotUsed;
    preset->wave[7] = kWaveStereoIn;
    preset->chanOutAmp[7][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[0] = b2f(0x42, 0xA0, 0x00, 0x00);  // 80
    std::memcpy(preset->panel.kDescS[0], "DelayMod Depth", 15);
    preset->panel.marked[0][0] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // Feedback can reach 175, a return gain of 1.75.
    preset->panel.sliderMax[1] = b2f(0x43, 0x2F, 0x00, 0x00);      // 175
    preset->panel.sliderCurrent[1] = b2f(0x42, 0x82, 0x00, 0x00);  // 65
    std::memcpy(preset->panel.kDescS[1], "Feedback", 9);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x40, 0x80, 0x00, 0x00);      // 4
    preset->panel.sliderCurrent[2] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    std::memcpy(preset->panel.kDescS[2], "Delay Time ms", 14);
    preset->panel.marked[2][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x40, 0xA0, 0x00, 0x00);      // 5
    preset->panel.sliderMax[3] = b2f(0x42, 0xF0, 0x00, 0x00);      // 120
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x70, 0x00, 0x00);  // 60
    std::memcpy(preset->panel.kDescS[3], "EnvFol Time ms", 15);
    preset->panel.marked[3][0] = LinkFromField(4, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x61, 0x00, 0x00);      // 225
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x25, 0x00, 0x00);  // 165
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[4][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][3] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[4][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][4] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[5] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Flanger", 8);
    std::memcpy(preset->nameSav, "Quib Flangers", 14);
    presetcount++;

    // 133 Random Flange
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    preset->maxDelaySamples = 524288;
    // The text has a trailing space: 70 characters plus the NUL.
    std::memcpy(preset->panel.kCommentS, "A low-pass filtered noise is used to modulate the flanger delay time. ", 71);
    // Same three-slot flanger as Quib Flangers, with slot 4 as the modulator. Here it is a
    // filtered noise source instead of an envelope follower.
    preset->oscOn[0] = 0;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    // 1.35 on the outputs of slots 1 and 2 comes from Wet Mix 135, which sets both slots together.
    preset->chanOutAmp[1][0] = b2f(0x3F, 0xAC, 0xCC, 0xCD);  // 1.35
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[1][1] = b2f(0x3F, 0xAC, 0xCC, 0xCD);  // 1.35
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 154.35 samples = 3.5 ms, the Delay Time slider's start.
    preset->TC[2] = b2f(0x43, 0x1A, 0x59, 0x9A);  // 154.35
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0xAC, 0xCC, 0xCD);  // 1.35
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    // 0.90000004 comes from the Feedback slider's 90.00001.
    preset->modAmp[2][0] = b2f(0x3F, 0x66, 0x66, 0x67);      // 0.90000004
    preset->chanOutAmp[2][1] = b2f(0x3F, 0xAC, 0xCC, 0xCD);  // 1.35
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // Slot 4 is noise run through a low-pass process. Its filterFreq of 0.2 and filterQ of 3 equal
    // the start values of panel sliders 0 and 1.
    preset->filterFreq[4] = b2f(0x3E, 0x4C, 0xCC, 0xCD);  // 0.2
    preset->filterQ[4] = b2f(0x40, 0x40, 0x00, 0x00);     // 3
    preset->process[4] = kProcLowPass;
    preset->wave[4] = kWaveNoise;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 2;
    preset->mod[4][0] = kModDelayMod;
    // A delay-modulation depth of 80, far above the depths near 1 used by the LFOs here. It is the
    // DelayMod Depth slider's 8000 / 100.
    preset->modAmp[4][0] = b2f(0x42, 0xA0, 0x00, 0x00);  // 80
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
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
    preset->panel.sliderMin[0] = b2f(0x3C, 0xF5, 0xC2, 0x8F);      // 0.03
    preset->panel.sliderMax[0] = b2f(0x40, 0x00, 0x00, 0x00);      // 2
    preset->panel.sliderCurrent[0] = b2f(0x3E, 0x4C, 0xCC, 0xCD);  // 0.2
    std::memcpy(preset->panel.kDescS[0], "Noise Cutoff Hz", 16);
    preset->panel.marked[0][0] = LinkFromField(4, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x3E, 0x4C, 0xCC, 0xCD);      // 0.2
    preset->panel.sliderMax[1] = b2f(0x40, 0xA0, 0x00, 0x00);      // 5
    preset->panel.sliderCurrent[1] = b2f(0x40, 0x40, 0x00, 0x00);  // 3
    std::memcpy(preset->panel.kDescS[1], "Filter Q Slope", 15);
    // The Q link passes the slider value through as it is: 3 on the slider, 3 in filterQ, with no
    // division by 100.
    preset->panel.marked[1][0] = LinkFromField(4, kFieldQ);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // DelayMod Depth runs 0 to 10000, which is a modAmp of 0 to 100.
    preset->panel.sliderMax[2] = b2f(0x46, 0x1C, 0x40, 0x00);      // 10000
    preset->panel.sliderCurrent[2] = b2f(0x45, 0xFA, 0x00, 0x00);  // 8000
    std::memcpy(preset->panel.kDescS[2], "DelayMod Depth", 15);
    preset->panel.marked[2][0] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x2F, 0x00, 0x00);      // 175
    preset->panel.sliderCurrent[3] = b2f(0x42, 0xB4, 0x00, 0x01);  // 90.00001
    std::memcpy(preset->panel.kDescS[3], "Feedback", 9);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x40, 0xA0, 0x00, 0x00);      // 5
    preset->panel.sliderCurrent[4] = b2f(0x40, 0x60, 0x00, 0x00);  // 3.5
    std::memcpy(preset->panel.kDescS[4], "Delay Time ms", 14);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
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
    preset->panel.sliderMax[6] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Flanger", 8);
    std::memcpy(preset->nameSav, "Random Flange", 14);
    presetcount++;

    // 134 Submarine
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // Submarine carries 65536, the same as FlangeVerb.
    preset->maxDelaySamples = 65536;
    // The two adjacent literals join into one 136-character string, and 137 covers it with its
    // NUL.
    std::memcpy(preset->panel.kCommentS,
                "Flanger feeds a series of 3 interconnected delays for a reverberant metallic underwater sound. Adjust "
                "Flange Time for different effects.",
                137);
    // Same slots as FlangeVerb: a sine LFO sweeping slot 2, a dry copy in slot 1, and delays 2, 4,
    // 5 and 6. Here the self-sends are negative and the outputs are at unity.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x3F, 0x33, 0x33, 0x33);       // 0.7
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = 9;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModDelayMod;
    // The 0.98999995 depth is fixed, since no slider on this panel links slot 0's modAmp.
    preset->modAmp[0][0] = b2f(0x3F, 0x7D, 0x70, 0xA3);  // 0.98999995
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 220.50002 samples = 5 ms, the Flange Time slider's start on a 0 to 10 ms range.
    preset->TC[2] = b2f(0x43, 0x5C, 0x80, 0x01);  // 220.50002
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveStereoIn;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 2;
    preset->mod[2][0] = kModMix;
    // Each delay feeds itself at −1.75 and the next one at 1. The Feedback slider sets all four
    // self-sends at once.
    preset->modAmp[2][0] = b2f(0xBF, 0xE0, 0x00, 0x00);      // -1.75
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][1] = 1;
    preset->dest[2][1] = 4;
    preset->mod[2][1] = kModMix;
    preset->modAmp[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // 75 ms from 61 × 1.2295082, as in FlangeVerb.
    preset->TC[4] = b2f(0x45, 0x4E, 0xB8, 0x01);  // 3307.5002
    preset->process[4] = kProcDelay;
    preset->wave[4] = kWaveNoOsc;
    preset->chanOutAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[4][0] = 1;
    preset->dest[4][0] = 4;
    preset->mod[4][0] = kModMix;
    preset->modAmp[4][0] = b2f(0xBF, 0xE0, 0x00, 0x00);      // -1.75
    preset->chanOutAmp[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[4][1] = 1;
    preset->dest[4][1] = 5;
    preset->mod[4][1] = kModMix;
    preset->modAmp[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[5] = 1;
    preset->TC[5] = b2f(0x45, 0x28, 0x21, 0x9A);  // 2690.1
    preset->process[5] = kProcDelay;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutAmp[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[5][0] = 1;
    preset->dest[5][0] = 5;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0xBF, 0xE0, 0x00, 0x00);      // -1.75
    preset->chanOutAmp[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[5][1] = 1;
    preset->dest[5][1] = 6;
    preset->mod[5][1] = kModMix;
    preset->modAmp[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[6] = 1;
    preset->TC[6] = b2f(0x45, 0x59, 0xBE, 0x67);  // 3483.9001
    preset->process[6] = kProcDelay;
    preset->wave[6] = kWaveNoOsc;
    preset->chanOutAmp[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[6][0] = 1;
    preset->dest[6][0] = 6;
    preset->mod[6][0] = kModMix;
    preset->modAmp[6][0] = b2f(0xBF, 0xE0, 0x00, 0x00);      // -1.75
    preset->chanOutAmp[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[6][1] = 1;
    preset->dest[6][1] = 3;
    preset->mod[6][1] = kModMix;
    preset->modAmp[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    // Slot 7 is off. Slot 1 carries the dry path.
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x3C, 0xF5, 0xC2, 0x8F);      // 0.03
    preset->panel.sliderMax[0] = b2f(0x40, 0x00, 0x00, 0x00);      // 2
    preset->panel.sliderCurrent[0] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    std::memcpy(preset->panel.kDescS[0], "Flange Rate hz", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[1] = b2f(0x40, 0xA0, 0x00, 0x00);  // 5
    std::memcpy(preset->panel.kDescS[1], "Flange Time ms", 15);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0xF4, 0x00, 0x00);      // 122
    preset->panel.sliderCurrent[2] = b2f(0x42, 0x74, 0x00, 0x00);  // 61
    std::memcpy(preset->panel.kDescS[2], "Delay Time ms", 14);
    preset->panel.marked[2][0] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(4, kFieldTC);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x9D, 0x60, 0x86);  // 1.2295082
    preset->panel.marked[2][2] = LinkFromField(6, kFieldTC);
    preset->panel.linkScaling[2][2] = b2f(0x3F, 0xA5, 0xC5, 0x3F);  // 1.295082
    preset->panel.marked[2][3] = 0;
    // The Feedback range lies entirely at or below 0, from −175 to 0, so the self-sends can only
    // be zero or negative. The start of −175 gives −1.75.
    preset->panel.sliderMin[3] = b2f(0xC3, 0x2F, 0x00, 0x00);      // -175
    preset->panel.sliderMax[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderCurrent[3] = b2f(0xC3, 0x2F, 0x00, 0x00);  // -175
    std::memcpy(preset->panel.kDescS[3], "Feedback", 9);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = LinkFromField(5, kFieldModAmpA);
    preset->panel.linkScaling[3][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][3] = LinkFromField(6, kFieldModAmpA);
    preset->panel.linkScaling[3][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][4] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x7A, 0x00, 0x00);      // 250
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[4][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][3] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[4][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][4] = LinkFromField(5, kFieldOutAmpL);
    preset->panel.linkScaling[4][4] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][5] = LinkFromField(5, kFieldOutAmpR);
    preset->panel.linkScaling[4][5] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][6] = LinkFromField(6, kFieldOutAmpL);
    preset->panel.linkScaling[4][6] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][7] = LinkFromField(6, kFieldOutAmpR);
    preset->panel.linkScaling[4][7] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][8] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x7A, 0x00, 0x00);      // 250
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    std::memcpy(preset->categorySav, "Flanger", 8);
    std::memcpy(preset->nameSav, "Submarine", 10);
    presetcount++;

    // 135 Tape Flange
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    preset->maxDelaySamples = 262144;
    // The double space after "flange." counts: 41 characters plus the NUL.
    std::memcpy(preset->panel.kCommentS, "Gentle tape flange.  Use for vocals, etc.", 42);
    // A three-slot flanger like Flange 1, with a 0.5 depth and negative feedback. Slots 3 to 7 are
    // off.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);       // 0.39999998
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = 9;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModDelayMod;
    // 0.5 comes from the Mod Depth slider's 50.
    preset->modAmp[0][0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    // Slot 1 is the dry output at 1.4 (Dry Mix 140) and feeds the delay at unity.
    preset->chanOutAmp[1][0] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[1][1] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 132.3 samples = 3 ms, the Delay Time slider's start on a 0 to 10 ms range.
    preset->TC[2] = b2f(0x43, 0x04, 0x4C, 0xCD);  // 132.3
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    // The return is −0.24, from the Feedback slider's −24 on a −100 to 0 range.
    preset->modAmp[2][0] = b2f(0xBE, 0x75, 0xC2, 0x8F);      // -0.24
    preset->chanOutAmp[2][1] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x3C, 0xF5, 0xC2, 0x8F);      // 0.03
    preset->panel.sliderMax[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    std::memcpy(preset->panel.kDescS[0], "Flange Rate hz", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[1] = b2f(0x42, 0x48, 0x00, 0x00);  // 50
    std::memcpy(preset->panel.kDescS[1], "Mod Depth", 10);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0xC2, 0xC8, 0x00, 0x00);      // -100
    preset->panel.sliderMax[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderCurrent[2] = b2f(0xC1, 0xC0, 0x00, 0x00);  // -24
    std::memcpy(preset->panel.kDescS[2], "Feedback", 9);
    preset->panel.marked[2][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[3] = b2f(0x40, 0x40, 0x00, 0x00);  // 3
    std::memcpy(preset->panel.kDescS[3], "Delay Time ms", 14);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    // Wet and Dry both start at 140 on 0 to 300, one gain pair each: slot 2 for wet and slot 1 for
    // dry.
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x0C, 0x00, 0x00);  // 140
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x0C, 0x00, 0x00);  // 140
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    std::memcpy(preset->categorySav, "Flanger", 8);
    std::memcpy(preset->nameSav, "Tape Flange", 12);
    presetcount++;

    // 136 Thru-Zero Flange
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    preset->maxDelaySamples = 262144;
    // 83 characters plus the NUL.
    std::memcpy(preset->panel.kCommentS,
                "Through-zero tape flange. Depth & delay time vary pitch, Feedback varies sharpness.", 84);
    // Slot 0 carries the stereo input into two delays, 4 and 5, at unity. It also receives both of
    // their returns, so feedback re-enters both delays together.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 4;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->dest[0][1] = 5;
    preset->mod[0][1] = kModMix;
    preset->modAmp[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    // The sweep here is in slot 1, at 0.30000004 Hz, and it modulates only slot 5.
    preset->oscOn[1] = 1;
    preset->freq[1] = b2f(0x3E, 0x99, 0x99, 0x9B);       // 0.30000004
    preset->initPhase[1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[1] = kFreqUnitHz;
    preset->note[1] = 9;
    preset->oct[1] = 4;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveSine;
    preset->panel.kHzRptsS[1] = kFreqUnitHz;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 5;
    preset->mod[1][0] = kModDelayMod;
    // 0.5 comes from the DelayMod Depth slider's 50.
    preset->modAmp[1][0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    // Slots 2 and 3 are off.
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // Both delays start at 132.3 samples (3 ms). Because the Delay time slider moves them together
    // at scaling 1, slot 5's swept time moves around slot 4's unswept one.
    preset->TC[4] = b2f(0x43, 0x04, 0x4C, 0xCD);  // 132.3
    preset->process[4] = kProcDelay;
    preset->wave[4] = kWaveNoOsc;
    // A wet gain of 3 on both delays comes from the Wet Mix slider's 300, on a 0 to 600 range.
    preset->chanOutAmp[4][0] = b2f(0x40, 0x40, 0x00, 0x00);  // 3
    preset->chanOutBtn[4][0] = 1;
    preset->dest[4][0] = 0;
    preset->mod[4][0] = kModMix;
    // Return into slot 0 at 0.5, the Feedback slider's 50. Slot 5 returns at the same gain through
    // the slider's second link.
    preset->modAmp[4][0] = b2f(0x3F, 0x00, 0x00, 0x00);      // 0.5
    preset->chanOutAmp[4][1] = b2f(0x40, 0x40, 0x00, 0x00);  // 3
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->TC[5] = b2f(0x43, 0x04, 0x4C, 0xCD);  // 132.3
    preset->process[5] = kProcDelay;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutAmp[5][0] = b2f(0x40, 0x40, 0x00, 0x00);  // 3
    preset->chanOutBtn[5][0] = 1;
    preset->dest[5][0] = 0;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0x3F, 0x00, 0x00, 0x00);      // 0.5
    preset->chanOutAmp[5][1] = b2f(0x40, 0x40, 0x00, 0x00);  // 3
    preset->chanOutBtn[5][1] = 1;
    preset->mod[5][1] = kModNoMod;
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
    preset->panel.sliderMin[0] = b2f(0x3C, 0xF5, 0xC2, 0x8F);      // 0.03
    preset->panel.sliderMax[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[0] = b2f(0x3E, 0x99, 0x99, 0x9B);  // 0.30000004
    std::memcpy(preset->panel.kDescS[0], "LFO rate hz", 12);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[1] = b2f(0x42, 0x48, 0x00, 0x00);  // 50
    std::memcpy(preset->panel.kDescS[1], "DelayMod Depth", 15);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[2] = b2f(0x40, 0x40, 0x00, 0x00);  // 3
    std::memcpy(preset->panel.kDescS[2], "Delay time ms", 14);
    preset->panel.marked[2][0] = LinkFromField(4, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x48, 0x00, 0x00);  // 50
    std::memcpy(preset->panel.kDescS[3], "Feedback", 9);
    preset->panel.marked[3][0] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(5, kFieldModAmpA);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x44, 0x16, 0x00, 0x00);      // 600
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x96, 0x00, 0x00);  // 300
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(4, kFieldOutAmpR);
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
    preset->panel.marked[5][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Flanger", 8);
    std::memcpy(preset->nameSav, "Thru-Zero Flange", 17);
    presetcount++;

    // 137 Vocal Flange
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    preset->maxDelaySamples = 262144;
    // 24 characters plus the NUL.
    std::memcpy(preset->panel.kCommentS, "Double flange for vocals", 25);
    // Two flangers in series. Slots 0 to 2 form the first, driven by a 0.7 Hz LFO; slots 4 to 6
    // form the second, driven by a sine LFO at a negative frequency.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x3F, 0x33, 0x33, 0x33);       // 0.7
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = 9;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    // This is the only triangle-wave LFO in the file.
    preset->wave[0] = kWaveTriangle;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModDelayMod;
    // 0.6 comes from the DelayMod Depth slider's 60.
    preset->modAmp[0][0] = b2f(0x3F, 0x19, 0x99, 0x9A);  // 0.6
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    // Slot 1 feeds the first delay and also sends at unity into slot 5, the second flanger's
    // summing slot. It has no output of its own.
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    preset->dest[1][1] = 5;
    preset->mod[1][1] = kModMix;
    preset->modAmp[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[2] = 1;
    // 264.6 samples = 6 ms. The Delay Time slider sets this for both delays.
    preset->TC[2] = b2f(0x43, 0x84, 0x4C, 0xCD);  // 264.6
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    // Feedback into slot 1 is 0.45 (Feedback slider 45), while the delayed signal also goes on to
    // slot 5 at unity.
    preset->modAmp[2][0] = b2f(0x3E, 0xE6, 0x66, 0x66);  // 0.45
    preset->chanOutBtn[2][1] = 0;
    preset->dest[2][1] = 5;
    preset->mod[2][1] = kModMix;
    preset->modAmp[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // The second LFO runs at −0.39999995. The LFO 2 slider spans −1 to −0.03, so it cannot set
    // zero or a positive rate.
    preset->freq[4] = b2f(0xBE, 0xCC, 0xCC, 0xCB);       // -0.39999995
    preset->initPhase[4] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[4] = kFreqUnitHz;
    preset->note[4] = 9;
    preset->oct[4] = 4;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveSine;
    preset->panel.kHzRptsS[4] = kFreqUnitHz;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 6;
    preset->mod[4][0] = kModDelayMod;
    // 0.34000003 is 60 / 100 × 0.56666666, from the shared depth slider.
    preset->modAmp[4][0] = b2f(0x3E, 0xAE, 0x14, 0x7C);  // 0.34000003
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->process[5] = kProcNoProcess;
    preset->wave[5] = kWaveNoOsc;
    // Slot 5 sums what slots 1, 2 and 6 send it, outputs at 3.6 on both channels, and feeds the
    // second delay at unity.
    preset->chanOutAmp[5][0] = b2f(0x40, 0x66, 0x66, 0x66);  // 3.6
    preset->chanOutBtn[5][0] = 1;
    preset->dest[5][0] = 6;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[5][1] = b2f(0x40, 0x66, 0x66, 0x66);  // 3.6
    preset->chanOutBtn[5][1] = 1;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 1;
    // Second delay of 264.6 samples, returning into slot 5 at 0.45.
    preset->TC[6] = b2f(0x43, 0x84, 0x4C, 0xCD);  // 264.6
    preset->process[6] = kProcDelay;
    preset->wave[6] = kWaveNoOsc;
    preset->chanOutAmp[6][0] = b2f(0x40, 0x66, 0x66, 0x66);  // 3.6
    preset->chanOutBtn[6][0] = 1;
    preset->dest[6][0] = 5;
    preset->mod[6][0] = kModMix;
    preset->modAmp[6][0] = b2f(0x3E, 0xE6, 0x66, 0x66);      // 0.45
    preset->chanOutAmp[6][1] = b2f(0x40, 0x66, 0x66, 0x66);  // 3.6
    preset->chanOutBtn[6][1] = 1;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 1;
    preset->process[7] = kProcNotUsed;
    preset->wave[7] = kWaveStereoIn;
    preset->chanOutAmp[7][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    preset->panel.sliderMin[0] = b2f(0x3C, 0xF5, 0xC2, 0x8F);      // 0.03
    preset->panel.sliderMax[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[0] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    std::memcpy(preset->panel.kDescS[0], "LFO 1 hz", 9);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0xBF, 0x80, 0x00, 0x00);      // -1
    preset->panel.sliderMax[1] = b2f(0xBC, 0xF5, 0xC2, 0x8F);      // -0.03
    preset->panel.sliderCurrent[1] = b2f(0xBE, 0xCC, 0xCC, 0xCB);  // -0.39999995
    std::memcpy(preset->panel.kDescS[1], "LFO 2 hz", 9);
    preset->panel.marked[1][0] = LinkFromField(4, kFieldFreq);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[2] = b2f(0x42, 0x70, 0x00, 0x01);  // 60.000004
    std::memcpy(preset->panel.kDescS[2], "DelayMod Depth", 15);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(4, kFieldModAmpA);
    // 0.56666666 = 0.34 / 0.6, which keeps the second LFO's depth at that fraction of the first's
    // as the slider moves.
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x11, 0x11, 0x11);  // 0.56666666
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x34, 0x00, 0x00);  // 45
    std::memcpy(preset->panel.kDescS[3], "Feedback", 9);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(6, kFieldModAmpA);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderCurrent[4] = b2f(0x40, 0xC0, 0x00, 0x00);  // 6
    std::memcpy(preset->panel.kDescS[4], "Delay Time ms", 14);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(6, kFieldTC);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x44, 0x3B, 0x80, 0x00);      // 750
    preset->panel.sliderCurrent[5] = b2f(0x43, 0xB4, 0x00, 0x00);  // 360
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(5, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(5, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = LinkFromField(6, kFieldOutAmpL);
    preset->panel.linkScaling[5][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][3] = LinkFromField(6, kFieldOutAmpR);
    preset->panel.linkScaling[5][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][4] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Flanger", 8);
    std::memcpy(preset->nameSav, "Vocal Flange", 13);
    presetcount++;

    // 138 XFlange
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    preset->maxDelaySamples = 262144;
    // Same 65-byte comment text as Extreme Flange + Echo Expl.
    std::memcpy(preset->panel.kCommentS, "Pitch Shift Flanger with extreme feedback, plus echo explosions.", 65);
    preset->oscOn[0] = 1;
    // Slot 0 is a 0.5400001 Hz sine passed through a raise-to-power process with power 0.1 before
    // it modulates the flanger delay at depth 1. No slider exposes the power.
    preset->freq[0] = b2f(0x3F, 0x0A, 0x3D, 0x72);       // 0.5400001
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->power[0] = b2f(0x3D, 0xCC, 0xCC, 0xCD);      // 0.1
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = 9;
    preset->oct[0] = 4;
    preset->process[0] = kProcRaiseToPwr;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x99, 0x99, 0x99);  // 1.1999999
    preset->chanOutBtn[1][1] = 0;
    preset->dest[1][1] = 4;
    preset->mod[1][1] = kModMix;
    preset->modAmp[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[2] = 1;
    // 17640 samples = 400 ms, from the Flange Delay slider's 400 on a 0 to 557 range.
    preset->TC[2] = b2f(0x46, 0x89, 0xD0, 0x00);  // 17640
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0x99, 0x99, 0x99);  // 1.1999999
    preset->chanOutBtn[2][1] = 0;
    preset->dest[2][1] = 4;
    preset->mod[2][1] = kModMix;
    preset->modAmp[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveNoOsc;
    // A wet gain of 0.9 comes from the Wet Mix slider's 90.
    preset->chanOutAmp[4][0] = b2f(0x3F, 0x66, 0x66, 0x66);  // 0.9
    preset->chanOutBtn[4][0] = 1;
    preset->dest[4][0] = 5;
    preset->mod[4][0] = kModMix;
    preset->modAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[4][1] = b2f(0x3F, 0x66, 0x66, 0x66);  // 0.9
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    // 16625.7 samples = 377 ms, the Echo Time slider's start.
    preset->TC[5] = b2f(0x46, 0x81, 0xE3, 0x66);  // 16625.7
    preset->process[5] = kProcDelay;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 4;
    preset->mod[5][0] = kModMix;
    // Echo feedback of 2 comes from the Echo Feedback slider's 200.
    preset->modAmp[5][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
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
    preset->panel.sliderMin[0] = b2f(0x3C, 0xF5, 0xC2, 0x8F);      // 0.03
    preset->panel.sliderMax[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[0] = b2f(0x3F, 0x0A, 0x3D, 0x72);  // 0.5400001
    std::memcpy(preset->panel.kDescS[0], "Flange LFO  hz", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x44, 0x0B, 0x40, 0x00);      // 557
    preset->panel.sliderCurrent[1] = b2f(0x43, 0xC8, 0x00, 0x00);  // 400
    std::memcpy(preset->panel.kDescS[1], "Flange Delay ms", 16);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x02, 0x00, 0x00);      // 130
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xF0, 0x00, 0x00);  // 120
    std::memcpy(preset->panel.kDescS[2], "Flange Feedback", 16);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[3] = b2f(0x43, 0xBC, 0x80, 0x00);  // 377
    std::memcpy(preset->panel.kDescS[3], "Echo Time ms", 13);
    preset->panel.marked[3][0] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x7A, 0x00, 0x00);      // 250
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[4], "Echo Feedback", 14);
    preset->panel.marked[4][0] = LinkFromField(5, kFieldModAmpA);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xB4, 0x00, 0x00);  // 90
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Flanger", 8);
    std::memcpy(preset->nameSav, "XFlange", 8);
    presetcount++;

    // 139 2 to 1 Flange
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    preset->maxDelaySamples = 262144;
    // 64 characters plus the NUL.
    std::memcpy(preset->panel.kCommentS, "The left channel flanges at twice the rate of the right channel.", 65);
    // On the left side, slot 0 sweeps delay slot 2 at 0.6 Hz with depth 0.5. That is twice the
    // 0.30000004 Hz of the right side's slot 4.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x3F, 0x19, 0x99, 0x9A);       // 0.6
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = 9;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    // Slot 1 takes only the left input and outputs only on the left channel, at 1.12. Its right
    // output button stays 0.
    preset->wave[1] = kWaveLeftIn;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x8F, 0x5C, 0x29);  // 1.12
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // Both delays are fixed at 132.3 samples (3 ms), because no slider on this panel links a TC.
    preset->TC[2] = b2f(0x43, 0x04, 0x4C, 0xCD);  // 132.3
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x8F, 0x5C, 0x29);  // 1.12
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    // Feedback of 1.25 comes from the slider's 125. The same slider sets slot 6's return on the
    // right side.
    preset->modAmp[2][0] = b2f(0x3F, 0xA0, 0x00, 0x00);  // 1.25
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // The right-side LFO, at half the left rate, sweeps only slot 6.
    preset->freq[4] = b2f(0x3E, 0x99, 0x99, 0x9B);       // 0.30000004
    preset->initPhase[4] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[4] = kFreqUnitHz;
    preset->note[4] = 9;
    preset->oct[4] = 4;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveSine;
    preset->panel.kHzRptsS[4] = kFreqUnitHz;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 6;
    preset->mod[4][0] = kModDelayMod;
    preset->modAmp[4][0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->process[5] = kProcNoProcess;
    // Slot 5 takes only the right input. It feeds slot 6 and outputs only on the right, at 1.12.
    preset->wave[5] = kWaveRightIn;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 6;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[5][1] = b2f(0x3F, 0x8F, 0x5C, 0x29);  // 1.12
    preset->chanOutBtn[5][1] = 1;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 1;
    // The right delay, returning into slot 5 at 1.25.
    preset->TC[6] = b2f(0x43, 0x04, 0x4C, 0xCD);  // 132.3
    preset->process[6] = kProcDelay;
    preset->wave[6] = kWaveNoOsc;
    preset->chanOutBtn[6][0] = 0;
    preset->dest[6][0] = 5;
    preset->mod[6][0] = kModMix;
    preset->modAmp[6][0] = b2f(0x3F, 0xA0, 0x00, 0x00);      // 1.25
    preset->chanOutAmp[6][1] = b2f(0x3F, 0x8F, 0x5C, 0x29);  // 1.12
    preset->chanOutBtn[6][1] = 1;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 1;
    preset->process[7] = kProcNotUsed;
    preset->wave[7] = kWaveStereoIn;
    preset->chanOutAmp[7][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    preset->panel.sliderMin[0] = b2f(0x3C, 0xF5, 0xC2, 0x8F);      // 0.03
    preset->panel.sliderMax[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[0] = b2f(0x3F, 0x19, 0x99, 0x9A);  // 0.6
    std::memcpy(preset->panel.kDescS[0], "LFlange Rate hz", 16);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x3C, 0xF5, 0xC2, 0x8F);      // 0.03
    preset->panel.sliderMax[1] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[1] = b2f(0x3E, 0x99, 0x99, 0x9B);  // 0.30000004
    std::memcpy(preset->panel.kDescS[1], "RFlange Rate hz", 16);
    preset->panel.marked[1][0] = LinkFromField(4, kFieldFreq);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    // Flange Depth moves both LFO depths together: 50 → 0.5.
    preset->panel.sliderCurrent[2] = b2f(0x42, 0x48, 0x00, 0x00);  // 50
    std::memcpy(preset->panel.kDescS[2], "Flange Depth", 13);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderCurrent[3] = b2f(0x42, 0xFA, 0x00, 0x00);  // 125
    std::memcpy(preset->panel.kDescS[3], "Feedback", 9);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(6, kFieldModAmpA);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    // Wet Mix moves the left gains of slots 1 and 2 and the right gains of slots 5 and 6, matching
    // the only output buttons set on each side: 112 → 1.12.
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xE0, 0x00, 0x00);  // 112
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = LinkFromField(5, kFieldOutAmpR);
    preset->panel.linkScaling[4][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][3] = LinkFromField(6, kFieldOutAmpR);
    preset->panel.linkScaling[4][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][4] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[5] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    // Panel slider 6 receives only the closing 0.
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Flanger", 8);
    std::memcpy(preset->nameSav, "2 to 1 Flange", 14);
    presetcount++;

    // presetcount has been advanced once per block, 19 in all, so the returned value is the first
    // record the next loader may fill.
    return presetcount;
}

}  // namespace vyk
