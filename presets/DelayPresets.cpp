// The Delay category: echoes through Delay modules in series or fed back
// through Mix, some with filters in the loop, a sample-and-hold stage or
// oscillators sweeping the delay time.
//
// Straight-line form: one store per field into a zeroed table (fields not
// written stay 0), every float given by its four bytes through b2f.
#include <cstring>

#include "presets/Banks.h"

namespace vyk {

// Writes the 24 Delay-category factory programs into consecutive records, starting at
// programs[presetcount], and returns presetcount plus 24. Every record is filled in the same
// order. First come the header fields and a comment text. Then the settings of modules 0 to 7:
// on/off, process, wave source, per-side output gain and button, and routing slots (dest, mod,
// modAmp) that send one module's output into another, which builds the series chains and feedback
// loops. Then up to seven panel sliders, each with a range, a current value, a label and a
// zero-ended list of LinkFromField targets with scale factors, and last the category and name. The
// slider current values agree with the module fields they link to, so panel and modules start in
// step. Nothing checks the array size, so the caller must supply at least presetcount + 24 zeroed
// records.
int32_t LoadDelayPresets(ourSettingsRecord* programs, int32_t presetcount) {
    // preset is reused for every record. Each block points it at programs[presetcount] before
    // writing and advances presetcount only after the name is stored, so one block's stores cannot
    // spill into the next record even though all of them share this pointer.
    ourSettingsRecord* preset;

    // 30 Alternating Echoes
    preset = &(programs[presetcount]);
    // The version and VYKID stores repeat unchanged in all 24 records, as does the rate. The flags
    // and maxDelaySamples are the header fields that vary from record to record.
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    // kFactoryFlags is the format flags plus bit 0x0002. In this function only Double and Growing
    // Echoes store kFormatFlags without that bit.
    preset->flags = kFactoryFlags;
    // Each record stores 44100, and each delay's TC below equals its slider's millisecond value
    // times 44.1. Here the Delay Time slider's 700 ms becomes TC 30870 in module 1.
    preset->rate = 44100;
    // 32768 samples covers the largest TC this record can reach. The Delay Time slider tops out at
    // 700 ms, which is 30870 samples, and every other delay is a scaled-down copy of that value.
    preset->maxDelaySamples = 32768;
    // Each memcpy count is the text length plus one, so the terminating zero is copied with the
    // text. The same holds for every label, category and name below; for example "Delay" has five
    // characters and is copied with 6.
    std::memcpy(preset->panel.kCommentS,
                "A series of echoes get closer and closer together and alternate from left to right.", 84);
    // Module 0 is the input stage: the stereo input, unprocessed, heard directly on both sides at
    // 2.6. Its first slot hands the signal to module 1 with kModMix at gain 1, which starts the
    // chain of delays.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    // The four bytes form an IEEE 754 single with the sign-and-exponent byte first, which is where
    // the trailing values come from: 0x40,0x26,0x66,0x66 gives 2.6, and 0x3F,0x80,0x00,0x00 gives
    // 1.
    preset->chanOutAmp[0][0] = b2f(0x40, 0x26, 0x66, 0x66);  // 2.6
    preset->chanOutBtn[0][0] = 1;
    // Modules 0 through 6 each send their first slot to the next index with kModMix at 1, which
    // links them into one series chain 0, 1, 2 ... 7. Each Delay in the chain adds its own TC to
    // the lag of everything after it.
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[0][1] = b2f(0x40, 0x26, 0x66, 0x66);  // 2.6
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    // The delays alternate sides. Odd-numbered modules turn on only their left button and
    // even-numbered ones only their right, which gives the left-right ping-pong the record's
    // comment describes. The gain of the side that is off is not written and stays 0.
    preset->oscOn[1] = 1;
    // 30870 is 700 ms × 44.1, the Delay Time slider's current value taken at link scale 1.
    preset->TC[1] = b2f(0x46, 0xF1, 0x2C, 0x01);  // 30870.002
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveNoOsc;
    // 1.3 is Wet Mix 130 / 100 times its first link scale of 1. It is the loudest echo; each later
    // one gets a smaller share of the same slider.
    preset->chanOutAmp[1][0] = b2f(0x3F, 0xA6, 0x66, 0x66);  // 1.3
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 21828.176 is 30870 × 0.7071, the second link's scale. Each later TC is about 0.7071 times
    // the previous one, so the gaps between echoes shrink: 700, 495, 350, 247.5, 175, 123.7 and
    // 87.5 ms.
    preset->TC[2] = b2f(0x46, 0xAA, 0x88, 0x5A);  // 21828.176
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    // Module 2 is heard only on the right. Its right gain of 1.105 is 1.3 × 0.85, the Wet Mix
    // slider's scale for this module.
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 3;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x8D, 0x70, 0xA4);  // 1.105
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    // 15435 is 30870 × 0.5. Module 3 goes back to the left side, with the next gain in the
    // sequence.
    preset->TC[3] = b2f(0x46, 0x71, 0x2C, 0x01);  // 15435.001
    preset->process[3] = kProcDelay;
    preset->wave[3] = kWaveNoOsc;
    // 0.9392116 is 1.3 × 0.7224705, and that scale is 0.85 squared. Each echo's wet gain is about
    // 0.85 times the previous one, so the repeats fade at a fixed ratio while they speed up.
    preset->chanOutAmp[3][0] = b2f(0x3F, 0x70, 0x70, 0x2C);  // 0.9392116
    preset->chanOutBtn[3][0] = 1;
    preset->dest[3][0] = 4;
    preset->mod[3][0] = kModMix;
    preset->modAmp[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[3][1] = 0;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 1;
    // 10914.31 is 30870 × 0.35355714.
    preset->TC[4] = b2f(0x46, 0x2A, 0x89, 0x3D);  // 10914.31
    preset->process[4] = kProcDelay;
    preset->wave[4] = kWaveNoOsc;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 5;
    preset->mod[4][0] = kModMix;
    preset->modAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    // 0.79835296 is 1.3 × 0.6141177, which is 0.85 cubed.
    preset->chanOutAmp[4][1] = b2f(0x3F, 0x4C, 0x60, 0xDC);  // 0.79835296
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    // 7717.5 is 30870 × 0.25, a quarter of the first delay.
    preset->TC[5] = b2f(0x45, 0xF1, 0x2C, 0x01);  // 7717.5005
    preset->process[5] = kProcDelay;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutAmp[5][0] = b2f(0x3F, 0x2D, 0xB8, 0xBB);  // 0.6786
    preset->chanOutBtn[5][0] = 1;
    preset->dest[5][0] = 6;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 1;
    // 5456.93 is 30870 × 0.17677142.
    preset->TC[6] = b2f(0x45, 0xAA, 0x87, 0x78);  // 5456.9336
    preset->process[6] = kProcDelay;
    preset->wave[6] = kWaveNoOsc;
    preset->chanOutBtn[6][0] = 0;
    preset->dest[6][0] = 7;
    preset->mod[6][0] = kModMix;
    preset->modAmp[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[6][1] = b2f(0x3F, 0x13, 0xA5, 0x4F);  // 0.57674116
    preset->chanOutBtn[6][1] = 1;
    preset->mod[6][1] = kModNoMod;
    // Module 7 ends the chain. Its first slot has no dest, so nothing follows it. It is the only
    // delay heard on both sides, at 0.4903 left and 0.4901 right, each from its own Wet Mix link.
    preset->oscOn[7] = 1;
    // 3858.75 is 30870 × 0.125, an eighth of the first delay.
    preset->TC[7] = b2f(0x45, 0x71, 0x2C, 0x01);  // 3858.7502
    preset->process[7] = kProcDelay;
    preset->wave[7] = kWaveNoOsc;
    preset->chanOutAmp[7][0] = b2f(0x3E, 0xFB, 0x0C, 0x75);  // 0.4903294
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x3E, 0xFA, 0xEE, 0x63);  // 0.4901
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    // Slider 0 spreads to the TC of modules 1 to 7. Because the chain is in series, the echo
    // arrival times add up: at the default 700 ms they fall at 700, 1195, 1545, 1792.5, 1967.5,
    // 2091.2 and 2178.7 ms.
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x44, 0x2F, 0x00, 0x00);      // 700
    preset->panel.sliderCurrent[0] = b2f(0x44, 0x2F, 0x00, 0x00);  // 700
    std::memcpy(preset->panel.kDescS[0], "Delay Time ms", 14);
    // LinkFromField pairs a module index with a field of that module. The linkScaling entry at the
    // same position multiplies the slider value for that target, which is how the stored TC values
    // above were obtained.
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(2, kFieldTC);
    // 0.7071 for module 2; the following scales continue the same ratio, each about 0.7071 times
    // the one before.
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x35, 0x04, 0x81);  // 0.7071
    preset->panel.marked[0][2] = LinkFromField(3, kFieldTC);
    preset->panel.linkScaling[0][2] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->panel.marked[0][3] = LinkFromField(4, kFieldTC);
    preset->panel.linkScaling[0][3] = b2f(0x3E, 0xB5, 0x05, 0x71);  // 0.35355714
    preset->panel.marked[0][4] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[0][4] = b2f(0x3E, 0x80, 0x00, 0x00);  // 0.25
    preset->panel.marked[0][5] = LinkFromField(6, kFieldTC);
    preset->panel.linkScaling[0][5] = b2f(0x3E, 0x35, 0x03, 0x91);  // 0.17677142
    preset->panel.marked[0][6] = LinkFromField(7, kFieldTC);
    preset->panel.linkScaling[0][6] = b2f(0x3E, 0x00, 0x00, 0x00);  // 0.125
    // A zero entry ends slider 0's link list after its seven targets.
    preset->panel.marked[0][7] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    // The stored gains equal current / 100 × scale. For example, 130 gives 1.3 in
    // chanOutAmp[1][0]. The millisecond sliders above follow a different rule, ms × 44.1.
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x02, 0x00, 0x00);  // 130
    std::memcpy(preset->panel.kDescS[1], "Wet Mix", 8);
    // Each Wet Mix link targets the side whose button is on: left for odd modules, right for even
    // ones. So this slider scales only the sides that are heard.
    preset->panel.marked[1][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x59, 0x99, 0x9A);  // 0.85
    preset->panel.marked[1][2] = LinkFromField(3, kFieldOutAmpL);
    preset->panel.linkScaling[1][2] = b2f(0x3F, 0x38, 0xF3, 0xD4);  // 0.7224705
    preset->panel.marked[1][3] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[1][3] = b2f(0x3F, 0x1D, 0x36, 0xD1);  // 0.6141177
    preset->panel.marked[1][4] = LinkFromField(5, kFieldOutAmpL);
    preset->panel.linkScaling[1][4] = b2f(0x3F, 0x05, 0xA1, 0xCB);  // 0.522
    preset->panel.marked[1][5] = LinkFromField(6, kFieldOutAmpR);
    preset->panel.linkScaling[1][5] = b2f(0x3E, 0xE3, 0x25, 0xB5);  // 0.44364706
    preset->panel.marked[1][6] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[1][6] = b2f(0x3E, 0xC1, 0x1D, 0x47);  // 0.3771765
    // Module 7 gets two links, one per side, with scales that differ only in the fourth decimal,
    // which is why its two gains differ slightly.
    preset->panel.marked[1][7] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[1][7] = b2f(0x3E, 0xC1, 0x06, 0x25);  // 0.377
    // Eight links are followed by the terminating zero, so a slider's list holds at least nine
    // entries.
    preset->panel.marked[1][8] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    // 260 / 100 gives module 0's direct gain of 2.6 on both sides, twice the first echo's 1.3.
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x82, 0x00, 0x00);  // 260
    std::memcpy(preset->panel.kDescS[2], "Dry Mix", 8);
    // Dry Mix links only module 0, the unprocessed input.
    preset->panel.marked[2][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    // Sliders 3 to 6 are left unused; a zero first entry gives each of them an empty link list.
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    // categorySav holds the same text in all 24 records; nameSav distinguishes them.
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "Alternating Echoes", 19);
    // Moves on to the next free record. The function's return value is the count built up by these
    // increments.
    presetcount++;

    // 31 Double
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    // This is one of the two records here that store kFormatFlags without bit 0x0002.
    preset->flags = kFormatFlags;
    preset->rate = 44100;
    // 262144 samples is far more than this record's longest setting: the 60 ms slider maximum is
    // only 2646 samples.
    preset->maxDelaySamples = 262144;
    std::memcpy(preset->panel.kCommentS, "A short delay used to thicken voice, etc.", 42);
    // Module 0 splits the input in two. Slot 0 sends it to module 1 and slot 1, which has its own
    // dest, sends it to module 2, both at gain 1. Module 0 is also heard directly at 0.8 per side.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x4C, 0xCC, 0xCC);  // 0.79999995
    preset->chanOutBtn[0][0] = 1;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x4C, 0xCC, 0xCC);  // 0.79999995
    preset->chanOutBtn[0][1] = 1;
    // Setting dest[0][1] is what gives module 0 a second route; records that leave this field
    // unwritten use slot 1 only for output.
    preset->dest[0][1] = 2;
    preset->mod[0][1] = kModMix;
    preset->modAmp[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[1] = 1;
    // 661.5 samples is 15 ms × 44.1, the Left Delay slider's value. Module 1 is heard only on the
    // left.
    preset->TC[1] = b2f(0x44, 0x25, 0x60, 0x00);  // 661.5
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x4C, 0xCC, 0xCC);  // 0.79999995
    preset->chanOutBtn[1][0] = 1;
    // No dest is written for this delay, so its output goes nowhere else and there is no feedback:
    // each side produces one delayed copy.
    preset->mod[1][0] = kModNoMod;
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 1323 is 30 ms × 44.1, so at the defaults the right copy lags twice as long as the left.
    preset->TC[2] = b2f(0x44, 0xA5, 0x60, 0x00);  // 1323
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->mod[2][0] = kModNoMod;
    // Module 2 is heard only on the right, at 0.8, matching the Wet Mix link to its right side.
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x4C, 0xCC, 0xCC);  // 0.79999995
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    // Modules 3 to 7 are switched off explicitly, so only the input and the two delays run.
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // The left and right delays get separate sliders, each 0 to 60 ms, rather than one slider with
    // a scale, so the two sides can be set independently.
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x42, 0x70, 0x00, 0x00);      // 60
    preset->panel.sliderCurrent[0] = b2f(0x41, 0x70, 0x00, 0x00);  // 15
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
    preset->panel.sliderMax[2] = b2f(0x43, 0x0C, 0x00, 0x00);      // 140
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xA0, 0x00, 0x00);  // 80
    std::memcpy(preset->panel.kDescS[2], "Wet Mix", 8);
    // Wet Mix at 80 gives the 0.8 gains of module 1 (left) and module 2 (right). Because each
    // delay sounds on one side only, it links one field per module.
    preset->panel.marked[2][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x0C, 0x00, 0x00);      // 140
    preset->panel.sliderCurrent[3] = b2f(0x42, 0xA0, 0x00, 0x00);  // 80
    std::memcpy(preset->panel.kDescS[3], "Dry Mix", 8);
    // Dry Mix at 80 sets module 0's 0.8 on both sides.
    preset->panel.marked[3][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "Double", 7);
    presetcount++;

    // 32 OrvanSlapback
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // 262144 samples compared with the delay slider's top of 190 ms, which is 8379 samples.
    preset->maxDelaySamples = 262144;
    std::memcpy(preset->panel.kCommentS,
                "Orvan-style slapback echo, with low-cut and high-cut in the delay path. Adjust delay time and "
                "feedback as desired.",
                115);
    // Module 0 is the dry path only: NoMod in both slots, so nothing is routed from it. The echo
    // loop gets the input through module 1's own StereoIn source.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x93, 0x33, 0x33);  // 1.15
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x93, 0x33, 0x33);  // 1.15
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    // The loop runs from module 1 (lowpass at 4000 Hz, Q 1) to module 2 (highpass at 20 Hz) to
    // module 6 (the delay) and back to module 1. Both filter stages pass their output on at gain
    // 2.
    preset->oscOn[1] = 1;
    preset->filterFreq[1] = b2f(0x45, 0x7A, 0x00, 0x00);  // 4000
    preset->filterQ[1] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[1] = kProcLowPass;
    // Module 1's wave is StereoIn, so the input enters the loop here, together with whatever
    // module 6 returns.
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    // Module 2 has kWaveNoOsc, so its only input is what module 1 mixes into it.
    preset->oscOn[2] = 1;
    preset->filterFreq[2] = b2f(0x41, 0xA0, 0x00, 0x00);  // 20
    preset->filterQ[2] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[2] = kProcHighPass;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 6;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    // Modules 3, 4, 5 and 7 are off. The delay sits at index 6, so the loop skips indexes; routing
    // follows dest, not position.
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 1;
    // 4189.5005 is 95 ms × 44.1, the Delay Time slider's value.
    preset->TC[6] = b2f(0x45, 0x82, 0xEC, 0x01);  // 4189.5005
    preset->process[6] = kProcDelay;
    preset->wave[6] = kWaveNoOsc;
    preset->chanOutAmp[6][0] = b2f(0x3F, 0x93, 0x33, 0x33);  // 1.15
    preset->chanOutBtn[6][0] = 1;
    // Module 6's first slot returns the echo to module 1 at 0.2, which is the Feedback slider's 20
    // / 100. This return is what produces repeats, and each repeat passes both filters again.
    preset->dest[6][0] = 1;
    preset->mod[6][0] = kModMix;
    preset->modAmp[6][0] = b2f(0x3E, 0x4C, 0xCC, 0xCC);      // 0.19999999
    preset->chanOutAmp[6][1] = b2f(0x3F, 0x93, 0x33, 0x33);  // 1.15
    preset->chanOutBtn[6][1] = 1;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 0;
    // Slider 0 drives kFieldTC of module 2, the highpass stage, and its current value 20 equals
    // that module's filterFreq. For filter modules in this function, a TC link is paired with the
    // value held in filterFreq.
    preset->panel.sliderMin[0] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderMax[0] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[0] = b2f(0x41, 0xA0, 0x00, 0x00);  // 20
    std::memcpy(preset->panel.kDescS[0], "Lowpass Freq Hz", 16);
    preset->panel.marked[0][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    // Slider 1 likewise drives kFieldTC of module 1, the lowpass stage, whose filterFreq of 4000
    // equals this slider's current value. The range runs from 10 to 10000.
    preset->panel.sliderMin[1] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderMax[1] = b2f(0x46, 0x1C, 0x40, 0x00);      // 10000
    preset->panel.sliderCurrent[1] = b2f(0x45, 0x7A, 0x00, 0x00);  // 4000
    std::memcpy(preset->panel.kDescS[1], "Hipass Freq Hz", 15);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x3E, 0x00, 0x00);      // 190
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xBE, 0x00, 0x00);  // 95
    std::memcpy(preset->panel.kDescS[2], "Delay Time ms", 14);
    preset->panel.marked[2][0] = LinkFromField(6, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // The slider tops out at 40, so the return to module 1 can reach 0.4 at most.
    preset->panel.sliderMax[3] = b2f(0x42, 0x20, 0x00, 0x00);      // 40
    preset->panel.sliderCurrent[3] = b2f(0x41, 0xA0, 0x00, 0x00);  // 20
    std::memcpy(preset->panel.kDescS[3], "Feedback", 9);
    // Feedback links only the return slot of module 6, not the forward gains of 2 inside the
    // filter stages.
    preset->panel.marked[3][0] = LinkFromField(6, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x2F, 0x00, 0x00);      // 175
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xE6, 0x00, 0x00);  // 115
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    // Wet Mix scales module 6, the only delayed output, on both sides. Dry Mix below scales module
    // 0. Both start at 115, giving 1.15.
    preset->panel.marked[4][0] = LinkFromField(6, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(6, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x2F, 0x00, 0x00);      // 175
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xE6, 0x00, 0x00);  // 115
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "OrvanSlapback", 14);
    presetcount++;

    // 33 Faster&FasterEchoes
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // 524288 samples compared with the delay slider's top of 500 ms, which is 22050 samples before
    // module 6 moves the delay time.
    preset->maxDelaySamples = 524288;
    std::memcpy(preset->panel.kCommentS,
                "Echo Spacing gets progressively closer. Delay time adjusts the first delay time as well as the "
                "Sample/Hold time.",
                113);
    // Module 0 is off and the input stage sits at index 1, which is why Dry Mix links module 1 in
    // this record.
    preset->oscOn[0] = 0;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0x3E, 0xE6, 0x66, 0x66);  // 0.45
    preset->chanOutBtn[1][0] = 1;
    // Module 1 feeds delay module 2 at 1 and is heard directly at 0.45 per side.
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[1][1] = b2f(0x3E, 0xE6, 0x66, 0x66);  // 0.45
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 11025 is 250 ms × 44.1, the Delay Time slider's current value.
    preset->TC[2] = b2f(0x46, 0x2C, 0x44, 0x00);  // 11025
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3E, 0xE6, 0x66, 0x66);  // 0.45
    preset->chanOutBtn[2][0] = 1;
    // Module 2's first slot points back at module 2 itself, with kModMix at 1.95 (the Feedback
    // slider's 195 / 100). The repeats come from this self-loop rather than from a separate return
    // module.
    preset->dest[2][0] = 2;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0xF9, 0x99, 0x99);      // 1.9499999
    preset->chanOutAmp[2][1] = b2f(0x3E, 0xE6, 0x66, 0x66);  // 0.45
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 1;
    // Module 6 is a 0.15 Hz triangle processed by sample-and-hold. It has no audible output and
    // goes to module 2 as kModDelayMod at 0.9 (DelayMod Depth 90 / 100), so it moves the delay
    // time while the loop runs.
    preset->freq[6] = b2f(0x3E, 0x19, 0x99, 0x97);       // 0.14999996
    preset->initPhase[6] = b2f(0x3F, 0xC9, 0x0F, 0xDB);  // 1.5707964
    // The sample-and-hold TC of 11025 equals the delay's TC. The Delay Time slider links both TCs
    // at scale 1, so the hold time follows the delay time, as the record's comment says.
    preset->TC[6] = b2f(0x46, 0x2C, 0x44, 0x00);         // 11025
    preset->fBtn[6] = kFreqUnitHz;
    preset->note[6] = kNoteA;
    // Each oscillator module in this function stores these same three values. The rate itself is
    // in freq: the LFO Rate slider's current value of 0.15 equals freq[6].
    preset->oct[6] = 4;
    preset->process[6] = kProcSampHold;
    preset->wave[6] = kWaveTriangle;
    // panel.kHzRptsS repeats fBtn's kFreqUnitHz for the same module, as in every oscillator module
    // here.
    preset->panel.kHzRptsS[6] = kFreqUnitHz;
    preset->chanOutBtn[6][0] = 0;
    preset->dest[6][0] = 2;
    preset->mod[6][0] = kModDelayMod;
    preset->modAmp[6][0] = b2f(0x3F, 0x66, 0x66, 0x66);  // 0.9
    preset->chanOutBtn[6][1] = 0;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x7A, 0x00, 0x00);  // 250
    // 250 ms × 44.1 = 11025, written to both linked TCs.
    std::memcpy(preset->panel.kDescS[0], "Delay Time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(6, kFieldTC);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = 0;
    // The rate range is 0.01 to 0.5 Hz. Unlike the gain sliders, this value is stored as it is
    // rather than divided by 100: 0.14999996 appears unchanged in freq[6].
    preset->panel.sliderMin[1] = b2f(0x3C, 0x23, 0xD7, 0x0A);      // 0.01
    preset->panel.sliderMax[1] = b2f(0x3F, 0x00, 0x00, 0x00);      // 0.5
    preset->panel.sliderCurrent[1] = b2f(0x3E, 0x19, 0x99, 0x97);  // 0.14999996
    std::memcpy(preset->panel.kDescS[1], "LFO Rate Hz", 12);
    preset->panel.marked[1][0] = LinkFromField(6, kFieldFreq);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xB4, 0x00, 0x00);  // 90
    std::memcpy(preset->panel.kDescS[2], "DelayMod Depth", 15);
    // DelayMod Depth links slot 0's modAmp of module 6, the kModDelayMod route, so 90 becomes 0.9.
    preset->panel.marked[2][0] = LinkFromField(6, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // Feedback tops out at 199, a self-loop gain of 1.99.
    preset->panel.sliderMax[3] = b2f(0x43, 0x47, 0x00, 0x00);      // 199
    preset->panel.sliderCurrent[3] = b2f(0x43, 0x43, 0x00, 0x00);  // 195
    std::memcpy(preset->panel.kDescS[3], "Feedback", 9);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x42, 0xB4, 0x00, 0x00);      // 90
    preset->panel.sliderCurrent[4] = b2f(0x42, 0x34, 0x00, 0x00);  // 45
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    // Wet Mix links module 2, the delay. Dry Mix below links module 1. Both start at 45, giving
    // 0.45.
    preset->panel.marked[4][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x42, 0xB4, 0x00, 0x00);      // 90
    preset->panel.sliderCurrent[5] = b2f(0x42, 0x34, 0x00, 0x00);  // 45
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "Faster&FasterEchoes", 20);
    presetcount++;

    // 34 FasterEchoes 1
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // 524288 samples compared with the delay slider's top of 200 ms, which is 8820 samples.
    preset->maxDelaySamples = 524288;
    std::memcpy(preset->panel.kCommentS,
                "Echo Spacing gets progressively closer. Power adjusts amount of sampled audio; delay time adjusts the "
                "first delay time.",
                120);
    // Module 0 is a 5 Hz sine processed by kProcRaiseToPwr with power −20. Both of its buttons are
    // off, so it is not heard. It ring-modulates module 1 at 1.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x40, 0xA0, 0x00, 0x00);       // 5
    preset->initPhase[0] = b2f(0x3F, 0xC9, 0x0F, 0xDB);  // 1.5707964
    preset->power[0] = b2f(0xC1, 0xA0, 0x00, 0x00);      // -20
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = kNoteA;
    preset->oct[0] = 4;
    preset->process[0] = kProcRaiseToPwr;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    // The ring-modulation target is module 1, the stereo input. The audio entering the loop is
    // therefore shaped by module 0 before it reaches the delay; the record's comment calls this
    // the amount of sampled audio.
    preset->mod[0][0] = kModRingMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    // Module 1 feeds delay module 2 at 2 and is silent itself; the dry signal comes from module 3.
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 4410 is 100 ms × 44.1, the Delay Time slider's value.
    preset->TC[2] = b2f(0x45, 0x89, 0xD0, 0x00);  // 4410
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    preset->chanOutBtn[2][0] = 1;
    // Module 2 is heard at 1.2 per side and sends its output to module 5 at 1.5 (Feedback 150).
    // Module 5 has no oscillator and returns the signal to module 2 at 1.1. The loop passes
    // through two modules, and the Feedback slider controls only the first gain.
    preset->dest[2][0] = 5;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0xC0, 0x00, 0x00);      // 1.5
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    // Module 3 is on, with kProcNotUsed, a stereo source, both buttons on and both gains 0. It is
    // the dry path: Dry Mix links it, and that slider's current value of 0 matches these gains, so
    // by default only the echoes are heard.
    preset->process[3] = kProcNotUsed;
    preset->wave[3] = kWaveStereoIn;
    preset->chanOutAmp[3][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[3][0] = 1;
    preset->mod[3][0] = kModNoMod;
    preset->chanOutAmp[3][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[3][1] = 1;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 1;
    preset->process[5] = kProcNoProcess;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 2;
    preset->mod[5][0] = kModMix;
    // 1.1 is module 5's return gain into module 2. No slider links it.
    preset->modAmp[5][0] = b2f(0x3F, 0x8C, 0xCC, 0xCD);  // 1.1
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 1;
    // A −1 Hz saw sent to module 2 as kModDelayMod at 1. This is what moves the echo spacing; the
    // DelayMod LFO slider's range of −1 to 0 keeps the rate at zero or below.
    preset->freq[6] = b2f(0xBF, 0x80, 0x00, 0x00);       // -1
    preset->initPhase[6] = b2f(0x3F, 0xC9, 0x0F, 0xDB);  // 1.5707964
    preset->fBtn[6] = kFreqUnitHz;
    preset->note[6] = kNoteA;
    preset->oct[6] = 4;
    preset->process[6] = kProcNoProcess;
    preset->wave[6] = kWaveSaw;
    preset->panel.kHzRptsS[6] = kFreqUnitHz;
    preset->chanOutBtn[6][0] = 0;
    preset->dest[6][0] = 2;
    preset->mod[6][0] = kModDelayMod;
    preset->modAmp[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[6][1] = 0;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // The Feedback slider starts at its maximum, 150.
    preset->panel.sliderMax[0] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x16, 0x00, 0x00);  // 150
    std::memcpy(preset->panel.kDescS[0], "Feedback", 9);
    preset->panel.marked[0][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    // The LFO Rate range is 0.2 to 10 Hz for module 0's shaping sine; 5 matches freq[0].
    preset->panel.sliderMin[1] = b2f(0x3E, 0x4C, 0xCC, 0xCD);      // 0.2
    preset->panel.sliderMax[1] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[1] = b2f(0x40, 0xA0, 0x00, 0x00);  // 5
    std::memcpy(preset->panel.kDescS[1], "LFO Rate Hz", 12);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    // Slider 2 drives kFieldFreq of module 6; −1 matches freq[6].
    preset->panel.sliderMin[2] = b2f(0xBF, 0x80, 0x00, 0x00);      // -1
    preset->panel.sliderMax[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderCurrent[2] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    std::memcpy(preset->panel.kDescS[2], "DelayMod LFO Hz", 16);
    preset->panel.marked[2][0] = LinkFromField(6, kFieldFreq);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    // Slider 3 drives kFieldTC of module 0, the RaiseToPwr sine. Its current value of −20 matches
    // power[0], so for this process the TC link is paired with power. The range runs from −40 to
    // 0.
    preset->panel.sliderMin[3] = b2f(0xC2, 0x20, 0x00, 0x00);      // -40
    preset->panel.sliderMax[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderCurrent[3] = b2f(0xC1, 0xA0, 0x00, 0x00);  // -20
    std::memcpy(preset->panel.kDescS[3], "Power (width)", 14);
    preset->panel.marked[3][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    // The delay slider starts at 1 ms, not 0, in this record.
    preset->panel.sliderMin[4] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderMax[4] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[4], "Delay Time ms", 14);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    // 120.00001 gives the 1.2 gains on both sides of module 2.
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xF0, 0x00, 0x01);  // 120.00001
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
    // Dry Mix targets module 3's two zero gains.
    preset->panel.marked[6][0] = LinkFromField(3, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(3, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "FasterEchoes 1", 15);
    presetcount++;

    // 35 FasterEchoes 2
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // 524288 samples compared with the 600 ms slider top, which is 26460 samples.
    preset->maxDelaySamples = 524288;
    std::memcpy(preset->panel.kCommentS,
                "Echo Spacing gets progressively closer. Power adjusts amount of sampled audio; delay time adjusts the "
                "first delay time.",
                120);
    // Same network as FasterEchoes 1 with different numbers: the shaping sine runs at 0.5 Hz with
    // power −5 and initial phase 0.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x3E, 0xFF, 0xFF, 0xFF);       // 0.49999997
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->power[0] = b2f(0xC0, 0xA0, 0x00, 0x00);      // -5
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = kNoteA;
    preset->oct[0] = 4;
    preset->process[0] = kProcRaiseToPwr;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModRingMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    // The input enters the loop at 1.5 here rather than 2.
    preset->modAmp[1][0] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 13230 is 300 ms × 44.1.
    preset->TC[2] = b2f(0x46, 0x4E, 0xB8, 0x01);  // 13230.001
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    // The wet gain is 1.75 per side, from Wet Mix at 175.
    preset->chanOutAmp[2][0] = b2f(0x3F, 0xE0, 0x00, 0x00);  // 1.75
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 5;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0xC0, 0x00, 0x00);      // 1.5
    preset->chanOutAmp[2][1] = b2f(0x3F, 0xE0, 0x00, 0x00);  // 1.75
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    // Module 3 is off here, and the dry path moves to module 4, a plain stereo input at about 0.2
    // per side.
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveStereoIn;
    preset->chanOutAmp[4][0] = b2f(0x3E, 0x4C, 0xCC, 0xCB);  // 0.19999997
    preset->chanOutBtn[4][0] = 1;
    preset->mod[4][0] = kModNoMod;
    preset->chanOutAmp[4][1] = b2f(0x3E, 0x4C, 0xCC, 0xCB);  // 0.19999997
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->process[5] = kProcNoProcess;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 2;
    preset->mod[5][0] = kModMix;
    // The return from module 5 to module 2 is 1 here, compared with 1.1 in the record above.
    preset->modAmp[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 1;
    // The delay-modulating saw runs at −0.5 Hz with depth 0.3. No slider links the depth, so it
    // stays fixed.
    preset->freq[6] = b2f(0xBF, 0x00, 0x00, 0x00);       // -0.5
    preset->initPhase[6] = b2f(0x3F, 0xC9, 0x0F, 0xDB);  // 1.5707964
    preset->fBtn[6] = kFreqUnitHz;
    preset->note[6] = kNoteA;
    preset->oct[6] = 4;
    preset->process[6] = kProcNoProcess;
    preset->wave[6] = kWaveSaw;
    preset->panel.kHzRptsS[6] = kFreqUnitHz;
    preset->chanOutBtn[6][0] = 0;
    preset->dest[6][0] = 2;
    preset->mod[6][0] = kModDelayMod;
    preset->modAmp[6][0] = b2f(0x3E, 0x99, 0x99, 0x99);  // 0.29999998
    preset->chanOutBtn[6][1] = 0;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x16, 0x00, 0x00);  // 150
    std::memcpy(preset->panel.kDescS[0], "Feedback", 9);
    preset->panel.marked[0][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    // The rate range is 0.01 to 1 Hz; 0.49999997 matches freq[0].
    preset->panel.sliderMin[1] = b2f(0x3C, 0x23, 0xD7, 0x0A);      // 0.01
    preset->panel.sliderMax[1] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[1] = b2f(0x3E, 0xFF, 0xFF, 0xFF);  // 0.49999997
    std::memcpy(preset->panel.kDescS[1], "LFO Rate Hz", 12);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0xBF, 0x00, 0x00, 0x00);      // -0.5
    preset->panel.sliderMax[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderCurrent[2] = b2f(0xBF, 0x00, 0x00, 0x00);  // -0.5
    std::memcpy(preset->panel.kDescS[2], "DelayMod LFO Hz", 16);
    preset->panel.marked[2][0] = LinkFromField(6, kFieldFreq);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    // The power slider runs from −10 to 0; −5 matches power[0].
    preset->panel.sliderMin[3] = b2f(0xC1, 0x20, 0x00, 0x00);      // -10
    preset->panel.sliderMax[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderCurrent[3] = b2f(0xC0, 0xA0, 0x00, 0x00);  // -5
    std::memcpy(preset->panel.kDescS[3], "Power (width)", 14);
    preset->panel.marked[3][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x44, 0x16, 0x00, 0x00);      // 600
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x96, 0x00, 0x00);  // 300
    std::memcpy(preset->panel.kDescS[4], "Delay Time ms", 14);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x2F, 0x00, 0x00);  // 175
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    // 19.999998 gives module 4's dry gains of 0.19999997.
    preset->panel.sliderCurrent[6] = b2f(0x41, 0x9F, 0xFF, 0xFF);  // 19.999998
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "FasterEchoes 2", 15);
    presetcount++;

    // 36 FasterEchoes 3
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // 262144 samples compared with the 200 ms slider top, which is 8820 samples.
    preset->maxDelaySamples = 262144;
    std::memcpy(preset->panel.kCommentS,
                "Echo Spacing gets progressively closer. Power adjusts amount of sampled audio; delay time adjusts the "
                "first delay time.",
                120);
    // The shaping sine runs at 0.8 Hz with power −50, inside a slider range of −100 to 0.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x3F, 0x4C, 0xCC, 0xCC);       // 0.79999995
    preset->initPhase[0] = b2f(0x3F, 0xC9, 0x0F, 0xDB);  // 1.5707964
    preset->power[0] = b2f(0xC2, 0x48, 0x00, 0x00);      // -50
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = kNoteA;
    preset->oct[0] = 4;
    preset->process[0] = kProcRaiseToPwr;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModRingMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 4410 is 100 ms × 44.1.
    preset->TC[2] = b2f(0x45, 0x89, 0xD0, 0x00);  // 4410
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    // The wet gain is 1.4 per side, from Wet Mix at 140.
    preset->chanOutAmp[2][0] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 5;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0xC0, 0x00, 0x00);      // 1.5
    preset->chanOutAmp[2][1] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // The dry path, module 4, is a Delay process on the stereo input with its own TC of 4410. No
    // slider links this TC, so it stays at 100 ms when Delay Time moves.
    preset->TC[4] = b2f(0x45, 0x89, 0xD0, 0x00);  // 4410
    preset->process[4] = kProcDelay;
    preset->wave[4] = kWaveStereoIn;
    preset->chanOutAmp[4][0] = b2f(0x3E, 0x4C, 0xCC, 0xCC);  // 0.19999999
    preset->chanOutBtn[4][0] = 1;
    preset->mod[4][0] = kModNoMod;
    preset->chanOutAmp[4][1] = b2f(0x3E, 0x4C, 0xCC, 0xCC);  // 0.19999999
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->process[5] = kProcNoProcess;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 2;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 1;
    // A −1 Hz saw at full depth 1 on module 2's delay time.
    preset->freq[6] = b2f(0xBF, 0x80, 0x00, 0x00);       // -1
    preset->initPhase[6] = b2f(0x3F, 0xC9, 0x0F, 0xDB);  // 1.5707964
    preset->fBtn[6] = kFreqUnitHz;
    preset->note[6] = kNoteA;
    preset->oct[6] = 4;
    preset->process[6] = kProcNoProcess;
    preset->wave[6] = kWaveSaw;
    preset->panel.kHzRptsS[6] = kFreqUnitHz;
    preset->chanOutBtn[6][0] = 0;
    preset->dest[6][0] = 2;
    preset->mod[6][0] = kModDelayMod;
    preset->modAmp[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[6][1] = 0;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x16, 0x00, 0x00);  // 150
    std::memcpy(preset->panel.kDescS[0], "Feedback", 9);
    preset->panel.marked[0][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    // The LFO Rate range is 0.1 to 1.6 Hz around the default 0.8.
    preset->panel.sliderMin[1] = b2f(0x3D, 0xCC, 0xCC, 0xCD);      // 0.1
    preset->panel.sliderMax[1] = b2f(0x3F, 0xCC, 0xCC, 0xCD);      // 1.6
    preset->panel.sliderCurrent[1] = b2f(0x3F, 0x4C, 0xCC, 0xCC);  // 0.79999995
    std::memcpy(preset->panel.kDescS[1], "LFO Rate Hz", 12);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0xBF, 0x80, 0x00, 0x00);      // -1
    preset->panel.sliderMax[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderCurrent[2] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    std::memcpy(preset->panel.kDescS[2], "DelayMod LFO Hz", 16);
    preset->panel.marked[2][0] = LinkFromField(6, kFieldFreq);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0xC2, 0xC8, 0x00, 0x00);      // -100
    preset->panel.sliderMax[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderCurrent[3] = b2f(0xC2, 0x48, 0x00, 0x00);  // -50
    std::memcpy(preset->panel.kDescS[3], "Power (width)", 14);
    preset->panel.marked[3][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[4], "Delay Time ms", 14);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x7A, 0x00, 0x00);      // 250
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x0C, 0x00, 0x00);  // 140
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x42, 0x20, 0x00, 0x00);      // 40
    preset->panel.sliderCurrent[6] = b2f(0x41, 0xA0, 0x00, 0x00);  // 20
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "FasterEchoes 3", 15);
    presetcount++;

    // 37 FasterEchoes 4
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // 262144 samples compared with the 200 ms slider top (8820 samples).
    preset->maxDelaySamples = 262144;
    std::memcpy(preset->panel.kCommentS,
                "Echo Spacing gets progressively closer. Power adjusts amount of sampled audio; delay time adjusts the "
                "first delay time.",
                120);
    preset->oscOn[0] = 1;
    // The shaping sine runs at 0.5 Hz with power −40, in a slider range of −80 to 0.
    preset->freq[0] = b2f(0x3F, 0x00, 0x00, 0x00);       // 0.5
    preset->initPhase[0] = b2f(0x3F, 0xC9, 0x0F, 0xDB);  // 1.5707964
    preset->power[0] = b2f(0xC2, 0x20, 0x00, 0x00);      // -40
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = kNoteA;
    preset->oct[0] = 4;
    preset->process[0] = kProcRaiseToPwr;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModRingMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->TC[2] = b2f(0x45, 0x89, 0xD0, 0x00);  // 4410
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    // 1.1999999 is Wet Mix 120 / 100.
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x99, 0x99, 0x99);  // 1.1999999
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 5;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0xC0, 0x00, 0x00);      // 1.5
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x99, 0x99, 0x99);  // 1.1999999
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // As in FasterEchoes 3, the dry path is a 4410-sample Delay on the stereo input with no slider
    // on its TC.
    preset->TC[4] = b2f(0x45, 0x89, 0xD0, 0x00);  // 4410
    preset->process[4] = kProcDelay;
    preset->wave[4] = kWaveStereoIn;
    preset->chanOutAmp[4][0] = b2f(0x3E, 0x4C, 0xCC, 0xCC);  // 0.19999999
    preset->chanOutBtn[4][0] = 1;
    preset->mod[4][0] = kModNoMod;
    preset->chanOutAmp[4][1] = b2f(0x3E, 0x4C, 0xCC, 0xCC);  // 0.19999999
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->process[5] = kProcNoProcess;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 2;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 1;
    preset->freq[6] = b2f(0xBF, 0x00, 0x00, 0x00);       // -0.5
    preset->initPhase[6] = b2f(0x3F, 0xC9, 0x0F, 0xDB);  // 1.5707964
    preset->fBtn[6] = kFreqUnitHz;
    preset->note[6] = kNoteA;
    preset->oct[6] = 4;
    preset->process[6] = kProcNoProcess;
    // This record's delay modulator is a triangle rather than a saw, at −0.5 Hz and depth 1.
    preset->wave[6] = kWaveTriangle;
    preset->panel.kHzRptsS[6] = kFreqUnitHz;
    preset->chanOutBtn[6][0] = 0;
    preset->dest[6][0] = 2;
    preset->mod[6][0] = kModDelayMod;
    preset->modAmp[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[6][1] = 0;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x16, 0x00, 0x00);  // 150
    std::memcpy(preset->panel.kDescS[0], "Feedback", 9);
    preset->panel.marked[0][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    // The LFO Rate range is 0.15 to 1 Hz.
    preset->panel.sliderMin[1] = b2f(0x3E, 0x19, 0x99, 0x9A);      // 0.15
    preset->panel.sliderMax[1] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[1] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    std::memcpy(preset->panel.kDescS[1], "LFO Rate Hz", 12);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0xBF, 0x00, 0x00, 0x00);      // -0.5
    preset->panel.sliderMax[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderCurrent[2] = b2f(0xBF, 0x00, 0x00, 0x00);  // -0.5
    std::memcpy(preset->panel.kDescS[2], "DelayMod LFO Hz", 16);
    preset->panel.marked[2][0] = LinkFromField(6, kFieldFreq);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0xC2, 0xA0, 0x00, 0x00);      // -80
    preset->panel.sliderMax[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderCurrent[3] = b2f(0xC2, 0x20, 0x00, 0x00);  // -40
    std::memcpy(preset->panel.kDescS[3], "Power (width)", 14);
    preset->panel.marked[3][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[4], "Delay Time ms", 14);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x34, 0x00, 0x00);      // 180
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xF0, 0x00, 0x00);  // 120
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x42, 0xA0, 0x00, 0x00);      // 80
    preset->panel.sliderCurrent[6] = b2f(0x41, 0xA0, 0x00, 0x00);  // 20
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "FasterEchoes 4", 15);
    presetcount++;

    // 38 FasterEchoes 5
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // 524288 samples compared with the 400 ms slider top, which is 17640 samples.
    preset->maxDelaySamples = 524288;
    std::memcpy(preset->panel.kCommentS,
                "Echo Spacing gets progressively closer. Power adjusts amount of sampled audio; delay time adjusts the "
                "first delay time.",
                120);
    preset->oscOn[0] = 1;
    // A 0.50000006 Hz shaping sine, which modules 3 and 7 in turn modulate.
    preset->freq[0] = b2f(0x3F, 0x00, 0x00, 0x01);       // 0.50000006
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->power[0] = b2f(0xC2, 0x20, 0x00, 0x00);      // -40
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = kNoteA;
    preset->oct[0] = 4;
    preset->process[0] = kProcRaiseToPwr;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModRingMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 8820 is 200 ms × 44.1.
    preset->TC[2] = b2f(0x46, 0x09, 0xD0, 0x00);  // 8820
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0xA0, 0x00, 0x00);  // 1.25
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 5;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0xC0, 0x00, 0x00);      // 1.5
    preset->chanOutAmp[2][1] = b2f(0x3F, 0xA0, 0x00, 0x00);  // 1.25
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    // Module 3 is a silent 1 Hz sine with two kModFreqMod slots. Slot 0 targets module 0 at 0.15
    // and slot 1 targets module 6 at 0.2, so it varies both the shaping sine's rate and the delay
    // modulator's rate.
    preset->freq[3] = b2f(0x3F, 0x80, 0x00, 0x00);       // 1
    preset->initPhase[3] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[3] = kFreqUnitHz;
    preset->note[3] = kNoteA;
    preset->oct[3] = 4;
    preset->process[3] = kProcNoProcess;
    preset->wave[3] = kWaveSine;
    preset->panel.kHzRptsS[3] = kFreqUnitHz;
    preset->chanOutBtn[3][0] = 0;
    // dest 0 is stored explicitly here, pointing slot 0 at the shaping sine in module 0.
    preset->dest[3][0] = 0;
    preset->mod[3][0] = kModFreqMod;
    preset->modAmp[3][0] = b2f(0x3E, 0x19, 0x99, 0x99);  // 0.14999999
    preset->chanOutBtn[3][1] = 0;
    preset->dest[3][1] = 6;
    preset->mod[3][1] = kModFreqMod;
    preset->modAmp[3][1] = b2f(0x3E, 0x4C, 0xCC, 0xCC);  // 0.19999999
    preset->oscOn[4] = 1;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveStereoIn;
    // The dry path, module 4, is a plain stereo input at about 0.2 here, with no Delay process.
    preset->chanOutAmp[4][0] = b2f(0x3E, 0x4C, 0xCC, 0xCC);  // 0.19999999
    preset->chanOutBtn[4][0] = 1;
    preset->mod[4][0] = kModNoMod;
    preset->chanOutAmp[4][1] = b2f(0x3E, 0x4C, 0xCC, 0xCC);  // 0.19999999
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->process[5] = kProcNoProcess;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 2;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 1;
    preset->freq[6] = b2f(0xBF, 0x80, 0x00, 0x00);       // -1
    preset->initPhase[6] = b2f(0x3F, 0xC9, 0x0F, 0xDB);  // 1.5707964
    preset->fBtn[6] = kFreqUnitHz;
    preset->note[6] = kNoteA;
    preset->oct[6] = 4;
    preset->process[6] = kProcNoProcess;
    preset->wave[6] = kWaveSaw;
    preset->panel.kHzRptsS[6] = kFreqUnitHz;
    preset->chanOutBtn[6][0] = 0;
    preset->dest[6][0] = 2;
    preset->mod[6][0] = kModDelayMod;
    // The delay modulation depth is only about 0.1 in this record.
    preset->modAmp[6][0] = b2f(0x3D, 0xCC, 0xCC, 0xCC);  // 0.099999994
    preset->chanOutBtn[6][1] = 0;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 1;
    // Module 7 is a silent 0.2 Hz sine sent to module 0 as kModPowerMod at 1. It is a second
    // modulation source acting on module 0, alongside module 3's frequency modulation.
    preset->freq[7] = b2f(0x3E, 0x4C, 0xCC, 0xCD);       // 0.2
    preset->initPhase[7] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[7] = kFreqUnitHz;
    preset->note[7] = kNoteA;
    preset->oct[7] = 4;
    preset->process[7] = kProcNoProcess;
    preset->wave[7] = kWaveSine;
    preset->panel.kHzRptsS[7] = kFreqUnitHz;
    preset->chanOutBtn[7][0] = 0;
    preset->dest[7][0] = 0;
    preset->mod[7][0] = kModPowerMod;
    preset->modAmp[7][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[7][1] = 0;
    preset->mod[7][1] = kModNoMod;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x16, 0x00, 0x00);  // 150
    std::memcpy(preset->panel.kDescS[0], "Feedback", 9);
    preset->panel.marked[0][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x3E, 0x4C, 0xCC, 0xCD);      // 0.2
    preset->panel.sliderMax[1] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderCurrent[1] = b2f(0x3F, 0x00, 0x00, 0x01);  // 0.50000006
    std::memcpy(preset->panel.kDescS[1], "LFO Rate Hz", 12);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0xBF, 0x80, 0x00, 0x00);      // -1
    preset->panel.sliderMax[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderCurrent[2] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    std::memcpy(preset->panel.kDescS[2], "DelayMod LFO Hz", 16);
    preset->panel.marked[2][0] = LinkFromField(6, kFieldFreq);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0xC2, 0xA0, 0x00, 0x00);      // -80
    preset->panel.sliderMax[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderCurrent[3] = b2f(0xC2, 0x20, 0x00, 0x00);  // -40
    std::memcpy(preset->panel.kDescS[3], "Power (width)", 14);
    preset->panel.marked[3][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[4], "Delay Time ms", 14);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x7A, 0x00, 0x00);      // 250
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xFA, 0x00, 0x00);  // 125
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x42, 0xA0, 0x00, 0x00);      // 80
    preset->panel.sliderCurrent[6] = b2f(0x41, 0xA0, 0x00, 0x00);  // 20
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "FasterEchoes 5", 15);
    presetcount++;

    // 39 FasterEchoes 6
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // 524288 samples compared with the 200 ms slider top (8820 samples).
    preset->maxDelaySamples = 524288;
    std::memcpy(preset->panel.kCommentS,
                "Echo Spacing gets progressively closer. Power adjusts amount of sampled audio; delay time adjusts the "
                "first delay time.",
                120);
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x40, 0xA0, 0x00, 0x00);       // 5
    preset->initPhase[0] = b2f(0x3F, 0xC9, 0x0F, 0xDB);  // 1.5707964
    preset->power[0] = b2f(0xC1, 0xA0, 0x00, 0x00);      // -20
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = kNoteA;
    preset->oct[0] = 4;
    preset->process[0] = kProcRaiseToPwr;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModRingMod;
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
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 4411.764 is 100.04 ms × 44.1, taken from the Delay Time slider's current value. That
    // slider's minimum is 30 ms here rather than 0.
    preset->TC[2] = b2f(0x45, 0x89, 0xDE, 0x1D);  // 4411.764
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    // The wet gain is 0.4, from Wet Mix at 40.
    preset->chanOutAmp[2][0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 5;
    preset->mod[2][0] = kModMix;
    // Module 2 sends to module 5 at 1.35 (the Feedback slider's 135), and module 5 returns the
    // signal at 1.5.
    preset->modAmp[2][0] = b2f(0x3F, 0xAC, 0xCC, 0xCD);      // 1.35
    preset->chanOutAmp[2][1] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    // As in FasterEchoes 1, module 3 is the NotUsed dry path with zero gains, matching Dry Mix at
    // 0.
    preset->process[3] = kProcNotUsed;
    preset->wave[3] = kWaveStereoIn;
    preset->chanOutAmp[3][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[3][0] = 1;
    preset->mod[3][0] = kModNoMod;
    preset->chanOutAmp[3][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[3][1] = 1;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 1;
    preset->process[5] = kProcNoProcess;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 2;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 1;
    preset->freq[6] = b2f(0xBF, 0x80, 0x00, 0x00);       // -1
    preset->initPhase[6] = b2f(0x3F, 0xC9, 0x0F, 0xDB);  // 1.5707964
    preset->fBtn[6] = kFreqUnitHz;
    preset->note[6] = kNoteA;
    preset->oct[6] = 4;
    preset->process[6] = kProcNoProcess;
    preset->wave[6] = kWaveSaw;
    preset->panel.kHzRptsS[6] = kFreqUnitHz;
    preset->chanOutBtn[6][0] = 0;
    preset->dest[6][0] = 2;
    preset->mod[6][0] = kModDelayMod;
    preset->modAmp[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[6][1] = 0;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x07, 0x00, 0x00);      // 135
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x07, 0x00, 0x00);  // 135
    std::memcpy(preset->panel.kDescS[0], "Feedback", 9);
    preset->panel.marked[0][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    // The LFO Rate range is 0.1 to 10 Hz around the default 5.
    preset->panel.sliderMin[1] = b2f(0x3D, 0xCC, 0xCC, 0xCD);      // 0.1
    preset->panel.sliderMax[1] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[1] = b2f(0x40, 0xA0, 0x00, 0x00);  // 5
    std::memcpy(preset->panel.kDescS[1], "LFO Rate Hz", 12);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0xBF, 0x80, 0x00, 0x00);      // -1
    preset->panel.sliderMax[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderCurrent[2] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    std::memcpy(preset->panel.kDescS[2], "DelayMod LFO Hz", 16);
    preset->panel.marked[2][0] = LinkFromField(6, kFieldFreq);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0xC2, 0x20, 0x00, 0x00);      // -40
    preset->panel.sliderMax[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderCurrent[3] = b2f(0xC1, 0xA0, 0x00, 0x00);  // -20
    std::memcpy(preset->panel.kDescS[3], "Power (width)", 14);
    preset->panel.marked[3][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x41, 0xF0, 0x00, 0x00);      // 30
    preset->panel.sliderMax[4] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xC8, 0x14, 0x7B);  // 100.04
    std::memcpy(preset->panel.kDescS[4], "Delay Time ms", 14);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x42, 0xA0, 0x00, 0x00);      // 80
    preset->panel.sliderCurrent[5] = b2f(0x42, 0x20, 0x00, 0x00);  // 40
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x42, 0xA0, 0x00, 0x00);      // 80
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(3, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(3, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "FasterEchoes 6", 15);
    presetcount++;

    // 40 Four-Part Round
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // 131072 samples covers each delay's largest setting: the Delay Time slider tops out at 2900
    // ms, which is 127890 samples.
    preset->maxDelaySamples = 131072;
    std::memcpy(preset->panel.kCommentS,
                "This allows one person to sing a 4-part round. Set Delay Time to the length of one phrase. Selecting "
                "only Mix 1 or 2 will alternate speakers.",
                142);
    // Module 0 and delays 1, 2 and 3 form one series chain. Each is heard on one side only through
    // its gains, 1.5 on one side and 0 on the other, in the order left, right, left, right.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    preset->chanOutBtn[0][0] = 1;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    // The button stays on while the gain is 0. Mix 2 links exactly these zero-gain sides, so
    // raising it brings in the opposite speaker for each voice.
    preset->chanOutAmp[0][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 110250 is 2500 ms × 44.1. With three of these delays in series, the voices come in at 0,
    // 2.5, 5 and 7.5 s, the four entries of the round.
    preset->TC[1] = b2f(0x47, 0xD7, 0x55, 0x00);  // 110250
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutAmp[1][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[1][1] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->TC[2] = b2f(0x47, 0xD7, 0x55, 0x00);  // 110250
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 3;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[2][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    preset->TC[3] = b2f(0x47, 0xD7, 0x55, 0x00);  // 110250
    preset->process[3] = kProcDelay;
    preset->wave[3] = kWaveNoOsc;
    preset->chanOutAmp[3][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[3][0] = 1;
    // Module 3 ends the chain: its first slot has no dest.
    preset->mod[3][0] = kModNoMod;
    preset->chanOutAmp[3][1] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    preset->chanOutBtn[3][1] = 1;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderMax[0] = b2f(0x45, 0x35, 0x40, 0x00);      // 2900
    preset->panel.sliderCurrent[0] = b2f(0x45, 0x1C, 0x40, 0x00);  // 2500
    // One slider moves all three delays together at scale 1, so the entries stay evenly spaced.
    // The range is 100 to 2900 ms.
    std::memcpy(preset->panel.kDescS[0], "Delay Time ms.", 15);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = LinkFromField(3, kFieldTC);
    preset->panel.linkScaling[0][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][3] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x16, 0x00, 0x00);  // 150
    std::memcpy(preset->panel.kDescS[1], "Mix 1", 6);
    // Mix 1 links the sides that start at 1.5: the left of modules 0 and 2 and the right of
    // modules 1 and 3.
    preset->panel.marked[1][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[1][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][3] = LinkFromField(3, kFieldOutAmpR);
    preset->panel.linkScaling[1][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][4] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[2] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[2], "Mix 2", 6);
    // Mix 2 links the opposite sides, which start at 0. With both sliders up, every voice plays on
    // both speakers; with only one up, the voices keep alternating sides.
    preset->panel.marked[2][0] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[2][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][3] = LinkFromField(3, kFieldOutAmpL);
    preset->panel.linkScaling[2][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][4] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "Four-Part Round", 16);
    presetcount++;

    // 41 Growing Echoes
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    // kFormatFlags without bit 0x0002, like Double.
    preset->flags = kFormatFlags;
    preset->rate = 44100;
    // 524288 samples compared with the 1000 ms slider top, which is 44100 samples.
    preset->maxDelaySamples = 524288;
    std::memcpy(preset->panel.kCommentS,
                "Slow echo feeds back, gets louder each time. Feedback parameter controls how fast the echoes build "
                "up. Make sure the Limiter threshold is <= 70%",
                145);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    // Module 0 is heard at 0.5 and feeds the delay at 0.7, the Input Level slider's 70.
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[0][0] = 1;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x33, 0x33, 0x33);      // 0.7
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 35280 is 800 ms × 44.1.
    preset->TC[1] = b2f(0x47, 0x09, 0xD0, 0x00);  // 35280
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[1][0] = 1;
    // Module 1 feeds back into itself at 2.4, the Feedback slider's 240. With a loop gain above 1,
    // each pass comes back louder, which is why the record's comment asks for the limiter setting.
    preset->dest[1][0] = 1;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x40, 0x19, 0x99, 0x9A);      // 2.4
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x44, 0x7A, 0x00, 0x00);      // 1000
    preset->panel.sliderCurrent[0] = b2f(0x44, 0x48, 0x00, 0x00);  // 800
    std::memcpy(preset->panel.kDescS[0], "Delay Time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[1] = b2f(0x42, 0x8C, 0x00, 0x00);  // 70
    std::memcpy(preset->panel.kDescS[1], "Input Level ", 13);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    // 240.00002 gives the 2.4 self-loop gain. The slider range reaches 300.
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x70, 0x00, 0x01);  // 240.00002
    std::memcpy(preset->panel.kDescS[2], "Feedback", 9);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x48, 0x00, 0x00);  // 50
    std::memcpy(preset->panel.kDescS[3], "Wet Mix", 8);
    // Wet Mix scales module 1, the delay, on both sides; 50 gives 0.5.
    preset->panel.marked[3][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[4] = b2f(0x42, 0x48, 0x00, 0x00);  // 50
    std::memcpy(preset->panel.kDescS[4], "Dry Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "Growing Echoes", 15);
    presetcount++;

    // 42 Tarno Echo
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // No maxDelaySamples is stored for this record. Its longest pre-delay setting is 300 ms ×
    // 1.0066667, about 13318 samples on the right.
    std::memcpy(preset->panel.kCommentS,
                "Echo with pre-delay and cross-panning. Adjust pre-delay, delay time and feedback as desired.", 93);
    // The left input runs through module 0 (pre-delay), module 1 (lowpass 3200 Hz), module 2
    // (highpass 20 Hz) and module 3 (delay), and module 3 returns to module 1 at 0.6. Module 3 is
    // heard only on the right, so echoes of the left input appear on the right.
    preset->oscOn[0] = 1;
    // 6615.0005 is 150 ms × 44.1, the PreDelay slider's value.
    preset->TC[0] = b2f(0x45, 0xCE, 0xB8, 0x01);  // 6615.0005
    preset->process[0] = kProcDelay;
    // kWaveLeftIn makes this pre-delay take only the left input; module 4 takes the right.
    preset->wave[0] = kWaveLeftIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->filterFreq[1] = b2f(0x45, 0x48, 0x00, 0x00);  // 3200
    preset->filterQ[1] = b2f(0x3F, 0xC0, 0x00, 0x00);     // 1.5
    preset->process[1] = kProcLowPass;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->filterFreq[2] = b2f(0x41, 0xA0, 0x00, 0x00);  // 20
    preset->filterQ[2] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[2] = kProcHighPass;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 3;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    // 4189.5005 is 95 ms × 44.1, the Delay Time value.
    preset->TC[3] = b2f(0x45, 0x82, 0xEC, 0x01);  // 4189.5005
    preset->process[3] = kProcDelay;
    preset->wave[3] = kWaveNoOsc;
    preset->chanOutBtn[3][0] = 0;
    preset->dest[3][0] = 1;
    preset->mod[3][0] = kModMix;
    // Module 3's return of 0.6 has no slider; the Feedback slider reaches only module 6.
    preset->modAmp[3][0] = b2f(0x3F, 0x19, 0x99, 0x99);      // 0.59999996
    preset->chanOutAmp[3][1] = b2f(0x3F, 0x2E, 0x14, 0x7B);  // 0.68
    preset->chanOutBtn[3][1] = 1;
    preset->mod[3][1] = kModNoMod;
    // The right input has its own chain: module 4 (pre-delay), module 5 (lowpass) and module 6
    // (delay). Module 6 returns to module 4 at 0.4 and is heard only on the left. This chain has
    // no highpass stage.
    preset->oscOn[4] = 1;
    // 6659.1006 is 6615 × 1.0066667, the second PreDelay link's scale. At 150 ms that makes the
    // right pre-delay 44.1 samples, or 1 ms, longer than the left.
    preset->TC[4] = b2f(0x45, 0xD0, 0x18, 0xCE);  // 6659.1006
    preset->process[4] = kProcDelay;
    preset->wave[4] = kWaveRightIn;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 5;
    preset->mod[4][0] = kModMix;
    preset->modAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->filterFreq[5] = b2f(0x45, 0x48, 0x00, 0x00);  // 3200
    preset->filterQ[5] = b2f(0x3F, 0xC0, 0x00, 0x00);     // 1.5
    preset->process[5] = kProcLowPass;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 6;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 1;
    // 4233.6 is 4189.5 × 1.0105263, again 1 ms longer than the left delay at the default 95 ms. At
    // other slider settings the offset grows or shrinks in proportion to the slider.
    preset->TC[6] = b2f(0x45, 0x84, 0x4C, 0xCD);  // 4233.6
    preset->process[6] = kProcDelay;
    preset->wave[6] = kWaveNoOsc;
    preset->chanOutAmp[6][0] = b2f(0x3F, 0x2E, 0x14, 0x7B);  // 0.68
    preset->chanOutBtn[6][0] = 1;
    // Module 6 returns to module 4, the right pre-delay, so each right-side repeat passes through
    // the pre-delay again. The left chain instead returns to module 1, after its pre-delay.
    preset->dest[6][0] = 4;
    preset->mod[6][0] = kModMix;
    preset->modAmp[6][0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[6][1] = 0;
    preset->mod[6][1] = kModNoMod;
    // Module 7 is a separate dry path at 1.17 on both sides; Dry Mix links it.
    preset->oscOn[7] = 1;
    preset->process[7] = kProcNoProcess;
    preset->wave[7] = kWaveStereoIn;
    preset->chanOutAmp[7][0] = b2f(0x3F, 0x95, 0xC2, 0x8F);  // 1.17
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x3F, 0x95, 0xC2, 0x8F);  // 1.17
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    // The HighCut slider links kFieldTC of both lowpass modules, 1 and 5, whose filterFreq values
    // of 3200 match its current value.
    preset->panel.sliderMin[0] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderMax[0] = b2f(0x45, 0xC8, 0x00, 0x00);      // 6400
    preset->panel.sliderCurrent[0] = b2f(0x45, 0x48, 0x00, 0x00);  // 3200
    std::memcpy(preset->panel.kDescS[0], "HighCut Freq Hz", 16);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x16, 0x00, 0x00);  // 150
    std::memcpy(preset->panel.kDescS[1], "PreDelay ms", 12);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(4, kFieldTC);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0xDA, 0x74);  // 1.0066667
    preset->panel.marked[1][2] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x3E, 0x00, 0x00);      // 190
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xBE, 0x00, 0x00);  // 95
    std::memcpy(preset->panel.kDescS[2], "Delay Time ms", 14);
    preset->panel.marked[2][0] = LinkFromField(3, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(6, kFieldTC);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x81, 0x58, 0xED);  // 1.0105263
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x20, 0x00, 0x00);  // 40
    std::memcpy(preset->panel.kDescS[3], "Feedback", 9);
    // Feedback scales only module 6's return into module 4; 40 gives 0.4.
    preset->panel.marked[3][0] = LinkFromField(6, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[4] = b2f(0x42, 0x88, 0x00, 0x00);  // 68
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    // Wet Mix links module 3's right side and module 6's left side, the only side each delay is
    // heard on; 68 gives 0.68.
    preset->panel.marked[4][0] = LinkFromField(3, kFieldOutAmpR);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(6, kFieldOutAmpL);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xE9, 0xFF, 0xFF);  // 116.99999
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "Tarno Echo", 11);
    presetcount++;

    // 43 DobrelSlapback
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "Dobrel-style slapback, with pre-delay and lowpass filter. Adjust pre-delay, delay time and feedback "
                "as desired.",
                112);
    // Module 0 pre-delays the stereo input. Module 1 lowpasses it at 2500 Hz and feeds delay
    // module 2 at 2. Module 2 is heard at 0.44 per side and returns to module 1 at 0.4, so each
    // repeat is filtered again but does not pass the pre-delay.
    preset->oscOn[0] = 1;
    // 3528.0002 is 80 ms × 44.1, the PreDelay value.
    preset->TC[0] = b2f(0x45, 0x5C, 0x80, 0x01);  // 3528.0002
    preset->process[0] = kProcDelay;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->filterFreq[1] = b2f(0x45, 0x1C, 0x40, 0x00);  // 2500
    preset->filterQ[1] = b2f(0x3F, 0xC0, 0x00, 0x00);     // 1.5
    preset->process[1] = kProcLowPass;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 8820 is 200 ms × 44.1.
    preset->TC[2] = b2f(0x46, 0x09, 0xD0, 0x00);  // 8820
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3E, 0xE1, 0x47, 0xAE);  // 0.44
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);      // 0.39999998
    preset->chanOutAmp[2][1] = b2f(0x3E, 0xE1, 0x47, 0xAE);  // 0.44
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    // Module 3 is off. The dry path is module 4 at 1.32, linked by Dry Mix at 132.
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveStereoIn;
    preset->chanOutAmp[4][0] = b2f(0x3F, 0xA8, 0xF5, 0xC2);  // 1.3199999
    preset->chanOutBtn[4][0] = 1;
    preset->mod[4][0] = kModNoMod;
    preset->chanOutAmp[4][1] = b2f(0x3F, 0xA8, 0xF5, 0xC2);  // 1.3199999
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[0] = b2f(0x42, 0xA0, 0x00, 0x00);  // 80
    std::memcpy(preset->panel.kDescS[0], "PreDelay ms", 12);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[1], "Delay Time ms", 14);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderMax[2] = b2f(0x45, 0x9C, 0x40, 0x00);      // 5000
    preset->panel.sliderCurrent[2] = b2f(0x45, 0x1C, 0x40, 0x00);  // 2500
    std::memcpy(preset->panel.kDescS[2], "Lowpass Freq Hz", 16);
    // The Lowpass slider links kFieldTC of module 1, matching its filterFreq of 2500. The range
    // runs from 20 to 5000 Hz.
    preset->panel.marked[2][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x20, 0x00, 0x00);  // 40
    std::memcpy(preset->panel.kDescS[3], "Feedback", 9);
    // Feedback scales module 2's return into module 1; 40 gives 0.4.
    preset->panel.marked[3][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[4] = b2f(0x42, 0x30, 0x00, 0x00);  // 44
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x04, 0x00, 0x00);  // 132
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "DobrelSlapback", 15);
    presetcount++;

    // 44 MultiEchoes
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS, "Multiple slow echoes with various delays.", 42);
    // Module 0 is heard at 1.34 and feeds two delays through its two slots: slot 0 to module 1 and
    // slot 1 to module 2, both at 1.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0xAB, 0x85, 0x1E);  // 1.3399999
    preset->chanOutBtn[0][0] = 1;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[0][1] = b2f(0x3F, 0xAB, 0x85, 0x1E);  // 1.3399999
    preset->chanOutBtn[0][1] = 1;
    preset->dest[0][1] = 2;
    preset->mod[0][1] = kModMix;
    preset->modAmp[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[1] = 1;
    // 9084.601 is 206 ms × 44.1, the first delay slider's value.
    preset->TC[1] = b2f(0x46, 0x0D, 0xF2, 0x67);  // 9084.601
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutAmp[1][0] = b2f(0x40, 0x2A, 0xE1, 0x47);  // 2.6699998
    preset->chanOutBtn[1][0] = 1;
    // Module 1's slot 0 returns to itself at 0.26 (Feedback 26). Its slot 1 sends to module 4 at 1
    // while its right button is off; routing slot and output button are separate fields.
    preset->dest[1][0] = 1;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3E, 0x85, 0x1E, 0xB8);  // 0.26
    preset->chanOutBtn[1][1] = 0;
    preset->dest[1][1] = 4;
    preset->mod[1][1] = kModMix;
    preset->modAmp[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[2] = 1;
    // 7276.5005 is 165 ms × 44.1. Module 2 is the right-side counterpart, feeding itself at 0.26
    // and module 4 at 1.
    preset->TC[2] = b2f(0x45, 0xE3, 0x64, 0x01);  // 7276.5005
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 2;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3E, 0x85, 0x1E, 0xB8);      // 0.26
    preset->chanOutAmp[2][1] = b2f(0x40, 0x2A, 0xE1, 0x47);  // 2.6699998
    preset->chanOutBtn[2][1] = 1;
    preset->dest[2][1] = 4;
    preset->mod[2][1] = kModMix;
    preset->modAmp[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // 10914.751 is 247.5 ms × 44.1. Module 4 takes both delays' outputs, is heard on both sides,
    // and sends back into modules 1 and 2 at 1, so echoes pass back and forth among the three
    // delays.
    preset->TC[4] = b2f(0x46, 0x2A, 0x8B, 0x01);  // 10914.751
    preset->process[4] = kProcDelay;
    preset->wave[4] = kWaveNoOsc;
    preset->chanOutAmp[4][0] = b2f(0x40, 0x2A, 0xE1, 0x47);  // 2.6699998
    preset->chanOutBtn[4][0] = 1;
    preset->dest[4][0] = 1;
    preset->mod[4][0] = kModMix;
    preset->modAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[4][1] = b2f(0x40, 0x2A, 0xE1, 0x47);  // 2.6699998
    preset->chanOutBtn[4][1] = 1;
    preset->dest[4][1] = 2;
    preset->mod[4][1] = kModMix;
    preset->modAmp[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x4E, 0x00, 0x00);  // 206
    std::memcpy(preset->panel.kDescS[0], "ms Delay Time 1", 16);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x25, 0x00, 0x00);  // 165
    std::memcpy(preset->panel.kDescS[1], "ms Delay Time 2", 16);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x77, 0x80, 0x00);  // 247.5
    std::memcpy(preset->panel.kDescS[2], "ms Delay Time 3", 16);
    preset->panel.marked[2][0] = LinkFromField(4, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[3] = b2f(0x41, 0xD0, 0x00, 0x00);  // 26
    std::memcpy(preset->panel.kDescS[3], "Feedback", 9);
    // Feedback links the two self-loops only, not module 4's returns to modules 1 and 2.
    preset->panel.marked[3][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0xAF, 0x00, 0x00);      // 350
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x85, 0x80, 0x00);  // 267
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    // Wet Mix covers module 1's left, module 2's right and both sides of module 4, all at 2.67
    // from 267.
    preset->panel.marked[4][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[4][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][3] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[4][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][4] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0xAF, 0x00, 0x00);      // 350
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x06, 0x00, 0x00);  // 134
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "MultiEchoes", 12);
    presetcount++;

    // 45 Random Double
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // 524288 samples compared with the delay slider's top of 100 ms (4410 samples) before
    // modulation.
    preset->maxDelaySamples = 524288;
    std::memcpy(
        preset->panel.kCommentS,
        "A low-pass filtered noise is used to modulate the delay time of a delayed version of the original signal. ",
        107);
    // Module 0 is off. Module 1 is both the dry path and the feed into delay module 2 at 1.
    preset->oscOn[0] = 0;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x40, 0x00, 0x00);  // 0.75
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x40, 0x00, 0x00);  // 0.75
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 3087 is 70 ms × 44.1.
    preset->TC[2] = b2f(0x45, 0x40, 0xF0, 0x00);  // 3087
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x40, 0x00, 0x00);  // 0.75
    preset->chanOutBtn[2][0] = 1;
    // The delay has no return slot, so there is a single delayed copy, heard at 0.75 per side.
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x40, 0x00, 0x00);  // 0.75
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // Module 4 is noise through a lowpass near 1 Hz with Q 1, sent to module 2 as kModDelayMod at
    // 10 (the DelayMod Depth slider's 1000 / 100). It moves the delay time irregularly.
    preset->filterFreq[4] = b2f(0x3F, 0x7F, 0xFF, 0xFE);  // 0.9999999
    preset->filterQ[4] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[4] = kProcLowPass;
    preset->wave[4] = kWaveNoise;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 2;
    preset->mod[4][0] = kModDelayMod;
    preset->modAmp[4][0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x3E, 0x99, 0x99, 0x9A);      // 0.3
    preset->panel.sliderMax[0] = b2f(0x40, 0xA0, 0x00, 0x00);      // 5
    // The Noise Cutoff slider links kFieldTC of module 4, and its current value matches
    // filterFreq[4]. The range runs from 0.3 to 5 Hz.
    preset->panel.sliderCurrent[0] = b2f(0x3F, 0x7F, 0xFF, 0xFE);  // 0.9999999
    std::memcpy(preset->panel.kDescS[0], "Noise Cutoff Hz", 16);
    preset->panel.marked[0][0] = LinkFromField(4, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderCurrent[1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    std::memcpy(preset->panel.kDescS[1], "Filter Q Slope", 15);
    // kFieldQ reaches module 4's filter Q; the current value of 1 matches filterQ[4].
    preset->panel.marked[1][0] = LinkFromField(4, kFieldQ);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x44, 0xFA, 0x00, 0x00);      // 2000
    preset->panel.sliderCurrent[2] = b2f(0x44, 0x7A, 0x00, 0x00);  // 1000
    std::memcpy(preset->panel.kDescS[2], "DelayMod Depth", 15);
    preset->panel.marked[2][0] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x8C, 0x00, 0x00);  // 70
    std::memcpy(preset->panel.kDescS[3], "Delay Time ms", 14);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderCurrent[4] = b2f(0x42, 0x96, 0x00, 0x00);  // 75
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderCurrent[5] = b2f(0x42, 0x96, 0x00, 0x00);  // 75
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "Random Double", 14);
    presetcount++;

    // 46 Slapback
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "50's-style slapback echo. Adjust delay time for faster or slower slap.  Add some feedback if desired.",
                102);
    // Module 0 is heard at 1.2 and feeds delay module 1 at 1.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    preset->chanOutBtn[0][0] = 1;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 4410 is 100 ms × 44.1.
    preset->TC[1] = b2f(0x45, 0x89, 0xD0, 0x00);  // 4410
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x53, 0x33, 0x33);  // 0.825
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 1;
    preset->mod[1][0] = kModMix;
    // The self-loop starts at 0 (Feedback 0), so there is one slap. Raising the Feedback slider to
    // its top of 180 would make this loop gain 1.8.
    preset->modAmp[1][0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x53, 0x33, 0x33);  // 0.825
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[0] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[0], "Delay time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x34, 0x00, 0x00);      // 180
    preset->panel.sliderCurrent[1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[1], "Feedback", 9);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    // 82.5 gives the 0.825 wet gains on both sides of module 1.
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xA5, 0x00, 0x00);  // 82.5
    std::memcpy(preset->panel.kDescS[2], "Wet Mix", 8);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[3] = b2f(0x42, 0xF0, 0x00, 0x01);  // 120.00001
    std::memcpy(preset->panel.kDescS[3], "Dry Mix", 8);
    preset->panel.marked[3][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "Slapback", 9);
    presetcount++;

    // 47 Slapbacks
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "50's-style slapback echoes. Adjust delay time for faster or slower slap.  Adjust feedback as desired.",
                102);
    // Same network as Slapback; only the self-loop gain, the feedback slider's current value, the
    // comment and the name differ.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    preset->chanOutBtn[0][0] = 1;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x99, 0x99, 0x9A);  // 1.2
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->TC[1] = b2f(0x45, 0x89, 0xD0, 0x00);  // 4410
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x53, 0x33, 0x33);  // 0.825
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 1;
    preset->mod[1][0] = kModMix;
    // 1.3 comes from Feedback 130, so repeats follow the first slap.
    preset->modAmp[1][0] = b2f(0x3F, 0xA6, 0x66, 0x66);      // 1.3
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x53, 0x33, 0x33);  // 0.825
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[0] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[0], "Delay time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x34, 0x00, 0x00);      // 180
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x02, 0x00, 0x00);  // 130
    std::memcpy(preset->panel.kDescS[1], "Feedback", 9);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xA5, 0x00, 0x00);  // 82.5
    std::memcpy(preset->panel.kDescS[2], "Wet Mix", 8);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[3] = b2f(0x42, 0xF0, 0x00, 0x01);  // 120.00001
    std::memcpy(preset->panel.kDescS[3], "Dry Mix", 8);
    preset->panel.marked[3][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "Slapbacks", 10);
    presetcount++;

    // 48 Slow Echoes
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The comment text is copied with its terminator, 10 bytes.
    std::memcpy(preset->panel.kCommentS, "Slow Echo", 10);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][0] = 1;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 19404.002 is 440 ms × 44.1.
    preset->TC[1] = b2f(0x46, 0x97, 0x98, 0x01);  // 19404.002
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 1;
    preset->mod[1][0] = kModMix;
    // The self-loop runs at 0.26 (Feedback 26).
    preset->modAmp[1][0] = b2f(0x3E, 0x85, 0x1E, 0xB8);      // 0.26
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x44, 0x7A, 0x00, 0x00);      // 1000
    preset->panel.sliderCurrent[0] = b2f(0x43, 0xDC, 0x00, 0x00);  // 440
    std::memcpy(preset->panel.kDescS[0], "Delay Time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderCurrent[1] = b2f(0x41, 0xD0, 0x00, 0x00);  // 26
    std::memcpy(preset->panel.kDescS[1], "Feedback", 9);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x2F, 0x00, 0x00);      // 175
    // 100.00001 gives the gain of 1 for both of module 1's sides.
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xC8, 0x00, 0x01);  // 100.00001
    std::memcpy(preset->panel.kDescS[2], "Wet Mix", 8);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x2F, 0x00, 0x00);      // 175
    preset->panel.sliderCurrent[3] = b2f(0x42, 0xC8, 0x00, 0x01);  // 100.00001
    std::memcpy(preset->panel.kDescS[3], "Dry Mix", 8);
    preset->panel.marked[3][0] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "Slow Echoes", 12);
    presetcount++;

    // 49 Zemtronics
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // 524288 samples covers the Delay Time slider's top of 11500 ms, which is 507150 samples.
    preset->maxDelaySamples = 524288;
    std::memcpy(preset->panel.kCommentS,
                "A long delay loop that lowpasses the signal each time through. With careful parameter adjustment, "
                "sparse inputs can create interesting ambient loops.",
                150);
    // Module 0 is heard at 0.5 and feeds the delay at 3.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[0][0] = 1;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x40, 0x40, 0x00, 0x00);      // 3
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 441000 is 10000 ms × 44.1, the slider's current value.
    preset->TC[1] = b2f(0x48, 0xD7, 0x55, 0x00);  // 441000
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveNoOsc;
    // The delay is not heard itself and passes its output to module 2, the lowpass, at 1.
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->filterFreq[2] = b2f(0x45, 0x1C, 0x40, 0x01);  // 2500.0002
    preset->filterQ[2] = b2f(0x3F, 0x00, 0x00, 0x00);     // 0.5
    preset->process[2] = kProcLowPass;
    preset->wave[2] = kWaveNoOsc;
    // Module 2 is the wet output at 0.5 per side and returns to the delay at 3. The loop is module
    // 1 to module 2 and back to module 1, lowpassed on every pass.
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x40, 0x40, 0x00, 0x00);      // 3
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderMax[0] = b2f(0x46, 0x33, 0xB0, 0x00);      // 11500
    preset->panel.sliderCurrent[0] = b2f(0x46, 0x1C, 0x40, 0x00);  // 10000
    std::memcpy(preset->panel.kDescS[0], "Delay Time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x96, 0x00, 0x00);  // 300
    std::memcpy(preset->panel.kDescS[1], "Feedback", 9);
    // Feedback links module 0's modAmp as well as module 2's, so it sets the input's feed gain and
    // the loop's return gain together: 300 gives 3 for both.
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x46, 0x1C, 0x40, 0x00);      // 10000
    // The Lowpass slider's current value matches filterFreq[2]. The range runs from 0 to 10000 Hz.
    preset->panel.sliderCurrent[2] = b2f(0x45, 0x1C, 0x40, 0x01);  // 2500.0002
    std::memcpy(preset->panel.kDescS[2], "Lowpass Freq Hz", 16);
    preset->panel.marked[2][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x3D, 0xCC, 0xCC, 0xCD);      // 0.1
    preset->panel.sliderMax[3] = b2f(0x3F, 0xC0, 0x00, 0x00);      // 1.5
    preset->panel.sliderCurrent[3] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    std::memcpy(preset->panel.kDescS[3], "Lowpass Q", 10);
    // kFieldQ for module 2; 0.5 matches filterQ[2], in a range of 0.1 to 1.5.
    preset->panel.marked[3][0] = LinkFromField(2, kFieldQ);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[4] = b2f(0x42, 0x48, 0x00, 0x00);  // 50
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[5] = b2f(0x42, 0x48, 0x00, 0x00);  // 50
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "Zemtronics", 11);
    presetcount++;

    // 50 Wider&Wider Delay
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS, "Stereo delay gets progressively wider each time through.", 57);
    // Module 0 is dry only, at 1.1 per side, with no routes. Each delay takes its input from its
    // own wave source.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x8C, 0xCC, 0xCD);  // 1.1
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x8C, 0xCC, 0xCD);  // 1.1
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 15876.001 is 360 ms × 44.1, applied to the left input. Module 1 is heard on the left and
    // feeds itself at 0.38009 (Left Feedback 38.009).
    preset->TC[1] = b2f(0x46, 0x78, 0x10, 0x01);  // 15876.001
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveLeftIn;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x8C, 0xCC, 0xCD);  // 1.1
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 1;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3E, 0xC2, 0x9B, 0x27);  // 0.38008997
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 16378.74 is 371.4 ms × 44.1, applied to the right input. Module 2 is heard on the right and
    // feeds itself at 0.35.
    preset->TC[2] = b2f(0x46, 0x7F, 0xEA, 0xF6);  // 16378.74
    preset->process[2] = kProcDelay;
    // The two self-loops differ by 11.4 ms per pass, so the nth left and right echoes drift n ×
    // 11.4 ms apart: 11.4 ms after the first pass and 57 ms after the fifth. This is the widening
    // the record's comment describes.
    preset->wave[2] = kWaveRightIn;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 2;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3E, 0xB3, 0x33, 0x33);      // 0.35
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x8C, 0xCC, 0xCD);  // 1.1
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    preset->panel.sliderCurrent[0] = b2f(0x43, 0xB4, 0x00, 0x00);  // 360
    std::memcpy(preset->panel.kDescS[0], "Left Delay ms", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    preset->panel.sliderCurrent[1] = b2f(0x43, 0xB9, 0xB3, 0x33);  // 371.4
    std::memcpy(preset->panel.kDescS[1], "Right Delay ms", 15);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x34, 0x00, 0x00);      // 180
    preset->panel.sliderCurrent[2] = b2f(0x42, 0x18, 0x09, 0x37);  // 38.009
    std::memcpy(preset->panel.kDescS[2], "Left Feedback", 14);
    // Each side's feedback slider links only that side's self-loop.
    preset->panel.marked[2][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x34, 0x00, 0x00);      // 180
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x0C, 0x00, 0x00);  // 35
    std::memcpy(preset->panel.kDescS[3], "Right Feedback", 15);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xDC, 0x00, 0x00);  // 110
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xDC, 0x00, 0x00);  // 110
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "Wider&Wider Delay", 18);
    presetcount++;

    // 51 Yodeling in the Canyon
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS, "Long delay, gets lowpassed a little each time through", 54);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0xA0, 0x00, 0x00);  // 1.25
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0xA0, 0x00, 0x00);  // 1.25
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 32761.89 is 742.9 ms × 44.1; the slider shows 742.89996.
    preset->TC[1] = b2f(0x46, 0xFF, 0xF3, 0xC8);  // 32761.89
    preset->process[1] = kProcDelay;
    // Module 1 takes the stereo input itself; module 0 only supplies the dry signal at 1.25.
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // A 10000 Hz lowpass sits in the loop. Module 2 is heard at 1.25 and returns to the delay at
    // 0.35 (Feedback 35).
    preset->filterFreq[2] = b2f(0x46, 0x1C, 0x40, 0x00);  // 10000
    preset->filterQ[2] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[2] = kProcLowPass;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0xA0, 0x00, 0x00);  // 1.25
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3E, 0xB3, 0x33, 0x33);      // 0.35
    preset->chanOutAmp[2][1] = b2f(0x3F, 0xA0, 0x00, 0x00);  // 1.25
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x44, 0x7A, 0x00, 0x00);      // 1000
    preset->panel.sliderCurrent[0] = b2f(0x44, 0x39, 0xB9, 0x99);  // 742.89996
    std::memcpy(preset->panel.kDescS[0], "Delay time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[1] = b2f(0x42, 0x0C, 0x00, 0x00);  // 35
    std::memcpy(preset->panel.kDescS[1], "Feedback", 9);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    // The LowPass slider links kFieldTC of module 2, matching filterFreq 10000, in a range of 20
    // to 20000 Hz.
    preset->panel.sliderMin[2] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderMax[2] = b2f(0x46, 0x9C, 0x40, 0x00);      // 20000
    preset->panel.sliderCurrent[2] = b2f(0x46, 0x1C, 0x40, 0x00);  // 10000
    std::memcpy(preset->panel.kDescS[2], "LowPass Freq Hz", 16);
    preset->panel.marked[2][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[3] = b2f(0x42, 0xFA, 0x00, 0x00);  // 125
    std::memcpy(preset->panel.kDescS[3], "Wet Mix", 8);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xFA, 0x00, 0x00);  // 125
    std::memcpy(preset->panel.kDescS[4], "Dry Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "Yodeling in the Canyon", 23);
    presetcount++;

    // 52 2 to 1 Echoes
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "Left ch echoes twice in the time that right ch echoes once. L&R Delay times vary this ratio. L&R "
                "Feedback vary buildup.",
                120);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x8F, 0x5C, 0x29);  // 1.12
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x8F, 0x5C, 0x29);  // 1.12
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 8189.37 is 185.7 ms × 44.1, half the right delay's 371.4 ms, so the left side repeats twice
    // for each right repeat.
    preset->TC[1] = b2f(0x45, 0xFF, 0xEA, 0xF6);  // 8189.37
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveLeftIn;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x8F, 0x5C, 0x29);  // 1.12
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 1;
    preset->mod[1][0] = kModMix;
    // The left self-loop is 0.42 and the right is 0.35, each from its own feedback slider.
    preset->modAmp[1][0] = b2f(0x3E, 0xD7, 0x0A, 0x3D);  // 0.42
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 16378.74 is 371.4 ms × 44.1, the same right delay as in Wider&Wider Delay.
    preset->TC[2] = b2f(0x46, 0x7F, 0xEA, 0xF6);  // 16378.74
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveRightIn;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 2;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3E, 0xB3, 0x33, 0x33);      // 0.35
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x8F, 0x5C, 0x29);  // 1.12
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x44, 0x7A, 0x00, 0x00);      // 1000
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x39, 0xB3, 0x33);  // 185.7
    std::memcpy(preset->panel.kDescS[0], "Left Delay ms", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x44, 0x7A, 0x00, 0x00);      // 1000
    preset->panel.sliderCurrent[1] = b2f(0x43, 0xB9, 0xB3, 0x33);  // 371.4
    std::memcpy(preset->panel.kDescS[1], "Right Delay ms", 15);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[2] = b2f(0x42, 0x28, 0x00, 0x00);  // 42
    std::memcpy(preset->panel.kDescS[2], "Left Feedback", 14);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x0C, 0x00, 0x00);  // 35
    std::memcpy(preset->panel.kDescS[3], "Right Feedback", 15);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xE0, 0x00, 0x00);  // 112
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xE0, 0x00, 0x00);  // 112
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "2 to 1 Echoes", 14);
    presetcount++;

    // 53 3 vs 2 Echoes
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "Left channel echoes 3 times in the time it takes the right channel to echo twice. Delay sliders will "
                "change this ratio.",
                120);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x8F, 0x5C, 0x29);  // 1.12
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x8F, 0x5C, 0x29);  // 1.12
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 10919.16 is 247.6 ms × 44.1. Three times 247.6 is 742.8 ms, which is twice 371.4 ms, so
    // three left repeats line up with two right ones.
    preset->TC[1] = b2f(0x46, 0x2A, 0x9C, 0xA4);  // 10919.16
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveLeftIn;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x8F, 0x5C, 0x29);  // 1.12
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 1;
    preset->mod[1][0] = kModMix;
    // The left self-loop is 0.38 (Left Feedback 38).
    preset->modAmp[1][0] = b2f(0x3E, 0xC2, 0x8F, 0x5C);  // 0.38
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->TC[2] = b2f(0x46, 0x7F, 0xEA, 0xF6);  // 16378.74
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveRightIn;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 2;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3E, 0xB3, 0x33, 0x33);      // 0.35
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x8F, 0x5C, 0x29);  // 1.12
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x44, 0x7A, 0x00, 0x00);      // 1000
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x77, 0x99, 0x99);  // 247.59999
    std::memcpy(preset->panel.kDescS[0], "Left Delay ms", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x44, 0x7A, 0x00, 0x00);      // 1000
    preset->panel.sliderCurrent[1] = b2f(0x43, 0xB9, 0xB3, 0x33);  // 371.4
    std::memcpy(preset->panel.kDescS[1], "Right Delay ms", 15);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[2] = b2f(0x42, 0x18, 0x00, 0x00);  // 38
    std::memcpy(preset->panel.kDescS[2], "Left Feedback", 14);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x0C, 0x00, 0x00);  // 35
    std::memcpy(preset->panel.kDescS[3], "Right Feedback", 15);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xE0, 0x00, 0x00);  // 112
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xE0, 0x00, 0x00);  // 112
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Delay", 6);
    std::memcpy(preset->nameSav, "3 vs 2 Echoes", 14);
    presetcount++;

    // presetcount now exceeds the value passed in by 24, one for each record written; the caller
    // carries on filling from this index.
    return presetcount;
}

}  // namespace vyk
