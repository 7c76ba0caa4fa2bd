// The Envelope Follower category: an Env. Follow module tracks the input's
// loudness and drives the frequency, level, cutoff or delay time of another
// module.
//
// Straight-line form: one store per field into a zeroed table (fields not
// written stay 0), every float given by its four bytes through b2f.
#include <cstring>

#include "presets/Banks.h"

namespace vyk {

// Fills thirteen consecutive records of programs with the Envelope Follower presets, starting at
// index presetcount, and returns the index just past the last record written. For example, called
// with 54 it writes entries 54 through 66 and returns 67, so a caller can chain the next category
// from that value. The caller must supply room for presetcount + 13 records, already zeroed,
// because nothing here checks bounds and any field not written keeps its old contents. The numbers
// in the block headings are labels only; where each record lands comes from presetcount alone.
int32_t LoadEnvelopeFollowerPresets(ourSettingsRecord* programs, int32_t presetcount) {
    // One cursor reused by every block. Each block points it at programs[presetcount] and ends
    // with presetcount++, so reordering blocks changes which index each fills. Dropping an
    // increment would make the next block overwrite this record.
    ourSettingsRecord* preset;

    // 54 Ampl Env -> Freq Env
    preset = &(programs[presetcount]);
    // The first five stores form a header that every preset in this file repeats: record version,
    // identifier and flags from the shared constants, then the sample rate and the delay bound.
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    // Every millisecond slider in this file agrees with its sample-count field at this rate of
    // 44.1 samples per ms. Here the EnvFol Time slider's current 30 ms matches TC[0] = 1323, since
    // 30 × 44.1 = 1323.
    preset->rate = 44100;
    // Presets with no kProcDelay module store 1 here; the presets that delay the input store a
    // much larger bound.
    preset->maxDelaySamples = 1;
    // Each text copy counts the terminating zero, so the count is the string length plus one, as
    // with "Wet Mix" (7 characters) copied with 8. Editing a literal means editing its count too:
    // a larger count reads past the literal's end, and a smaller one cuts the text short.
    std::memcpy(preset->panel.kCommentS,
                "The amplitude envelope of the input controls the frequency envelope of a distorted sine wave.", 94);
    // Module 0 runs the envelope follower on the stereo input. Both of its output slots have
    // chanOutBtn 0 and a dest, so its signal goes only to module 1 and never to the channels.
    preset->oscOn[0] = 1;
    // The stored fraction agrees with 2^(-1/TC): with TC = 1323, 2^(-1/1323) ≈ 0.9994762. Every
    // follower in this file keeps that relation. Both numbers are written as literals, so changing
    // TC here leaves the fraction as it was; they have to be kept in step by hand.
    preset->envFolFract[0] = b2f(0x3F, 0x7F, 0xDD, 0xAC);   // 0.9994762
    // Most followers in this file use a threshold of 0. Only De-clipper (0.98) and Noise Gate
    // (about 0.05) raise it, and both of those expose it on a slider through kFieldQ.
    preset->envFolThresh[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->TC[0] = b2f(0x44, 0xA5, 0x60, 0x00);            // 1323
    preset->process[0] = kProcEnvFollow;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    // Slot 0 frequency-modulates the sine in module 1 at depth 0.75. Slot 1 below
    // amplitude-modulates the same module at depth 1, so one envelope drives both the pitch and
    // the level of the carrier.
    preset->mod[0][0] = kModFreqMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x40, 0x00, 0x00);  // 0.75
    // The second slot also has chanOutBtn 0, so the follower's output reaches only module 1.
    preset->chanOutBtn[0][1] = 0;
    preset->dest[0][1] = 1;
    preset->mod[0][1] = kModAmplMod;
    preset->modAmp[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[1] = 1;
    // A 440 Hz sine that kProcRaiseToPwr raises to the power 0.8. Sliders 2 and 3 show these two
    // settings; their current values 440 and 0.8 equal freq[1] and power[1].
    preset->freq[1] = b2f(0x43, 0xDC, 0x00, 0x00);       // 440
    preset->initPhase[1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->power[1] = b2f(0x3F, 0x4C, 0xCC, 0xCD);      // 0.8
    preset->fBtn[1] = kFreqUnitHz;
    preset->note[1] = kNoteA;
    preset->oct[1] = 4;
    preset->process[1] = kProcRaiseToPwr;
    preset->wave[1] = kWaveSine;
    preset->panel.kHzRptsS[1] = kFreqUnitHz;
    // Module 1 is the wet path, sent to both channels at 0.9. Module 2 below passes the stereo
    // input through with kProcNoProcess as the dry path, also at 0.9.
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x66, 0x66, 0x66);  // 0.9
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x66, 0x66, 0x66);  // 0.9
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveStereoIn;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x66, 0x66, 0x66);  // 0.9
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x66, 0x66, 0x66);  // 0.9
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    // Modules 3 to 7 are switched off. Their other fields keep the zeroes the table already held.
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    // Slider 0 spans 0.2 to 60 ms and is linked to module 0's TC at scaling 1. Its range
    // corresponds to 8.82 to 2646 samples.
    preset->panel.sliderMin[0] = b2f(0x3E, 0x4C, 0xCC, 0xCD);      // 0.2
    preset->panel.sliderMax[0] = b2f(0x42, 0x70, 0x00, 0x00);      // 60
    preset->panel.sliderCurrent[0] = b2f(0x41, 0xF0, 0x00, 0x00);  // 30
    std::memcpy(preset->panel.kDescS[0], "EnvFol Time ms", 15);
    // Each slider's links are pairs of marked[s][k] and linkScaling[s][k], where LinkFromField
    // names a module index and a field. Every slider list in this file stores a 0 after its last
    // link, as in marked[0][1] just below.
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    // The current 75 corresponds to modAmp[0][0] = 0.75: depth and gain fields in this file appear
    // on the panel at 100 times their stored value. The range of 0 to 150 therefore spans depths
    // up to 1.5.
    preset->panel.sliderCurrent[1] = b2f(0x42, 0x96, 0x00, 0x00);  // 75
    std::memcpy(preset->panel.kDescS[1], "Freq Mod Depth", 15);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x41, 0xF0, 0x00, 0x00);      // 30
    preset->panel.sliderMax[2] = b2f(0x44, 0x5C, 0x00, 0x00);      // 880
    preset->panel.sliderCurrent[2] = b2f(0x43, 0xDC, 0x00, 0x00);  // 440
    std::memcpy(preset->panel.kDescS[2], "Carrier Freq Hz", 16);
    // Carrier Freq is linked to module 1 through kFieldFreq. Its range of 30 to 880 Hz brackets
    // the stored 440 and is shown in hertz without scaling.
    preset->panel.marked[2][0] = LinkFromField(1, kFieldFreq);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    // The range 0.4 to 1.6 sits around the stored power of 0.8. The link goes through kFieldTC on
    // module 1, and the current value equals power[1].
    preset->panel.sliderMin[3] = b2f(0x3E, 0xCC, 0xCC, 0xCD);      // 0.4
    preset->panel.sliderMax[3] = b2f(0x3F, 0xCC, 0xCC, 0xCC);      // 1.5999999
    preset->panel.sliderCurrent[3] = b2f(0x3F, 0x4C, 0xCC, 0xCD);  // 0.8
    std::memcpy(preset->panel.kDescS[3], "Distort Power", 14);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x0C, 0x00, 0x00);      // 140
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xB4, 0x00, 0x00);  // 90
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    // Wet Mix drives both channel gains of module 1 through two links, so a single slider keeps
    // left and right equal. Its current 90 matches the stored 0.9.
    preset->panel.marked[4][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x0C, 0x00, 0x00);      // 140
    preset->panel.sliderCurrent[5] = b2f(0x42, 0xB4, 0x00, 0x00);  // 90
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    // Dry Mix does the same for module 2, the unprocessed input.
    preset->panel.marked[5][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    // Slider 6 gets only the ending 0, with no range or label, so it has no links.
    preset->panel.marked[6][0] = 0;
    // The category and name copies also include their terminators: "Envelope Follower" is 17
    // characters and is copied with 18 bytes.
    std::memcpy(preset->categorySav, "Envelope Follower", 18);
    std::memcpy(preset->nameSav, "Ampl Env -> Freq Env", 21);
    // Moves to the next free record. Every block ends this way.
    presetcount++;

    // 55 De-clipper
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // A large bound because module 4 delays the input. The delay follows the EnvFol Time slider,
    // which tops out at 60 ms, that is 2646 samples, far below 524288.
    preset->maxDelaySamples = 524288;
    std::memcpy(preset->panel.kCommentS,
                "Simple De-clipper for signals recorded too hot. EnvFol sees a clipped signal, smoothes it by lowering "
                "the Lowpass Freq. Adjust Thresh, Filt Mod Depth.",
                151);
    // Correction chain: the follower, with threshold 0.98, mixes at 1 into module 1. Module 1 adds
    // a DC offset of 1 and mixes at 1.5 into module 2, a power-1 stage. Module 2 then modulates
    // the lowpass frequency of module 5 at depth -0.93. The audio itself reaches module 5
    // separately, through the delay in module 4.
    preset->oscOn[0] = 1;
    preset->envFolFract[0] = b2f(0x3F, 0x7F, 0xDD, 0xAC);   // 0.9994762
    // The Declip Thresh slider holds 98.00001, which is this threshold times 100. It reaches this
    // field through kFieldQ on module 0.
    preset->envFolThresh[0] = b2f(0x3F, 0x7A, 0xE1, 0x49);  // 0.9800001
    preset->TC[0] = b2f(0x44, 0xA5, 0x60, 0x00);            // 1323
    preset->process[0] = kProcEnvFollow;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // kWaveNoOsc gives this module no source of its own. It only offsets what the follower sends
    // it.
    preset->DCoffset[1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->process[1] = kProcDCOffset;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    // The Fudge Factor slider shows this 1.5 as 150, within a range of 100 to 200.
    preset->modAmp[1][0] = b2f(0x3F, 0xC0, 0x00, 0x00);  // 1.5
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->power[2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->process[2] = kProcRaiseToPwr;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 5;
    preset->mod[2][0] = kModFilterFrq;
    // The only frequency-modulation route to the lowpass. Its depth is negative and the Filt Mod
    // Depth slider's range of -100 to 0 keeps it that way.
    preset->modAmp[2][0] = b2f(0xBF, 0x6E, 0x14, 0x7B);  // -0.93
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // Module 4 delays the stereo input by 1323 samples, the same as the follower's TC. Slider 0
    // links both TCs at scaling 1, so moving it changes the detector time and the audio delay
    // together.
    preset->TC[4] = b2f(0x44, 0xA5, 0x60, 0x00);  // 1323
    preset->process[4] = kProcDelay;
    preset->wave[4] = kWaveStereoIn;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 5;
    preset->mod[4][0] = kModMix;
    preset->modAmp[4][0] = b2f(0x3F, 0x4C, 0xCC, 0xCC);  // 0.79999995
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    // Lowpass at 20010 Hz with Q 0.01. It is the only module sent to the channels at a nonzero
    // gain, 3.3999999 per side, which the Wet Mix slider shows as 340.
    preset->filterFreq[5] = b2f(0x46, 0x9C, 0x54, 0x00);  // 20010
    preset->filterQ[5] = b2f(0x3C, 0x23, 0xD7, 0x0A);     // 0.01
    preset->process[5] = kProcLowPass;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutAmp[5][0] = b2f(0x40, 0x59, 0x99, 0x99);  // 3.3999999
    preset->chanOutBtn[5][0] = 1;
    preset->mod[5][0] = kModNoMod;
    preset->chanOutAmp[5][1] = b2f(0x40, 0x59, 0x99, 0x99);  // 3.3999999
    preset->chanOutBtn[5][1] = 1;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 0;
    // Module 7 sends the stereo input to both channels at gain 0. The Dry Mix slider (current 0,
    // range 0 to 200) is the only control that raises it, so the preset starts fully wet.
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
    preset->panel.sliderMax[0] = b2f(0x42, 0x70, 0x00, 0x00);      // 60
    preset->panel.sliderCurrent[0] = b2f(0x41, 0xF0, 0x00, 0x00);  // 30
    std::memcpy(preset->panel.kDescS[0], "EnvFol Time ms", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    // The second link of slider 0 moves module 4's delay along with the follower's TC, both at
    // scaling 1.
    preset->panel.marked[0][1] = LinkFromField(4, kFieldTC);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x2A, 0x00, 0x00);      // 170
    // The current 98.00001 matches envFolThresh[0] = 0.9800001 at the 100-to-1 panel scale. The
    // top of the range, 170, corresponds to a threshold of 1.7.
    preset->panel.sliderCurrent[1] = b2f(0x42, 0xC4, 0x00, 0x01);  // 98.00001
    std::memcpy(preset->panel.kDescS[1], "Declip Thresh", 14);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldQ);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderMax[2] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x16, 0x00, 0x00);  // 150
    std::memcpy(preset->panel.kDescS[2], "Fudge Factor", 13);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    // The range runs from -100 to 0, and the current -93 corresponds to modAmp[2][0] = -0.93.
    preset->panel.sliderMin[3] = b2f(0xC2, 0xC8, 0x00, 0x00);      // -100
    preset->panel.sliderMax[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderCurrent[3] = b2f(0xC2, 0xBA, 0x00, 0x00);  // -93
    std::memcpy(preset->panel.kDescS[3], "Filt Mod Depth", 15);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    // Range 20 to 40000 Hz. The current 20010 equals filterFreq[5], which this slider reaches
    // through kFieldTC on module 5.
    preset->panel.sliderMax[4] = b2f(0x47, 0x1C, 0x40, 0x00);      // 40000
    preset->panel.sliderCurrent[4] = b2f(0x46, 0x9C, 0x54, 0x00);  // 20010
    std::memcpy(preset->panel.kDescS[4], "Lowpass Freq", 13);
    preset->panel.marked[4][0] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    preset->panel.sliderCurrent[5] = b2f(0x43, 0xAA, 0x00, 0x00);  // 340
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(5, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(5, kFieldOutAmpR);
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
    std::memcpy(preset->categorySav, "Envelope Follower", 18);
    std::memcpy(preset->nameSav, "De-clipper", 11);
    presetcount++;

    // 56 De-esser
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // Module 2 delays the audio by 2205 samples. The Output Delay slider can reach 200 ms, which
    // is 8820 samples and still inside this bound.
    preset->maxDelaySamples = 524288;
    std::memcpy(preset->panel.kCommentS,
                "An envelope follower detects 's' sounds  from the highpassed speech input. The resulting signal is "
                "used to lowpass the input and attenuate sibilants.",
                150);
    // Detector chain: module 0 highpasses the input at 2000 Hz and mixes it at gain 10 into the
    // follower in module 1. The follower modulates the lowpass frequency of module 3 at depth -1.
    // Module 2 delays the unfiltered input and mixes it into module 3, so the lowpass filters
    // delayed audio while the detector hears the undelayed signal.
    preset->oscOn[0] = 1;
    preset->filterFreq[0] = b2f(0x44, 0xFA, 0x00, 0x00);  // 2000
    preset->filterQ[0] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[0] = kProcHighPass;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    // Gain 10 appears as 1000 on the Detector Gain slider, which has a range of 0 to 2000.
    preset->modAmp[0][0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->envFolFract[1] = b2f(0x3F, 0x7F, 0xF5, 0xB3);   // 0.9998428
    preset->envFolThresh[1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    // TC 4410 is 100 ms at 44.1 samples per ms, the current value of the EnvFol Time slider. The
    // fraction 0.9998428 equals 2^(-1/4410).
    preset->TC[1] = b2f(0x45, 0x89, 0xD0, 0x00);            // 4410
    preset->process[1] = kProcEnvFollow;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 3;
    preset->mod[1][0] = kModFilterFrq;
    // Depth -1 is fixed here; no slider links to modAmp[1][0].
    preset->modAmp[1][0] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 2205 samples is 50 ms, the Output Delay slider's current value, and half the follower's TC
    // of 4410.
    preset->TC[2] = b2f(0x45, 0x09, 0xD0, 0x00);  // 2205
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveStereoIn;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 3;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    preset->filterFreq[3] = b2f(0x45, 0x3B, 0x80, 0x00);  // 3000
    preset->filterQ[3] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[3] = kProcLowPass;
    preset->wave[3] = kWaveNoOsc;
    // Only module 3 reaches the channels at a nonzero gain: 2 per side, shown as 200 on Wet Mix.
    preset->chanOutAmp[3][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[3][0] = 1;
    preset->mod[3][0] = kModNoMod;
    preset->chanOutAmp[3][1] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[3][1] = 1;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    // Dry path at gain 0, raised only through the Dry Mix slider.
    preset->oscOn[7] = 1;
    preset->process[7] = kProcNotUsed;
    preset->wave[7] = kWaveStereoIn;
    preset->chanOutAmp[7][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    // The Highpass slider spans 1500 to 3000 Hz. It is linked through kFieldTC to module 0, whose
    // filterFreq holds the current 2000.
    preset->panel.sliderMin[0] = b2f(0x44, 0xBB, 0x80, 0x00);      // 1500
    preset->panel.sliderMax[0] = b2f(0x45, 0x3B, 0x80, 0x00);      // 3000
    preset->panel.sliderCurrent[0] = b2f(0x44, 0xFA, 0x00, 0x00);  // 2000
    std::memcpy(preset->panel.kDescS[0], "Highpass Freq Hz", 17);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x44, 0xFA, 0x00, 0x00);      // 2000
    preset->panel.sliderCurrent[1] = b2f(0x44, 0x7A, 0x00, 0x00);  // 1000
    std::memcpy(preset->panel.kDescS[1], "Detector Gain", 14);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    // EnvFol Time ranges from 35 to 200 ms, that is 1543.5 to 8820 samples.
    preset->panel.sliderMin[2] = b2f(0x42, 0x0C, 0x00, 0x00);      // 35
    preset->panel.sliderMax[2] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[2], "EnvFol Time ms", 15);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x42, 0x0C, 0x00, 0x00);      // 35
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x48, 0x00, 0x00);  // 50
    std::memcpy(preset->panel.kDescS[3], "Output Delay ms", 16);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    // The Lowpass slider spans 1500 to 5000 Hz. Its current 3000 equals filterFreq[3].
    preset->panel.sliderMin[4] = b2f(0x44, 0xBB, 0x80, 0x00);      // 1500
    preset->panel.sliderMax[4] = b2f(0x45, 0x9C, 0x40, 0x00);      // 5000
    preset->panel.sliderCurrent[4] = b2f(0x45, 0x3B, 0x80, 0x00);  // 3000
    std::memcpy(preset->panel.kDescS[4], "Lowpass Freq Hz", 16);
    preset->panel.marked[4][0] = LinkFromField(3, kFieldTC);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(3, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(3, kFieldOutAmpR);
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
    std::memcpy(preset->categorySav, "Envelope Follower", 18);
    std::memcpy(preset->nameSav, "De-esser", 9);
    presetcount++;

    // 57 Drums Gate Bass
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // There is no delay module, so the bound stays at 1.
    preset->maxDelaySamples = 1;
    std::memcpy(
        preset->panel.kCommentS,
        "Put bass on the left, drums on the right. Tracks the amplitude of the drums and uses it to gate the bass.",
        106);
    // Module 0 carries the drums on the right input to the right channel only, at 0.3. Slot 0 is
    // off and its gain was never written, so it stays 0.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveRightIn;
    preset->chanOutBtn[0][0] = 0;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3E, 0x99, 0x99, 0x9A);  // 0.3
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    // Module 1 takes the right input again and mixes it at gain 5 into module 2's follower. The
    // Mod Depth slider shows this boost as 500.
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveRightIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x40, 0xA0, 0x00, 0x00);  // 5
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->envFolFract[2] = b2f(0x3F, 0x7F, 0x99, 0x55);   // 0.9984334
    preset->envFolThresh[2] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    // TC 442.1025 equals the slider's 10.025 ms times 44.1, and 2^(-1/442.1025) gives the stored
    // 0.9984334. It is the shortest follower time in this file; the others start at 1323.
    preset->TC[2] = b2f(0x43, 0xDD, 0x0D, 0x1F);            // 442.1025
    preset->process[2] = kProcEnvFollow;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    // The follower amplitude-modulates module 6, the bass on the left input. Module 6 goes out on
    // the left channel only, at 0.3, so the drums' envelope sets the bass level.
    preset->dest[2][0] = 6;
    preset->mod[2][0] = kModAmplMod;
    preset->modAmp[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 1;
    preset->process[6] = kProcNoProcess;
    preset->wave[6] = kWaveLeftIn;
    preset->chanOutAmp[6][0] = b2f(0x3E, 0x99, 0x99, 0x9A);  // 0.3
    preset->chanOutBtn[6][0] = 1;
    preset->mod[6][0] = kModNoMod;
    preset->chanOutBtn[6][1] = 0;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderMax[0] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    // The EnvFol slider runs from 1 to 20 ms, which is 44.1 to 882 samples.
    preset->panel.sliderCurrent[0] = b2f(0x41, 0x20, 0x66, 0x66);  // 10.025
    std::memcpy(preset->panel.kDescS[0], "EnvFol Time ms", 15);
    preset->panel.marked[0][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x44, 0x7A, 0x00, 0x00);      // 1000
    preset->panel.sliderCurrent[1] = b2f(0x43, 0xFA, 0x00, 0x00);  // 500
    std::memcpy(preset->panel.kDescS[1], "Mod Depth", 10);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderCurrent[2] = b2f(0x41, 0xF0, 0x00, 0x01);  // 30.000002
    std::memcpy(preset->panel.kDescS[2], "Left Out Amp", 13);
    // Left Out Amp reaches chanOutAmp[6][0] through kFieldOutAmpL, and Right Out Amp below reaches
    // chanOutAmp[0][1] through kFieldOutAmpR. Slot [0] therefore feeds the left channel and slot
    // [1] the right.
    preset->panel.marked[2][0] = LinkFromField(6, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderCurrent[3] = b2f(0x41, 0xF0, 0x00, 0x01);  // 30.000002
    std::memcpy(preset->panel.kDescS[3], "Right Out Amp", 14);
    preset->panel.marked[3][0] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    // Sliders 4 to 6 keep only the ending 0.
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Envelope Follower", 18);
    std::memcpy(preset->nameSav, "Drums Gate Bass", 16);
    presetcount++;

    // 58 EnvFol -> Comb Filter
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // Module 2 is a delay, so a large bound is set. The Comb Delay slider goes only up to 10 ms,
    // 441 samples, before modulation.
    preset->maxDelaySamples = 524288;
    std::memcpy(preset->panel.kCommentS,
                "We track the amplitude envelope of the input and use it to delay-modulate  a comb filter, resulting "
                "in a non-mechanical flange sweep.",
                134);
    // The follower on the stereo input delay-modulates module 2 at depth 0.83399993. The DelayMod
    // Depth slider shows this as 83.399994.
    preset->oscOn[0] = 1;
    preset->envFolFract[0] = b2f(0x3F, 0x7F, 0xF4, 0x8F);   // 0.9998254
    preset->envFolThresh[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    // 3969.882 samples is 90.02 ms × 44.1, the EnvFol slider's current value. The fraction equals
    // 2^(-1/3969.882).
    preset->TC[0] = b2f(0x45, 0x78, 0x1E, 0x1D);            // 3969.882
    preset->process[0] = kProcEnvFollow;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 2;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x55, 0x81, 0x05);  // 0.83399993
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    // Module 1 passes the input to both channels at 0.825 and, through slot 1, mixes it into the
    // delay in module 2. Module 2's slot 0 mixes back into module 1 at 2.0832. The two modules
    // thus form a loop that recirculates the delayed signal, and the Feedback slider (208.32) sets
    // that return gain.
    preset->oscOn[1] = 1;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x53, 0x33, 0x33);  // 0.825
    preset->chanOutBtn[1][0] = 1;
    preset->dest[1][0] = 1;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x53, 0x33, 0x33);  // 0.825
    preset->chanOutBtn[1][1] = 1;
    preset->dest[1][1] = 2;
    preset->mod[1][1] = kModMix;
    preset->modAmp[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[2] = 1;
    // A delay of 92.60999 samples, which is 2.1 ms, the Comb Delay slider's current value.
    preset->TC[2] = b2f(0x42, 0xB9, 0x38, 0x51);  // 92.60999
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveStereoIn;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x53, 0x33, 0x33);  // 0.825
    preset->chanOutBtn[2][0] = 1;
    preset->dest[2][0] = 1;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x40, 0x05, 0x53, 0x26);      // 2.0832
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x53, 0x33, 0x33);  // 0.825
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    // Module 3 is the dry path at gain 0.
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
    preset->panel.sliderMin[0] = b2f(0x40, 0xA0, 0x00, 0x00);      // 5
    preset->panel.sliderMax[0] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[0] = b2f(0x42, 0xB4, 0x0A, 0x3D);  // 90.02
    std::memcpy(preset->panel.kDescS[0], "EnvFol Time ms", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[1] = b2f(0x40, 0x06, 0x66, 0x66);  // 2.1
    std::memcpy(preset->panel.kDescS[1], "Comb Delay ms", 14);
    preset->panel.marked[1][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xA6, 0xCC, 0xCC);  // 83.399994
    std::memcpy(preset->panel.kDescS[2], "DelayMod Depth", 15);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // The Feedback range goes up to 240, that is a return gain of up to 2.4.
    preset->panel.sliderMax[3] = b2f(0x43, 0x70, 0x00, 0x00);      // 240
    preset->panel.sliderCurrent[3] = b2f(0x43, 0x50, 0x51, 0xEC);  // 208.32
    std::memcpy(preset->panel.kDescS[3], "Feedback", 9);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x42, 0xF0, 0x00, 0x00);      // 120
    preset->panel.sliderCurrent[4] = b2f(0x42, 0xA5, 0x00, 0x00);  // 82.5
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    // Wet Mix drives four gains, both channels of modules 1 and 2. The direct and delayed paths
    // therefore scale together and keep the comb's shape.
    preset->panel.marked[4][2] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[4][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][3] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[4][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][4] = 0;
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
    std::memcpy(preset->categorySav, "Envelope Follower", 18);
    std::memcpy(preset->nameSav, "EnvFol -> Comb Filter", 22);
    presetcount++;

    // 59 EnvFol -> Pitch Shift
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // Module 2 delays the input. The Delay Time slider reaches at most 140 ms, which is 6174
    // samples before modulation.
    preset->maxDelaySamples = 524288;
    std::memcpy(preset->panel.kCommentS,
                "We track the amplitude envelope of the input and use it to delay modulate  the input, so the pitch "
                "changes with the amplitude.",
                127);
    // The follower's output mixes into module 1, a 3 Hz lowpass, which then delay-modulates module
    // 2 at depth 1. Routing the control through the lowpass smooths it, so the delay, and with it
    // the pitch, changes slowly.
    preset->oscOn[0] = 1;
    preset->envFolFract[0] = b2f(0x3F, 0x7F, 0xF4, 0x8E);   // 0.99982536
    preset->envFolThresh[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    // 3969.0002 samples is the slider's 90 ms × 44.1, and the fraction equals 2^(-1/3969).
    preset->TC[0] = b2f(0x45, 0x78, 0x10, 0x01);            // 3969.0002
    preset->process[0] = kProcEnvFollow;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->filterFreq[1] = b2f(0x40, 0x40, 0x00, 0x00);  // 3
    preset->filterQ[1] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[1] = kProcLowPass;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModDelayMod;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 3087 samples is 70 ms, the Delay Time slider's current value.
    preset->TC[2] = b2f(0x45, 0x40, 0xF0, 0x00);  // 3087
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveStereoIn;
    // Module 2 is the only wet output, at 1.4 per side, which Wet Mix shows as 140.
    preset->chanOutAmp[2][0] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    // Module 3 is the dry path at gain 0, raised only through Dry Mix.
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
    preset->panel.sliderMax[0] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[0] = b2f(0x42, 0xB4, 0x00, 0x00);  // 90
    std::memcpy(preset->panel.kDescS[0], "EnvFol Time ms", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    // The Lowpass Freq range is 0 to 6 Hz, and the current 3 matches filterFreq[1].
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x40, 0xC0, 0x00, 0x00);      // 6
    preset->panel.sliderCurrent[1] = b2f(0x40, 0x40, 0x00, 0x00);  // 3
    std::memcpy(preset->panel.kDescS[1], "Lowpass Freq Hz", 16);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x40, 0x00, 0x00, 0x00);      // 2
    preset->panel.sliderCurrent[2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    std::memcpy(preset->panel.kDescS[2], "Lowpass Q", 10);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldQ);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    // The depth runs from -200 to 200, so the modulation can be inverted. The current 100
    // corresponds to modAmp[1][0] = 1.
    preset->panel.sliderMin[3] = b2f(0xC3, 0x48, 0x00, 0x00);      // -200
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[3] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[3], "DelayMod Depth %", 17);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x0C, 0x00, 0x00);      // 140
    preset->panel.sliderCurrent[4] = b2f(0x42, 0x8C, 0x00, 0x00);  // 70
    std::memcpy(preset->panel.kDescS[4], "Delay Time ms.", 15);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x8C, 0x00, 0x00);      // 280
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x0C, 0x00, 0x00);  // 140
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x8C, 0x00, 0x00);      // 280
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(3, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(3, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Envelope Follower", 18);
    std::memcpy(preset->nameSav, "EnvFol -> Pitch Shift", 22);
    presetcount++;

    // 60 EnvFol -> Ring Mod
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // There is no delay module, so the bound is 1.
    preset->maxDelaySamples = 1;
    std::memcpy(preset->panel.kCommentS,
                "We track the amplitude envelope of the input and use that to control the Ring Modulation frequency, "
                "avoiding a fixed or repetitive ring mod sound.",
                147);
    preset->oscOn[0] = 1;
    preset->envFolFract[0] = b2f(0x3F, 0x7F, 0xFD, 0xF1);   // 0.9999686
    preset->envFolThresh[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    // TC 22050 is half a second at 44100, the EnvFol slider's current 500 ms. 2^(-1/22050) gives
    // 0.9999686. This is the longest follower time in this file.
    preset->TC[0] = b2f(0x46, 0xAC, 0x44, 0x00);            // 22050
    preset->process[0] = kProcEnvFollow;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    // Frequency-modulates the sine in module 1 at 0.5, shown as 50 on the Freq Mod slider.
    preset->mod[0][0] = kModFreqMod;
    preset->modAmp[0][0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // A 300 Hz sine that ring-modulates module 2, the stereo input, at depth 1. The sine itself is
    // not sent to the channels.
    preset->freq[1] = b2f(0x43, 0x96, 0x00, 0x00);       // 300
    preset->initPhase[1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[1] = kFreqUnitHz;
    preset->note[1] = kNoteA;
    preset->oct[1] = 4;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveSine;
    preset->panel.kHzRptsS[1] = kFreqUnitHz;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModRingMod;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveStereoIn;
    // The ring-modulated input goes out at 0.29999998 (Wet Mix 30). Module 4 below is the dry
    // input at 0.75 (Dry Mix 75).
    preset->chanOutAmp[2][0] = b2f(0x3E, 0x99, 0x99, 0x99);  // 0.29999998
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3E, 0x99, 0x99, 0x99);  // 0.29999998
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    preset->process[4] = kProcNoProcess;
    preset->wave[4] = kWaveStereoIn;
    preset->chanOutAmp[4][0] = b2f(0x3F, 0x40, 0x00, 0x00);  // 0.75
    preset->chanOutBtn[4][0] = 1;
    preset->mod[4][0] = kModNoMod;
    preset->chanOutAmp[4][1] = b2f(0x3F, 0x40, 0x00, 0x00);  // 0.75
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x40, 0xA0, 0x00, 0x00);      // 5
    preset->panel.sliderMax[0] = b2f(0x44, 0x7A, 0x00, 0x00);      // 1000
    preset->panel.sliderCurrent[0] = b2f(0x43, 0xFA, 0x00, 0x00);  // 500
    std::memcpy(preset->panel.kDescS[0], "EnvFol Time ms", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[1] = b2f(0x42, 0x48, 0x00, 0x00);  // 50
    std::memcpy(preset->panel.kDescS[1], "Freq Mod", 9);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x40, 0xC0, 0x00, 0x00);      // 6
    preset->panel.sliderMax[2] = b2f(0x44, 0xBB, 0x80, 0x00);      // 1500
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x96, 0x00, 0x00);  // 300
    std::memcpy(preset->panel.kDescS[2], "Carrier Freq hz", 16);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldFreq);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0xF0, 0x00, 0x00);      // 120
    preset->panel.sliderCurrent[3] = b2f(0x41, 0xF0, 0x00, 0x00);  // 30
    std::memcpy(preset->panel.kDescS[3], "Wet Mix", 8);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x42, 0xF0, 0x00, 0x00);      // 120
    preset->panel.sliderCurrent[4] = b2f(0x42, 0x96, 0x00, 0x00);  // 75
    std::memcpy(preset->panel.kDescS[4], "Dry Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Envelope Follower", 18);
    std::memcpy(preset->nameSav, "EnvFol -> Ring Mod", 19);
    presetcount++;

    // 61 EnvFol->RingMod 2
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    preset->maxDelaySamples = 1;
    // Builds on the previous preset with a stronger modulation depth, a higher sine frequency and
    // a sample-and-hold module as a second frequency control.
    std::memcpy(preset->panel.kCommentS, "A weirder Envelope Follower -> Ring Mod patch.", 47);
    preset->oscOn[0] = 1;
    preset->envFolFract[0] = b2f(0x3F, 0x7F, 0xFC, 0x73);   // 0.9999458
    preset->envFolThresh[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    // 12789.001 samples is 290 ms × 44.1, and the fraction equals 2^(-1/12789).
    preset->TC[0] = b2f(0x46, 0x47, 0xD4, 0x01);            // 12789.001
    preset->process[0] = kProcEnvFollow;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModFreqMod;
    // Frequency-modulation depth 2.32. The slider labelled AM Depth shows it as 232, through
    // kFieldModAmpA on module 0.
    preset->modAmp[0][0] = b2f(0x40, 0x14, 0x7A, 0xE1);  // 2.32
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->freq[1] = b2f(0x44, 0x8D, 0x40, 0x01);       // 1130.0001
    preset->initPhase[1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[1] = kFreqUnitHz;
    preset->note[1] = kNoteA;
    preset->oct[1] = 4;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveSine;
    preset->panel.kHzRptsS[1] = kFreqUnitHz;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModRingMod;
    preset->modAmp[1][0] = b2f(0x40, 0x14, 0x7A, 0xE1);  // 2.32
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveStereoIn;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x19, 0x99, 0x9A);  // 0.6
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x19, 0x99, 0x9A);  // 0.6
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    // Module 3 is the dry path at gain 0, tied to Dry Mix.
    preset->oscOn[3] = 1;
    preset->process[3] = kProcNotUsed;
    preset->wave[3] = kWaveStereoIn;
    preset->chanOutAmp[3][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[3][0] = 1;
    preset->mod[3][0] = kModNoMod;
    preset->chanOutAmp[3][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[3][1] = 1;
    preset->mod[3][1] = kModNoMod;
    // Module 4 runs kProcSampHold on the stereo input with TC 13362.3 samples, about 303 ms. It
    // sends its output to both channels at 0.6 and, through slot 1, also frequency-modulates the
    // sine at depth 4.87.
    preset->oscOn[4] = 1;
    preset->TC[4] = b2f(0x46, 0x50, 0xC9, 0x33);  // 13362.3
    preset->process[4] = kProcSampHold;
    preset->wave[4] = kWaveStereoIn;
    preset->chanOutAmp[4][0] = b2f(0x3F, 0x19, 0x99, 0x9A);  // 0.6
    preset->chanOutBtn[4][0] = 1;
    preset->mod[4][0] = kModNoMod;
    preset->chanOutAmp[4][1] = b2f(0x3F, 0x19, 0x99, 0x9A);  // 0.6
    preset->chanOutBtn[4][1] = 1;
    // This slot both outputs to its channel and sends to a destination. The Freq Mod Depth slider
    // reaches modAmp[4][1] through kFieldModAmpB, so that field selects slot [1] where
    // kFieldModAmpA selects slot [0].
    preset->dest[4][1] = 1;
    preset->mod[4][1] = kModFreqMod;
    preset->modAmp[4][1] = b2f(0x40, 0x9B, 0xD7, 0x0A);  // 4.87
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    preset->panel.sliderCurrent[0] = b2f(0x43, 0x68, 0x00, 0x00);  // 232
    std::memcpy(preset->panel.kDescS[0], "AM Depth", 9);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    // The range for the sine frequency is -100 to 2000 Hz. The current 1130.0001 equals freq[1].
    preset->panel.sliderMin[1] = b2f(0xC2, 0xC8, 0x00, 0x00);      // -100
    preset->panel.sliderMax[1] = b2f(0x44, 0xFA, 0x00, 0x00);      // 2000
    preset->panel.sliderCurrent[1] = b2f(0x44, 0x8D, 0x40, 0x01);  // 1130.0001
    std::memcpy(preset->panel.kDescS[1], "Sine Freq Hz", 13);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldFreq);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x68, 0x00, 0x00);  // 232
    std::memcpy(preset->panel.kDescS[2], "RingMod Depth", 14);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x44, 0x7A, 0x00, 0x00);      // 1000
    preset->panel.sliderCurrent[3] = b2f(0x43, 0xF3, 0x80, 0x00);  // 487
    std::memcpy(preset->panel.kDescS[3], "Freq Mod Depth", 15);
    preset->panel.marked[3][0] = LinkFromField(4, kFieldModAmpB);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x40, 0xA0, 0x00, 0x00);      // 5
    preset->panel.sliderMax[4] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    preset->panel.sliderCurrent[4] = b2f(0x43, 0x91, 0x00, 0x00);  // 290
    std::memcpy(preset->panel.kDescS[4], "EnvFol Time ms", 15);
    preset->panel.marked[4][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[5] = b2f(0x42, 0x70, 0x00, 0x01);  // 60.000004
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    // Wet Mix also covers module 4's two gains, so the sample-and-hold output moves together with
    // the ring-modulated output.
    preset->panel.marked[5][2] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[5][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][3] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[5][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][4] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(3, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(3, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Envelope Follower", 18);
    std::memcpy(preset->nameSav, "EnvFol->RingMod 2", 18);
    presetcount++;

    // 62 EnvRemover
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // 49152 leaves room for module 1's delay. The EnvFol Time slider, which sets that delay, tops
    // out at 100 ms, that is 4410 samples.
    preset->maxDelaySamples = 49152;
    std::memcpy(preset->panel.kCommentS,
                "The envelope is inverted, shifted, and used to AM the original signal to remove the envelope. Adjust "
                "parameters to work with your material.",
                140);
    // The follower mixes into module 4 at -1.5. Module 4 adds a DC offset of -0.5 and
    // amplitude-modulates module 2. Module 2 also receives the input delayed by module 1, so its
    // level follows the inverted and shifted envelope.
    preset->oscOn[0] = 1;
    preset->envFolFract[0] = b2f(0x3F, 0x7F, 0xEB, 0x67);   // 0.9996857
    preset->envFolThresh[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->TC[0] = b2f(0x45, 0x09, 0xD0, 0x00);            // 2205
    preset->process[0] = kProcEnvFollow;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 4;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0xBF, 0xC0, 0x00, 0x00);  // -1.5
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // The same 2205 samples as the follower's TC; slider 0 links both TCs at scaling 1.
    preset->TC[1] = b2f(0x45, 0x09, 0xD0, 0x00);  // 2205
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
    // Module 2 has no source of its own (kWaveNoOsc). It outputs only what modules 1 and 4 send
    // it, at 1.1 per side, shown as 110 on Output Volume.
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x8C, 0xCC, 0xCD);  // 1.1
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x8C, 0xCC, 0xCD);  // 1.1
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    // Modules 3, 5, 6 and 7 are switched off by oscOn = 0, yet their fields are still stored. This
    // includes module 6's saw with initial phase 3.1415927, routed into module 4.
    preset->oscOn[3] = 0;
    preset->process[3] = kProcNoProcess;
    preset->wave[3] = kWaveLeftIn;
    preset->chanOutBtn[3][0] = 0;
    preset->mod[3][0] = kModNoMod;
    preset->chanOutAmp[3][1] = b2f(0x3E, 0x80, 0x00, 0x00);  // 0.25
    preset->chanOutBtn[3][1] = 1;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 1;
    preset->DCoffset[4] = b2f(0xBF, 0x00, 0x00, 0x00);  // -0.5
    preset->process[4] = kProcDCOffset;
    preset->wave[4] = kWaveNoOsc;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 2;
    preset->mod[4][0] = kModAmplMod;
    preset->modAmp[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 0;
    preset->process[5] = kProcNoProcess;
    preset->wave[5] = kWaveStereoIn;
    preset->chanOutBtn[5][0] = 0;
    preset->mod[5][0] = kModNoMod;
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 0;
    preset->freq[6] = b2f(0x00, 0x00, 0x00, 0x00);       // 0
    preset->initPhase[6] = b2f(0x40, 0x49, 0x0F, 0xDB);  // 3.1415927
    preset->fBtn[6] = kFreqUnitHz;
    preset->note[6] = kNoteA;
    preset->oct[6] = 4;
    preset->process[6] = kProcNoProcess;
    preset->wave[6] = kWaveSaw;
    preset->panel.kHzRptsS[6] = kFreqUnitHz;
    preset->chanOutBtn[6][0] = 0;
    preset->dest[6][0] = 4;
    preset->mod[6][0] = kModMix;
    preset->modAmp[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[6][1] = 0;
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
    preset->panel.sliderMin[0] = b2f(0x40, 0xA0, 0x00, 0x00);      // 5
    preset->panel.sliderMax[0] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[0] = b2f(0x42, 0x48, 0x1E, 0xB8);  // 50.03
    std::memcpy(preset->panel.kDescS[0], "EnvFol Time ms", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = 0;
    // The range of -500 to 0 keeps the envelope's mix depth negative. The current -150 corresponds
    // to modAmp[0][0] = -1.5.
    preset->panel.sliderMin[1] = b2f(0xC3, 0xFA, 0x00, 0x00);      // -500
    preset->panel.sliderMax[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderCurrent[1] = b2f(0xC3, 0x16, 0x00, 0x00);  // -150
    std::memcpy(preset->panel.kDescS[1], "AmpMod Depth", 13);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    // The DC Offset range is -300 to 0. The current -50 matches DCoffset[4] = -0.5 at the same
    // 100-to-1 scale, reached through kFieldTC on module 4.
    preset->panel.sliderMin[2] = b2f(0xC3, 0x96, 0x00, 0x00);      // -300
    preset->panel.sliderMax[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderCurrent[2] = b2f(0xC2, 0x48, 0x00, 0x00);  // -50
    std::memcpy(preset->panel.kDescS[2], "DC Offset", 10);
    preset->panel.marked[2][0] = LinkFromField(4, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x20, 0x00, 0x00);      // 160
    preset->panel.sliderCurrent[3] = b2f(0x42, 0xDC, 0x00, 0x00);  // 110
    std::memcpy(preset->panel.kDescS[3], "Output Volume", 14);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Envelope Follower", 18);
    std::memcpy(preset->nameSav, "EnvRemover", 11);
    presetcount++;

    // 63 Lisper
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    preset->maxDelaySamples = 524288;
    // Apart from its comment and name, Lisper repeats De-esser field for field. The differences
    // are module 3's output gain (2.4 instead of 2) and the Wet Mix current value that shows it.
    std::memcpy(preset->panel.kCommentS, "Extreme de-esser.", 18);
    preset->oscOn[0] = 1;
    preset->filterFreq[0] = b2f(0x44, 0xFA, 0x00, 0x00);  // 2000
    preset->filterQ[0] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[0] = kProcHighPass;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->envFolFract[1] = b2f(0x3F, 0x7F, 0xF5, 0xB3);   // 0.9998428
    preset->envFolThresh[1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->TC[1] = b2f(0x45, 0x89, 0xD0, 0x00);            // 4410
    preset->process[1] = kProcEnvFollow;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 3;
    preset->mod[1][0] = kModFilterFrq;
    preset->modAmp[1][0] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->TC[2] = b2f(0x45, 0x09, 0xD0, 0x00);  // 2205
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveStereoIn;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 3;
    preset->mod[2][0] = kModMix;
    preset->modAmp[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    preset->filterFreq[3] = b2f(0x45, 0x3B, 0x80, 0x00);  // 3000
    preset->filterQ[3] = b2f(0x3F, 0x80, 0x00, 0x00);     // 1
    preset->process[3] = kProcLowPass;
    preset->wave[3] = kWaveNoOsc;
    // 2.4 per side, shown as 240.00002 on Wet Mix.
    preset->chanOutAmp[3][0] = b2f(0x40, 0x19, 0x99, 0x9A);  // 2.4
    preset->chanOutBtn[3][0] = 1;
    preset->mod[3][0] = kModNoMod;
    preset->chanOutAmp[3][1] = b2f(0x40, 0x19, 0x99, 0x9A);  // 2.4
    preset->chanOutBtn[3][1] = 1;
    preset->mod[3][1] = kModNoMod;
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
    preset->panel.sliderMin[0] = b2f(0x44, 0xBB, 0x80, 0x00);      // 1500
    preset->panel.sliderMax[0] = b2f(0x45, 0x3B, 0x80, 0x00);      // 3000
    preset->panel.sliderCurrent[0] = b2f(0x44, 0xFA, 0x00, 0x00);  // 2000
    std::memcpy(preset->panel.kDescS[0], "Highpass Freq Hz", 17);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x44, 0xFA, 0x00, 0x00);      // 2000
    preset->panel.sliderCurrent[1] = b2f(0x44, 0x7A, 0x00, 0x00);  // 1000
    std::memcpy(preset->panel.kDescS[1], "Detector Gain", 14);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x42, 0x0C, 0x00, 0x00);      // 35
    preset->panel.sliderMax[2] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[2], "EnvFol Time ms", 15);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x42, 0x0C, 0x00, 0x00);      // 35
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x48, 0x00, 0x00);  // 50
    std::memcpy(preset->panel.kDescS[3], "Output Delay ms", 16);
    preset->panel.marked[3][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x44, 0xBB, 0x80, 0x00);      // 1500
    preset->panel.sliderMax[4] = b2f(0x45, 0x9C, 0x40, 0x00);      // 5000
    preset->panel.sliderCurrent[4] = b2f(0x45, 0x3B, 0x80, 0x00);  // 3000
    std::memcpy(preset->panel.kDescS[4], "Lowpass Freq Hz", 16);
    preset->panel.marked[4][0] = LinkFromField(3, kFieldTC);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x70, 0x00, 0x01);  // 240.00002
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(3, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(3, kFieldOutAmpR);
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
    std::memcpy(preset->categorySav, "Envelope Follower", 18);
    std::memcpy(preset->nameSav, "Lisper", 7);
    presetcount++;

    // 64 Noise Gate
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // Module 4's delay follows slider 0 at a scaling of 1.1666666. Its top is therefore about 70
    // ms (60 × 1.1666666), roughly 3087 samples, inside this bound.
    preset->maxDelaySamples = 262144;
    std::memcpy(preset->panel.kCommentS,
                "Noise Gate boosts the EnvFol output, clips it, and modulates the source. Raise EnvFol Thresh &/or "
                "lower Clipping Gain to increase sensitivity.",
                143);
    // Control chain: the follower, with threshold about 0.05, mixes into module 1, which adds a DC
    // offset of 1 and mixes at gain 15 into module 2. Module 2 is a power-1 stage whose output
    // ring-modulates module 4. Module 4 holds the delayed input and is the only output to the
    // channels, at 0.65.
    preset->oscOn[0] = 1;
    preset->envFolFract[0] = b2f(0x3F, 0x7F, 0xDD, 0xAC);   // 0.9994762
    // The threshold 0.049999997 appears as 5 on the EnvFol Thresh slider (range 0 to 10), reached
    // through kFieldQ.
    preset->envFolThresh[0] = b2f(0x3D, 0x4C, 0xCC, 0xCC);  // 0.049999997
    preset->TC[0] = b2f(0x44, 0xA5, 0x60, 0x00);            // 1323
    preset->process[0] = kProcEnvFollow;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->DCoffset[1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->process[1] = kProcDCOffset;
    preset->wave[1] = kWaveNoOsc;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    // The Clipping Gain slider shows this 15 as 1500, within a range of 0 to 3000.
    preset->modAmp[1][0] = b2f(0x41, 0x70, 0x00, 0x00);  // 15
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->power[2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->process[2] = kProcRaiseToPwr;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutBtn[2][0] = 0;
    preset->dest[2][0] = 4;
    preset->mod[2][0] = kModRingMod;
    preset->modAmp[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][1] = 0;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    // 1543.5 samples is 35 ms, not the follower's 30 ms. Slider 0 reaches this TC with linkScaling
    // 1.1666666, so 30 × 1.1666666 = 35 ms, and 35 × 44.1 = 1543.5.
    preset->TC[4] = b2f(0x44, 0xC0, 0xF0, 0x00);  // 1543.5
    preset->process[4] = kProcDelay;
    preset->wave[4] = kWaveStereoIn;
    preset->chanOutAmp[4][0] = b2f(0x3F, 0x26, 0x66, 0x66);  // 0.65
    preset->chanOutBtn[4][0] = 1;
    preset->mod[4][0] = kModNoMod;
    preset->chanOutAmp[4][1] = b2f(0x3F, 0x26, 0x66, 0x66);  // 0.65
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[0] = b2f(0x42, 0x70, 0x00, 0x00);      // 60
    preset->panel.sliderCurrent[0] = b2f(0x41, 0xF0, 0x00, 0x00);  // 30
    std::memcpy(preset->panel.kDescS[0], "EnvFol Time ms", 15);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(4, kFieldTC);
    // This is the only scaling other than 1 in this file. It keeps the audio delay at about 7/6 of
    // the follower time at every slider position.
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x95, 0x55, 0x55);  // 1.1666666
    preset->panel.marked[0][2] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[1] = b2f(0x40, 0xA0, 0x00, 0x00);  // 5
    std::memcpy(preset->panel.kDescS[1], "EnvFol Thresh", 14);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldQ);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x45, 0x3B, 0x80, 0x00);      // 3000
    preset->panel.sliderCurrent[2] = b2f(0x44, 0xBB, 0x80, 0x00);  // 1500
    std::memcpy(preset->panel.kDescS[2], "Clipping Gain", 14);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x82, 0x00, 0x00);  // 65
    std::memcpy(preset->panel.kDescS[3], "Output Volume", 14);
    preset->panel.marked[3][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Envelope Follower", 18);
    std::memcpy(preset->nameSav, "Noise Gate", 11);
    presetcount++;

    // 65 Simple Compressor
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // The delay follows the Time const. slider, whose top of 400 ms is 17640 samples, inside this
    // bound.
    preset->maxDelaySamples = 262144;
    std::memcpy(preset->panel.kCommentS,
                "A gentle dynamic compressor. Raise to power -5 for maximum compression.  (The Limiter may compete "
                "with the Compressor...)",
                122);
    // Gain chain: the follower mixes at -1 into module 4, which adds a DC offset of 1 and mixes at
    // 0.5 into module 5. Module 5 raises that to the power -5 and amplitude-modulates module 2.
    // Module 1 delays the input by the same 4410 samples and feeds it to module 2, the only module
    // sent to the channels.
    preset->oscOn[0] = 1;
    preset->envFolFract[0] = b2f(0x3F, 0x7F, 0xF5, 0xB3);   // 0.9998428
    preset->envFolThresh[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->TC[0] = b2f(0x45, 0x89, 0xD0, 0x00);            // 4410
    preset->process[0] = kProcEnvFollow;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 4;
    preset->mod[0][0] = kModMix;
    preset->modAmp[0][0] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // Same TC as the follower. Slider 0 links both, over a range of 0.02 to 400 ms.
    preset->TC[1] = b2f(0x45, 0x89, 0xD0, 0x00);  // 4410
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    // Slot 1 also mixes into module 3, which has oscOn = 0 and no other fields written.
    preset->dest[1][1] = 3;
    preset->mod[1][1] = kModMix;
    preset->modAmp[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[2] = 1;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 1;
    preset->DCoffset[4] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->process[4] = kProcDCOffset;
    preset->wave[4] = kWaveNoOsc;
    preset->chanOutBtn[4][0] = 0;
    preset->dest[4][0] = 5;
    preset->mod[4][0] = kModMix;
    preset->modAmp[4][0] = b2f(0x3F, 0x00, 0x00, 0x00);  // 0.5
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    // Power -5 is both the slider's current value and its minimum. The slider reaches only up to
    // -1, so every setting keeps the exponent negative.
    preset->power[5] = b2f(0xC0, 0xA0, 0x00, 0x00);  // -5
    preset->process[5] = kProcRaiseToPwr;
    preset->wave[5] = kWaveNoOsc;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 2;
    preset->mod[5][0] = kModAmplMod;
    preset->modAmp[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x3C, 0xA3, 0xD7, 0x0A);      // 0.02
    preset->panel.sliderMax[0] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[0] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    // The label's text is 15 characters, copied with 16 bytes including the terminator.
    std::memcpy(preset->panel.kDescS[0], "Time const. ms.", 16);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = 0;
    preset->panel.sliderMin[1] = b2f(0xC0, 0xA0, 0x00, 0x00);      // -5
    preset->panel.sliderMax[1] = b2f(0xBF, 0x80, 0x00, 0x00);      // -1
    preset->panel.sliderCurrent[1] = b2f(0xC0, 0xA0, 0x00, 0x00);  // -5
    std::memcpy(preset->panel.kDescS[1], "Raise to power", 15);
    preset->panel.marked[1][0] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[2], "Output Volume", 14);
    preset->panel.marked[2][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Envelope Follower", 18);
    std::memcpy(preset->nameSav, "Simple Compressor", 18);
    presetcount++;

    // 66 Subliminablizer
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // There is no delay module, so the bound is 1.
    preset->maxDelaySamples = 1;
    std::memcpy(preset->panel.kCommentS,
                "Put spoken voice on the left, music on the right. Tracks the music's level & drops the level of the "
                "voice whenever the music gets soft.",
                136);
    // Module 0 sends the music on the right input to both channels at 1.3. Module 1 follows the
    // same right input and amplitude-modulates module 2, the voice on the left input. Module 2
    // goes to both channels at 0.19999999, so the voice level rises and falls with the music's
    // envelope.
    preset->oscOn[0] = 1;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveRightIn;
    preset->chanOutAmp[0][0] = b2f(0x3F, 0xA6, 0x66, 0x66);  // 1.3
    preset->chanOutBtn[0][0] = 1;
    preset->mod[0][0] = kModNoMod;
    preset->chanOutAmp[0][1] = b2f(0x3F, 0xA6, 0x66, 0x66);  // 1.3
    preset->chanOutBtn[0][1] = 1;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->envFolFract[1] = b2f(0x3F, 0x7F, 0xEB, 0x67);   // 0.9996857
    preset->envFolThresh[1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    // 2205 samples is the slider's 50 ms × 44.1, and the fraction equals 2^(-1/2205).
    preset->TC[1] = b2f(0x45, 0x09, 0xD0, 0x00);            // 2205
    preset->process[1] = kProcEnvFollow;
    preset->wave[1] = kWaveRightIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModAmplMod;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveLeftIn;
    preset->chanOutAmp[2][0] = b2f(0x3E, 0x4C, 0xCC, 0xCC);  // 0.19999999
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3E, 0x4C, 0xCC, 0xCC);  // 0.19999999
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    // The Voice Level range is 0 to 30, which gives module 2 gains of up to 0.3 on each side.
    preset->panel.sliderMax[0] = b2f(0x41, 0xF0, 0x00, 0x00);      // 30
    preset->panel.sliderCurrent[0] = b2f(0x41, 0xA0, 0x00, 0x00);  // 20
    std::memcpy(preset->panel.kDescS[0], "Voice Level", 12);
    preset->panel.marked[0][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][2] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    // Music Level's current 130 corresponds to the 1.3 on both of module 0's channel gains.
    preset->panel.sliderCurrent[1] = b2f(0x43, 0x02, 0x00, 0x00);  // 130
    std::memcpy(preset->panel.kDescS[1], "Music Level", 12);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldOutAmpL);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = LinkFromField(0, kFieldOutAmpR);
    preset->panel.linkScaling[1][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][2] = 0;
    preset->panel.sliderMin[2] = b2f(0x40, 0xA0, 0x00, 0x00);      // 5
    preset->panel.sliderMax[2] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[2] = b2f(0x42, 0x48, 0x00, 0x00);  // 50
    std::memcpy(preset->panel.kDescS[2], "EnvFol Time ms", 15);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.marked[3][0] = 0;
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Envelope Follower", 18);
    std::memcpy(preset->nameSav, "Subliminablizer", 16);
    presetcount++;

    // presetcount is now 13 greater than on entry, one increment per block above.
    return presetcount;
}

}  // namespace vyk
