// The Utilities category: channel routing, phase inversion, DC offset,
// bipolar/unipolar conversion of test signals, hum combs, a rumble filter,
// plain and stereo delays and a feedback eliminator.
//
// Straight-line form: one store per field into a zeroed table (fields not
// written stay 0), every float given by its four bytes through b2f.
#include <cstring>

#include "presets/Banks.h"

namespace vyk {

// Appends the Utilities presets to programs, starting at slot presetcount, and returns the next
// free slot. Each of the 19 blocks below fills programs[presetcount] and then increments
// presetcount, so an entry value of 326 comes back as 345. The caller must provide room for 19
// more records, and those records must already be zeroed. Many fields are never written here and
// are read as 0 only because of that, for example chanOutAmp[0][1] in the first block. presetcount
// is not range-checked.
int32_t LoadUtilitiesPresets(ourSettingsRecord* programs, int32_t presetcount) {
    // preset is pointed at a new slot at the start of every block. Nothing carries from one record
    // to the next except presetcount, so blocks can be reordered or removed one at a time as long
    // as each keeps its closing increment.
    ourSettingsRecord* preset;

    // 326 Adjust L/R Balance
    preset = &(programs[presetcount]);
    // Every block opens with these same four header stores. Rate is 44100 throughout, and each
    // delay TC below equals its slider's milliseconds times 44.1 samples per millisecond at that
    // rate.
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // Each memcpy length is the text length plus one, so the terminating NUL is copied with the
    // text. When a literal is edited, its count must change with it; otherwise the copy ends
    // before the NUL or reads past the end of the literal.
    std::memcpy(preset->panel.kCommentS,
                "Use this to adjust the left/right balance, in case one channel is louder  than the other.", 90);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    // Module 0 reads only the left input and sends it to the left output at 0.7. Module 1 reads
    // only the right input and sends it to the right output at 0.7. Each channel therefore keeps
    // its own gain, and the two are never mixed.
    preset->wave[0] = kWaveLeftIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    // chanOutAmp[0][1] is not written in this block, so it keeps the 0 of the zeroed table; only
    // the button is set off.
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveRightIn;
    preset->chanOutBtn[1][0] = 0;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // Stored levels here follow slider value divided by 100: this slider starts at 70, and
    // chanOutAmp[0][0] holds 0.7. The 0 to 200 range therefore spans silence up to twice unity on
    // the left output.
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[0] = b2f(0x42, 0x8C, 0x00, 0x00);  // 70
    std::memcpy(preset->panel.kDescS[0], "Left Out Vol", 13);
    // The value LinkFromField returns for module 0 and kFieldOutAmpL is stored as slider 0's first
    // link. Slider 1 below gets module 1's kFieldOutAmpR, so each slider reaches exactly one
    // channel.
    preset->panel.marked[0][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    // A zero entry follows each slider's last link. The zeros written to marked[2..5][0] likewise
    // leave sliders 2 to 5 without any link, and their ranges and labels are not written.
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[1] = b2f(0x42, 0x8C, 0x00, 0x00);  // 70
    std::memcpy(preset->panel.kDescS[1], "Right Out Vol", 14);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.marked[2][0] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    // The category text "Utilities" is nine characters, hence 10 bytes. Every block in this
    // function files its record under the same category and differs only in nameSav.
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Adjust L/R Balance", 19);
    presetcount++;

    // 327 Bipolar->Unipolar
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "Converts a normal bipolar (pos & neg) signal to unipolar (positive only) by doing a DC offset then "
                "scaling by half. Only for test signals, not music.",
                150);
    // Module 0 adds DCoffset 1 to the stereo input and outputs both channels at 0.5. A sample x
    // from -1 to 1 becomes (x + 1) × 0.5, the order the preset's own text gives. So -1 maps to 0,
    // 0 to 0.5 and 1 to 1.
    preset->oscOn[0] = 1;
    preset->DCoffset[0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->process[0] = kProcDCOffset;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    // Modules 1 to 7 have oscOn 0, yet this block still stores their process, wave, routing amps
    // of 1 and enabled buttons. Unipolar->Bipolar repeats the pattern, while most other blocks
    // write only oscOn for unused modules and leave the rest zero.
    preset->oscOn[1] = 0;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][0] = 1;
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
    // No slider is in use. Each marked[i][0] is 0, and each of the six labels is written as a
    // single NUL byte, the same value the zeroed record already holds there.
    preset->panel.marked[0][0] = 0;
    std::memcpy(preset->panel.kDescS[0], "", 1);
    preset->panel.marked[1][0] = 0;
    std::memcpy(preset->panel.kDescS[1], "", 1);
    preset->panel.marked[2][0] = 0;
    std::memcpy(preset->panel.kDescS[2], "", 1);
    preset->panel.marked[3][0] = 0;
    std::memcpy(preset->panel.kDescS[3], "", 1);
    preset->panel.marked[4][0] = 0;
    std::memcpy(preset->panel.kDescS[4], "", 1);
    preset->panel.marked[5][0] = 0;
    std::memcpy(preset->panel.kDescS[5], "", 1);
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Bipolar->Unipolar", 18);
    presetcount++;

    // 328 Correct DC Offset
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS, "Adjust Slider A to correct a DC offset without filtering.", 58);
    preset->oscOn[0] = 1;
    // The starting offset of -0.049999997 is the slider's starting -5 divided by 100. By that
    // ratio, the -100 to 100 span of slider 0 covers offsets from -1 to 1.
    preset->DCoffset[0] = b2f(0xBD, 0x4C, 0xCC, 0xCC);  // -0.049999997
    preset->process[0] = kProcDCOffset;
    preset->wave[0] = kWaveStereoIn;
    // Both outputs at 0.65 match the Output Level slider's starting 65 below. This keeps the
    // displayed slider and the stored levels in step when the preset loads.
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x26, 0x66, 0x66);  // 0.65
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x26, 0x66, 0x66);  // 0.65
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 0;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0xC2, 0xC8, 0x00, 0x00);      // -100
    preset->panel.sliderMax[0] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[0] = b2f(0xC0, 0xA0, 0x00, 0x00);  // -5
    std::memcpy(preset->panel.kDescS[0], "DC Offset %", 12);
    // Slider 0 is tied to module 0 through kFieldTC with scaling 1. Module 0's process is
    // kProcDCOffset, and the only stored field here that equals the slider over 100 is
    // DCoffset[0].
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[1] = b2f(0x42, 0x82, 0x00, 0x00);  // 65
    std::memcpy(preset->panel.kDescS[1], "Output Level", 13);
    // Output Level carries two links, to module 0's left and right levels, so one movement sets
    // both channels. marked[1][2] = 0 closes that list.
    preset->panel.marked[1][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = 0;
    preset->panel.marked[2][0] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Correct DC Offset", 18);
    presetcount++;

    // 329 Feedback Eliminator
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "Adds a slight frequency modulation to break up feedback. Experiment to find the best settings.", 95);
    // Module 0 is off, and module 1 is the only module with outputs. The result is the delayed
    // input alone, at 0.71999997 on each channel, with no undelayed copy mixed in.
    preset->oscOn[0] = 0;
    preset->oscOn[1] = 1;
    // The TC value of 220.50002 is the Delay Time slider's starting 5 ms times 44.1, so module 1
    // delays the stereo input by about 220 samples.
    preset->TC[1] = b2f(0x43, 0x5C, 0x80, 0x01);  // 220.50002
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x38, 0x51, 0xEB);  // 0.71999997
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x38, 0x51, 0xEB);  // 0.71999997
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    // Module 5 is a 4 Hz sine with process kProcNotUsed and no output, since both buttons are 0.
    // Its only active route carries it to module 1 as kModDelayMod. The 0.049999997 depth is the
    // Delay Mod Depth slider's 5 divided by 100.
    preset->oscOn[5] = 1;
    preset->freq[5] = b2f(0x40, 0x80, 0x00, 0x00);       // 4
    preset->initPhase[5] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[5] = kFreqUnitHz;
    preset->note[5] = kNoteC;
    preset->oct[5] = 0;
    preset->process[5] = kProcNotUsed;
    preset->wave[5] = kWaveSine;
    preset->panel.kHzRptsS[5] = 0;
    preset->chanOutBtn[5][0] = 0;
    // dest holds a module index. The 1 here names the delay module, and the same index appears in
    // the LinkFromField(1, ...) calls for module 1's delay time and output volume below.
    preset->dest[5][0] = 1;
    preset->mod[5][0] = kModDelayMod;
    preset->modAmp[5][0] = b2f(0x3D, 0x4C, 0xCC, 0xCC);  // 0.049999997
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // LFO Rate runs from 0.05 to 10 Hz and starts at 4, the same figure stored in freq[5] above.
    // It is the only slider here linked to module 5's frequency.
    preset->panel.sliderMin[0] = b2f(0x3D, 0x4C, 0xCC, 0xCD);      // 0.05
    preset->panel.sliderMax[0] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[0] = b2f(0x40, 0x80, 0x00, 0x00);  // 4
    std::memcpy(preset->panel.kDescS[0], "LFO Rate Hz", 12);
    preset->panel.marked[0][0] = LinkFromField(5, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    // Delay Mod Depth runs from 0 to 10 and is linked to module 5's kFieldModAmpA. That is the
    // depth of the route into module 1, so its 5 corresponds to the stored 0.049999997.
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[1] = b2f(0x40, 0xA0, 0x00, 0x00);  // 5
    std::memcpy(preset->panel.kDescS[1], "Delay Mod Depth %", 18);
    preset->panel.marked[1][0] = LinkFromField(5, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    // Delay Time runs from 0 to 10 ms. By the 44.1 ratio, its top end matches a TC of 441 samples,
    // and its starting 5 ms matches the stored 220.5.
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[2] = b2f(0x40, 0xA0, 0x00, 0x00);  // 5
    std::memcpy(preset->panel.kDescS[2], "Delay Time ms.", 15);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    // Output Volume's 72 corresponds to module 1's 0.71999997 on both channels. Its two links
    // cover kFieldOutAmpL and kFieldOutAmpR of that module.
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x90, 0x00, 0x00);  // 72
    std::memcpy(preset->panel.kDescS[3], "Output Volume", 14);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Feedback Eliminator", 20);
    presetcount++;

    // 330 Filter 60Hz+harmonix
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "This comb filter puts notches at 60 Hz & each harmonic (0, 120, 180, etc.) (Delay Time = "
                "1/frequency). The result is rough due to cancellations.",
                145);
    // Module 0 passes the input at 0.75, and module 1 passes the same input delayed by 736.47
    // samples (16.7 ms × 44.1) at -0.75. The sum is 0.75 × (x[n] − x[n−D]), which cancels wherever
    // D is a whole number of periods. Since 16.7 ms is close to 1/60 s, the notches fall near 0,
    // 60, 120 and 180 Hz.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x40, 0x00, 0x00);  // 0.75
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x40, 0x00, 0x00);  // 0.75
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->TC[1] = b2f(0x44, 0x38, 0x1E, 0x14);  // 736.47
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0xBF, 0x40, 0x00, 0x00);  // -0.75
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0xBF, 0x40, 0x00, 0x00);  // -0.75
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // Delay Time spans 0 to 40 ms. The notch spacing is 1000 divided by the delay in ms, in Hz.
    // The starting 16.699999 gives about 60 Hz, and 20 ms would give 50 Hz, so one slider covers
    // both mains frequencies.
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x42, 0x20, 0x00, 0x00);      // 40
    preset->panel.sliderCurrent[0] = b2f(0x41, 0x85, 0x99, 0x99);  // 16.699999
    std::memcpy(preset->panel.kDescS[0], "Delay Time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    // One Output Volume slider drives all four outputs. Module 0's links use scaling 1 and module
    // 1's use -1, matching the stored 0.75 and -0.75 at the starting 75. This keeps the delayed
    // path subtracted, which the notches depend on.
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[1] = b2f(0x42, 0x96, 0x00, 0x00);  // 75
    std::memcpy(preset->panel.kDescS[1], "Output Volume", 14);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[1][2] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    preset->panel.marked[1][3] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[1][3] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    preset->panel.marked[1][4] = 0;
    preset->panel.marked[2][0] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Filter 60Hz+harmonix", 21);
    presetcount++;

    // 331 Filter 60Hz+oddHarm
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "This comb filter puts notches at 60 Hz and each odd harmonic (180, etc.) (Delay Time = .5/frequency). "
                "The result can be rough due to cancellations.",
                148);
    // This comb adds instead of subtracting: both paths are at 0.79999995, and module 1 delays by
    // 366.03 samples (8.3 ms × 44.1). The sum 0.8 × (x[n] + x[n−D]) cancels where D is an odd
    // number of half periods, at f = (k + 0.5) / D. That gives about 60, 180 and 300 Hz, and
    // leaves the even harmonics.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x4C, 0xCC, 0xCC);  // 0.79999995
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x4C, 0xCC, 0xCC);  // 0.79999995
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->TC[1] = b2f(0x43, 0xB7, 0x03, 0xD8);  // 366.03003
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x4C, 0xCC, 0xCC);  // 0.79999995
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x4C, 0xCC, 0xCC);  // 0.79999995
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    // The starting 8.3 ms is about half of the 16.7 ms period used by the previous preset, and
    // that half delay is what moves the notches onto the odd harmonics. The range is capped at 20
    // ms.
    preset->panel.sliderCurrent[0] = b2f(0x41, 0x04, 0xCC, 0xCD);  // 8.3
    std::memcpy(preset->panel.kDescS[0], "Delay Time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    // Unlike the previous preset, all four Output Volume links use scaling 1, because both paths
    // are positive here. The starting 80 corresponds to the 0.79999995 stored on each output.
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[1] = b2f(0x42, 0xA0, 0x00, 0x00);  // 80
    std::memcpy(preset->panel.kDescS[1], "Output Volume", 14);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[1][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][3] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[1][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][4] = 0;
    preset->panel.marked[2][0] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Filter 60Hz+oddHarm", 20);
    presetcount++;

    // 332 Left -> Both
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    // This block stores kFormatFlags instead of kFactoryFlags. So do Right->Both,
    // Stereo->Difference, Stereo->Sum&Diff, Swap Channels and both Zero presets; the rest of the
    // header is the same as in the other blocks.
    preset->flags = kFormatFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS, "This copies the left channel of a stereo sound to both channels.", 65);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    // Module 0 reads only the left input and sends it to both outputs at 0.7. No module reads the
    // right input, so it does not reach the output.
    preset->wave[0] = kWaveLeftIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 0;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // Output Volume spans 0 to 200 and starts at 70, the stored 0.7. Its two links move both of
    // module 0's output levels together, so the copied channel stays equal on left and right.
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[0] = b2f(0x42, 0x8C, 0x00, 0x00);  // 70
    std::memcpy(preset->panel.kDescS[0], "Output Volume", 14);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = 0;
    preset->panel.marked[1][0] = 0;
    preset->panel.marked[2][0] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Left -> Both", 13);
    presetcount++;

    // 333 Phase Inverter
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "This inverts the phase of the right channel. You can invert either or both channels. Note that the "
                "bass is weaker if the channels are out of phase.",
                148);
    // Modules 0 and 1 have no direct output. Each mixes its input at 0.7 into an otherwise empty
    // module: left goes to dest 4 and right to dest 5. Module 4 outputs only left, at 1, and
    // module 5 outputs only right, at -1. For L = 0.5 and R = 0.5 this gives left 0.35 and right
    // -0.35.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveLeftIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 4;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveRightIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 5;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveNoOsc;
    preset->chanOutAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[4][0] = 1;
    preset->mod[4][0] = kModNoMod;
    // Module 4's right route and module 5's left route are off, and their amps are never written.
    // Each of those two modules drives only one channel, so each phase slider affects one side.
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->process[5] = kProcNoProcess;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutBtn[5][0] = 0;
    preset->mod[5][0] = kModNoMod;
    preset->chanOutAmp[5][1] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    preset->chanOutBtn[5][1] = 1;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // Both phase sliders span -100 to 100, in the same ratio of 100 to 1 as the stored levels.
    // Left Phase starts at 100 (module 4 left at 1), and Right Phase starts at -100 (module 5
    // right at -1). Moving either slider past zero flips the sign of that channel's level.
    preset->panel.sliderMin[0] = b2f(0xC2, 0xC8, 0x00, 0x00);      // -100
    preset->panel.sliderMax[0] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[0] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[0], "Left Phase", 11);
    preset->panel.marked[0][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0xC2, 0xC8, 0x00, 0x00);      // -100
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[1] = b2f(0xC2, 0xC8, 0x00, 0x00);  // -100
    std::memcpy(preset->panel.kDescS[1], "Right Phase", 12);
    preset->panel.marked[1][0] = LinkFromField(5, kFieldOutAmpR);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    // Output Volume reaches kFieldModAmpA of modules 0 and 1. Those are the 0.7 mix amounts
    // feeding modules 4 and 5, not output levels, so the volume is set before the phase stage and
    // the phase sliders keep their ±1 meaning. Its range is 0 to 150.
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderCurrent[2] = b2f(0x42, 0x8C, 0x00, 0x00);  // 70
    std::memcpy(preset->panel.kDescS[2], "Output Volume", 14);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Phase Inverter", 15);
    presetcount++;

    // 334 Right -> Both
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFormatFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS, "This copies the right channel of a stereo sound to both channels.", 66);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    // Module 0 mirrors Left -> Both, with the right input in its place. Both outputs are at 0.7,
    // and the left input is not read by any module.
    preset->wave[0] = kWaveRightIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 0;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // The range is 0 to 150 here, against 0 to 200 in Left -> Both. By the slider-over-100 ratio
    // this caps the copied channel at 1.5, while the starting 70 still matches the stored 0.7.
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderCurrent[0] = b2f(0x42, 0x8C, 0x00, 0x00);  // 70
    std::memcpy(preset->panel.kDescS[0], "Output Volume", 14);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = 0;
    preset->panel.marked[1][0] = 0;
    preset->panel.marked[2][0] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Right -> Both", 14);
    presetcount++;

    // 335 Rumble Filter
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "Rumble filter. This does a good job of taking out 50/60 cycle hum. Adjust Cutoff to raise or lower "
                "filter freq. Lower Feedfwd if it clips. ",
                140);
    // Modules 0, 1 and 2 form a chain of three high-pass stages, each at 90 Hz with Q 1. Module 0
    // filters the stereo input and mixes it into module 1 (dest 1) at 2. Module 1 has no source of
    // its own (kWaveNoOsc), filters that signal and mixes it into module 2 at 2. Module 2 filters
    // a third time and is the only one with outputs.
    preset->oscOn[0] = 1;
    preset->filterFreq[0] = b2f(0x42, 0xB4, 0x00, 0x00);  // 90
    preset->filterQ[0] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[0] = kProcHighPass;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->filterFreq[1] = b2f(0x42, 0xB4, 0x00, 0x00);  // 90
    preset->filterQ[1] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[1] = kProcHighPass;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->filterFreq[2] = b2f(0x42, 0xB4, 0x00, 0x00);  // 90
    preset->filterQ[2] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[2] = kProcHighPass;
    preset->wave[2] = kWaveNoOsc;
    // Module 2 sends both channels at 0.82, matching the Output Volume slider's starting 82. Along
    // the chain, the mix amounts multiply: 2 × 2 × 0.82 = 3.28 before any filter loss.
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x51, 0xEB, 0x85);  // 0.82
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x51, 0xEB, 0x85);  // 0.82
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // Cutoff spans 10 to 200 Hz and starts at 90, the filterFreq stored in each of the three
    // modules. Its three links name kFieldTC on modules 0, 1 and 2, all with scaling 1, so every
    // stage moves together.
    preset->panel.sliderMin[0] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderMax[0] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[0] = b2f(0x42, 0xB4, 0x00, 0x00);  // 90
    std::memcpy(preset->panel.kDescS[0], "Cutoff Freq hz", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[0][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][3] = 0;
    // Q runs from 0.1 to 2 and starts at 1. Its links reach modules 0 and 1 only; module 2's
    // filterQ is not among its targets, and marked[1][2] = 0 ends the list.
    preset->panel.sliderMin[1] = b2f(0x3D, 0xCC, 0xCC, 0xCD);      // 0.1
    preset->panel.sliderMax[1] = b2f(0x40, 0x00, 0x00, 0x00);      // 2
    preset->panel.sliderCurrent[1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    std::memcpy(preset->panel.kDescS[1], "Filter Q slope", 15);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldQ);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(1, kFieldQ);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = 0;
    // Feed-forward starts at its maximum of 200, the stored mix amount of 2 on both routes. Its
    // links reach kFieldModAmpA of modules 0 and 1, the two mix routes into the next stage. The
    // preset text suggests lowering it when the output clips.
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[2], "Feed- forward", 14);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[3] = b2f(0x42, 0xA4, 0x00, 0x00);  // 82
    std::memcpy(preset->panel.kDescS[3], "Output Volume", 14);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Rumble Filter", 14);
    presetcount++;

    // 336 Simple Delay
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS, "Simple Delay", 13);
    // Module 0 delays the input by 88200 samples, which is 2000 ms × 44.1, or 2 s, and outputs it
    // wet at 0.59999996. Module 1 passes the same input dry at 1. Both feed both outputs, so each
    // channel hears the original plus one delayed copy.
    preset->oscOn[0] = 1;
    preset->TC[0] = b2f(0x47, 0xAC, 0x44, 0x00);  // 88200
    preset->process[0] = kProcDelay;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x19, 0x99, 0x99);  // 0.59999996
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x19, 0x99, 0x99);  // 0.59999996
    preset->chanOutBtn[0][1] = 1;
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
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // Delay Time spans 0 to 4000 ms. By the 44.1 ratio, its top end matches a TC of 176400
    // samples, twice the starting 88200.
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x45, 0x7A, 0x00, 0x00);      // 4000
    preset->panel.sliderCurrent[0] = b2f(0x44, 0xFA, 0x00, 0x00);  // 2000
    std::memcpy(preset->panel.kDescS[0], "Delay Time ms", 14);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    // Wet Mix and Dry Mix each span 0 to 300, or up to 3 times unity by the slider-over-100 ratio.
    // Wet starts at 60 for module 0's 0.6, and Dry starts at 100 for module 1's 1.
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[1] = b2f(0x42, 0x70, 0x00, 0x00);  // 60
    std::memcpy(preset->panel.kDescS[1], "Wet Mix", 8);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[2], "Dry Mix", 8);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Simple Delay", 13);
    presetcount++;

    // 337 Stereo Delay
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS, "Stereo Delay", 13);
    // Module 0 delays the left input by 44100 samples (1000 ms) to the left output at 0.6. Module
    // 2 delays the right input by 66150.01 samples (1500 ms × 44.1) to the right output. Module 1
    // passes the stereo input dry at 1. Each delay module has one button off, so delayed left
    // stays on the left and delayed right on the right.
    preset->oscOn[0] = 1;
    preset->TC[0] = b2f(0x47, 0x2C, 0x44, 0x00);  // 44100
    preset->process[0] = kProcDelay;
    preset->wave[0] = kWaveLeftIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x19, 0x99, 0x9A);  // 0.6
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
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
    preset->TC[2] = b2f(0x47, 0x81, 0x33, 0x01);  // 66150.009999999995
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveRightIn;
    preset->chanOutBtn[2][0] = 0;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x19, 0x99, 0x9A);  // 0.6
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // Sliders 0 and 1 set the two delays separately, each from 0 to 2000 ms. Sliders 2 and 3 each
    // trim one delay module's single output. Slider 4 moves both of module 1's dry outputs. That
    // fills slots 0 to 4, leaving only marked[5][0] to close.
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x44, 0xFA, 0x00, 0x00);      // 2000
    preset->panel.sliderCurrent[0] = b2f(0x44, 0x7A, 0x00, 0x00);  // 1000
    std::memcpy(preset->panel.kDescS[0], "Left Delay ms", 14);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x44, 0xFA, 0x00, 0x00);      // 2000
    preset->panel.sliderCurrent[1] = b2f(0x44, 0xBB, 0x80, 0x00);  // 1500
    std::memcpy(preset->panel.kDescS[1], "Right Delay ms", 15);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[2] = b2f(0x42, 0x70, 0x00, 0x01);  // 60.000004
    std::memcpy(preset->panel.kDescS[2], "Left Wet Mix", 13);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x70, 0x00, 0x01);  // 60.000004
    std::memcpy(preset->panel.kDescS[3], "Right Wet Mix", 14);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[4], "Dry Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.marked[5][0] = 0;
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Stereo Delay", 13);
    presetcount++;

    // 338 Stereo->Difference
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFormatFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "This sets both channels to the signal formed from  the difference of the left and right channels. "
                "This often reduces bass and increases reverb.",
                144);
    // Module 0 reads the left input and mixes it at -1 into module 1, with no output of its own.
    // Module 1 reads the right input and outputs both channels at 1. Each channel becomes R − L:
    // for example, L = 0.5 and R = 0.2 give -0.3 on both sides.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveLeftIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveRightIn;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // Output Volume's links reach only module 1, the module with outputs. The starting 100 matches
    // the stored 1, and the -1 mix amount on module 0 has no slider.
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[0] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[0], "Output Volume", 14);
    preset->panel.marked[0][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = 0;
    preset->panel.marked[1][0] = 0;
    preset->panel.marked[2][0] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Stereo->Difference", 19);
    presetcount++;

    // 339 Stereo->Mono
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    // Unlike the neighbouring channel-format presets, Stereo->Mono stores kFactoryFlags.
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "This sets each channel to the average of the left and right channels, scaled by Output Volume. (The "
                "result still has the original number of channels.)",
                151);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    // kWaveLRIn gives module 0 the combined input that the preset text describes as the average of
    // left and right. Module 0 sends it to both outputs at 0.7, and no other module is on.
    preset->wave[0] = kWaveLRIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 0;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // Output Volume's two links keep both channels at the same level. The starting 70 matches the
    // stored 0.7.
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[0] = b2f(0x42, 0x8C, 0x00, 0x00);  // 70
    std::memcpy(preset->panel.kDescS[0], "Output Volume", 14);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = 0;
    preset->panel.marked[1][0] = 0;
    preset->panel.marked[2][0] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Stereo->Mono", 13);
    presetcount++;

    // 340 Stereo->Sum&Diff
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFormatFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "This sets the left channel to the sum of the left + right channels and sets the right channel to "
                "their difference (right - left).",
                130);
    // The left output comes from module 0, which takes kWaveLRIn at 0.7 and has its right button
    // off. The right output comes from module 2, which reads the right input, receives the left
    // input mixed in at -1 from module 1 (dest 2), and sends only its right output at 1.5. The
    // result is 1.5 × (R − L) on the right channel.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveLRIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveLeftIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveRightIn;
    preset->chanOutBtn[2][0] = 0;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // Sum Volume sets module 0's left level: 70 corresponds to 0.7. Difference Volume sets module
    // 2's right level: 150 corresponds to 1.5. The two channels therefore scale independently.
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[0] = b2f(0x42, 0x8C, 0x00, 0x00);  // 70
    std::memcpy(preset->panel.kDescS[0], "Sum Volume", 11);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x16, 0x00, 0x00);  // 150
    std::memcpy(preset->panel.kDescS[1], "Difference Volume", 18);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.marked[2][0] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Stereo->Sum&Diff", 17);
    presetcount++;

    // 341 Swap Channels
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFormatFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS, "This swaps the left and right channels.", 40);
    // Module 0 reads left and sends it only to the right output. Module 1 reads right and sends it
    // only to the left output. Both are at 0.7, and each module's other button is off, so nothing
    // stays on its own side.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveLeftIn;
    preset->chanOutBtn[0][0] = 0;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveRightIn;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[0] = b2f(0x42, 0x8C, 0x00, 0x00);  // 70
    std::memcpy(preset->panel.kDescS[0], "Output Volume", 14);
    // The single Output Volume slider links the two enabled outputs, module 0's right and module
    // 1's left. Both swapped channels then move together from the starting 70.
    preset->panel.marked[0][0] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = 0;
    preset->panel.marked[1][0] = 0;
    preset->panel.marked[2][0] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Swap Channels", 14);
    presetcount++;

    // 342 Unipolar->Bipolar
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "This converts a unipolar (positive only) signal to a bipolar signal (pos & neg). Only for test "
                "signals, not music.",
                115);
    // Module 0 adds DCoffset -0.5 and outputs at 2, so x from 0 to 1 becomes (x − 0.5) × 2: 0 maps
    // to -1, 0.5 to 0 and 1 to 1. This reverses Bipolar->Unipolar, whose (x + 1) × 0.5 this
    // formula undoes exactly.
    preset->oscOn[0] = 1;
    preset->DCoffset[0] = b2f(0xBF, 0x00, 0x00, 0x00);  // -0.5
    preset->process[0] = kProcDCOffset;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutAmp[0][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    // The unused modules get the same full-level, enabled routes as in Bipolar->Unipolar, while
    // their oscOn stays 0.
    preset->oscOn[1] = 0;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][0] = 1;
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
    // No slider is linked here, so neither DCoffset[0] nor module 0's output levels has a control.
    preset->panel.marked[0][0] = 0;
    std::memcpy(preset->panel.kDescS[0], "", 1);
    preset->panel.marked[1][0] = 0;
    std::memcpy(preset->panel.kDescS[1], "", 1);
    preset->panel.marked[2][0] = 0;
    std::memcpy(preset->panel.kDescS[2], "", 1);
    preset->panel.marked[3][0] = 0;
    std::memcpy(preset->panel.kDescS[3], "", 1);
    preset->panel.marked[4][0] = 0;
    std::memcpy(preset->panel.kDescS[4], "", 1);
    preset->panel.marked[5][0] = 0;
    std::memcpy(preset->panel.kDescS[5], "", 1);
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Unipolar->Bipolar", 18);
    presetcount++;

    // 343 Zero Left Channel
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFormatFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS, "This silences the left channel.", 32);
    // Module 0 reads only the right input and sends it only to the right output at 0.7. No module
    // feeds the left output, so the left channel is silent.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveRightIn;
    preset->chanOutBtn[0][0] = 0;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 0;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[0] = b2f(0x42, 0x8C, 0x00, 0x00);  // 70
    std::memcpy(preset->panel.kDescS[0], "Output Volume", 14);
    // The one link targets module 0's right level, the only output enabled in this preset.
    preset->panel.marked[0][0] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.marked[1][0] = 0;
    preset->panel.marked[2][0] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Zero Left Channel", 18);
    presetcount++;

    // 344 Zero Right Channel
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFormatFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS, "This silences the right channel.", 33);
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    // This mirrors Zero Left Channel. Module 0 reads only the left input and sends it only to the
    // left output at 0.7, so nothing reaches the right output.
    preset->wave[0] = kWaveLeftIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 0;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[0] = b2f(0x42, 0x8C, 0x00, 0x00);  // 70
    std::memcpy(preset->panel.kDescS[0], "Output Volume", 14);
    // As in the previous preset, the single link matches the only enabled output, here module 0's
    // left level.
    preset->panel.marked[0][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.marked[1][0] = 0;
    preset->panel.marked[2][0] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    std::memcpy(preset->categorySav, "Utilities", 10);
    std::memcpy(preset->nameSav, "Zero Right Channel", 19);
    presetcount++;

    // presetcount is now 19 above its entry value, one for each block, and points at the first
    // slot this function did not fill.
    return presetcount;
}

}  // namespace vyk
