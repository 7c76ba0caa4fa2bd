// The Vibrato category: delay lines swept by oscillators, envelope
// followers and filtered noise, and a band-pass swept instead of the pitch.
//
// Straight-line form: one store per field into a zeroed table (fields not
// written stay 0), every float given by its four bytes through b2f.
#include <cstring>

#include "presets/Banks.h"

namespace vyk {

// Fills seven consecutive preset records of the Vibrato category, starting at
// programs[presetcount], and returns presetcount + 7, so the caller must supply at least that many
// records past the starting index. Each block points preset at the next record, writes the header,
// then routes up to eight oscillator slots: a process and wave per slot, modulation rows that use
// dest to point at another slot, and output rows with a gain per channel. It then sets up to seven
// panel sliders whose marked entries link the slider to slot fields through a scale factor, and
// finishes with category, name and the count increment. The blocks share only preset and
// presetcount, so their order decides just which index each preset lands on. Slider current values
// mirror the fields they drive, often as percentages: a Wet Mix of 140 sits beside chanOutAmp 1.4.
int32_t LoadVibratoPresets(ourSettingsRecord* programs, int32_t presetcount) {
    ourSettingsRecord* preset;

    // 345 EnvFol -> Vibrato
    preset = &(programs[presetcount]);
    // Every block opens with the same four header stores; rate 44100 is the value the sample
    // counts in TC line up with, since 44100 / 1000 gives 44.1 per millisecond and the delay TCs
    // below are whole or near-whole multiples of it.
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    // Each memcpy count in this function is meant to cover the text plus its terminating zero, as
    // in "Vibrato" with 7 characters and a count of 8; when a string is edited its count has to
    // change with it, or the terminator is lost or the copy runs past the literal.
    std::memcpy(preset->panel.kCommentS,
                "We let the amplitude envelope of the original sound modulate both the amplitude and frequency of the "
                "vibrato LFO, for an effect that breathes.",
                143);
    // Slot 0 is an envelope follower reading the stereo input; both of its modulation rows have
    // chanOutBtn 0 and point dest at slot 1, the sine LFO, so the input's loudness drives that LFO
    // rather than reaching the output directly.
    preset->oscOn[0] = 1;
    // envFolFract matches 2^(-1/TC) to float precision: with TC 3087, 1 - ln2/3087 is about
    // 0.999775. The second follower in the next preset keeps the same relation with TC 1102.5, so
    // editing TC alone breaks the pairing unless envFolFract is recomputed the same way.
    preset->envFolFract[0] = b2f(0x3F, 0x7F, 0xF1, 0x49);   // 0.99977547
    preset->envFolThresh[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    // 3087 is 70 × 44.1; no panel slider links this TC, so the follower's time can only be changed
    // here.
    preset->TC[0] = b2f(0x45, 0x40, 0xF0, 0x00);            // 3087
    preset->process[0] = kProcEnvFollow;
    preset->wave[0] = kWaveStereoIn;
    preset->chanOutBtn[0][0] = 0;
    // Row 0 sends kModFreqMod at 0.25 to slot 1 and row 1 sends kModAmplMod at 1 to the same slot,
    // so one follower output moves both the rate and the level of the LFO.
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModFreqMod;
    preset->modAmp[0][0] = b2f(0x3E, 0x80, 0x00, 0x00);  // 0.25
    preset->chanOutBtn[0][1] = 0;
    preset->dest[0][1] = 1;
    preset->mod[0][1] = kModAmplMod;
    preset->modAmp[0][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->oscOn[1] = 1;
    // The bytes give 6.0000005, not a typed 6. Slider 0 below stores the same four bytes as its
    // current value, so the panel and the field agree bit for bit when the preset loads.
    preset->freq[1] = b2f(0x40, 0xC0, 0x00, 0x01);       // 6.0000005
    preset->initPhase[1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[1] = kFreqUnitHz;
    // note and oct are written on every LFO slot in this file even though fBtn and kHzRptsS select
    // Hz, so freq is the field the rate slider links to.
    preset->note[1] = kNoteA;
    preset->oct[1] = 4;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveSine;
    preset->panel.kHzRptsS[1] = kFreqUnitHz;
    preset->chanOutBtn[1][0] = 0;
    // The LFO's one active row points at slot 2, the delay line, with kModDelayMod at 0.45; that
    // value is the one slider 3 shows as 45 through its ModAmpA link on slot 1.
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModDelayMod;
    preset->modAmp[1][0] = b2f(0x3E, 0xE6, 0x66, 0x66);  // 0.45
    preset->chanOutBtn[1][1] = 0;
    // The second modulation row of the LFO is written as kModNoMod, so only row 0 carries a
    // routing.
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 1;
    // 176.40001 is 4 × 44.1, the same 4 that slider 4 shows as its current delay in milliseconds.
    preset->TC[2] = b2f(0x43, 0x30, 0x66, 0x67);  // 176.40001
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveStereoIn;
    // Slot 2 is the wet path: both channel rows have chanOutBtn 1 with gain 1.4 on each side, the
    // value Wet Mix shows as 140 through its two links.
    preset->chanOutAmp[2][0] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    // Slots 3 to 6 are switched off, leaving the chain follower → LFO → delay plus the dry slot 7.
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    // Slot 7 passes the stereo input with kProcNotUsed and gain 0 on both channels, so the preset
    // loads fully wet; the Dry Mix slider is the only control that raises this path.
    preset->oscOn[7] = 1;
    preset->process[7] = kProcNotUsed;
    preset->wave[7] = kWaveStereoIn;
    preset->chanOutAmp[7][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    // Slider 0 spans 0.5 to 20 and links slot 1's kFieldFreq with scale 1, so moving it sets the
    // LFO rate in Hz directly.
    preset->panel.sliderMin[0] = b2f(0x3F, 0x00, 0x00, 0x00);      // 0.5
    preset->panel.sliderMax[0] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderCurrent[0] = b2f(0x40, 0xC0, 0x00, 0x01);  // 6.0000005
    std::memcpy(preset->panel.kDescS[0], "LFO Freq hz", 12);
    // marked holds LinkFromField(slot, field) entries and each row's list ends with a 0 entry, as
    // marked[0][1] does here; sliders with two targets put the 0 in column 2.
    preset->panel.marked[0][0] = LinkFromField(1, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    // The current value 25 equals 100 times modAmp[0][0], the 0.25 written on the follower's row
    // 0, which this slider reaches through ModAmpA on slot 0.
    preset->panel.sliderCurrent[1] = b2f(0x41, 0xC8, 0x00, 0x00);  // 25
    std::memcpy(preset->panel.kDescS[1], "LFO AM Depth", 13);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    // 100 here matches modAmp[0][1], the follower's row 1, set to 1; range 0 to 200 lets that row
    // go up to twice its loaded strength on the same percent scale.
    preset->panel.sliderCurrent[2] = b2f(0x42, 0xC8, 0x00, 0x00);  // 100
    std::memcpy(preset->panel.kDescS[2], "LFO FM Depth", 13);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldModAmpB);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0xB4, 0x00, 0x00);      // 90
    // 45 matches the LFO's 0.45 delay modulation; the 90 ceiling allows up to 0.9.
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x34, 0x00, 0x00);  // 45
    std::memcpy(preset->panel.kDescS[3], "Vibrato Depth", 14);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x41, 0x00, 0x00, 0x00);      // 8
    // The slider reads 4 with linkScaling 1 while TC holds 176.4, so the scale factor alone does
    // not account for the millisecond-to-sample step; a new delay link should follow the same
    // pattern rather than store milliseconds into TC.
    preset->panel.sliderCurrent[4] = b2f(0x40, 0x80, 0x00, 0x00);  // 4
    std::memcpy(preset->panel.kDescS[4], "Delay Time ms", 14);
    preset->panel.marked[4][0] = LinkFromField(2, kFieldTC);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    // Wet Mix drives both chanOutAmp entries of slot 2 through two links with scale 1, keeping
    // left and right equal; its current 140 matches their 1.4.
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x0C, 0x00, 0x00);  // 140
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    // Dry Mix starts at 0 to agree with the 0 gains on slot 7, so the panel does not show a dry
    // level the audio lacks.
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Dry Mix", 8);
    preset->panel.marked[6][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    // Category and name are copied with their terminators; every preset in this function uses the
    // category text "Vibrato".
    std::memcpy(preset->categorySav, "Vibrato", 8);
    std::memcpy(preset->nameSav, "EnvFol -> Vibrato", 18);
    // The increment after each block is what moves the next block to a fresh record; dropping one
    // would make the following preset overwrite this one.
    presetcount++;

    // 346 EnvFol -> Vibrato & Tremolo
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "The signal's amplitude envelope controls the rate of an LFO which in turn controls both the tremolo "
                "and vibrato, which slow as the signal fades.",
                145);
    // Slot 0 is switched off here, and the envelope follower moves to slot 3, feeding slot 6
    // instead of the LFO directly.
    preset->oscOn[0] = 0;
    preset->oscOn[1] = 1;
    // The LFO runs at 2.4999998 Hz, matching the current value of slider 1, which spans 0 to 6 Hz.
    preset->freq[1] = b2f(0x40, 0x1F, 0xFF, 0xFF);       // 2.4999998
    preset->initPhase[1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[1] = kFreqUnitHz;
    preset->note[1] = kNoteA;
    preset->oct[1] = 4;
    preset->process[1] = kProcNoProcess;
    preset->wave[1] = kWaveSine;
    preset->panel.kHzRptsS[1] = kFreqUnitHz;
    preset->chanOutBtn[1][0] = 0;
    // Both rows of LFO 1 point at slot 2: row 0 applies kModAmplMod at 0.25 (tremolo, Tremolo
    // Depth 25 through ModAmpA) and row 1 applies kModDelayMod at 0.625 (vibrato, Vibrato Depth
    // 62.5 through ModAmpB), so one LFO drives both effects in step.
    preset->dest[1][0] = 2;
    preset->mod[1][0] = kModAmplMod;
    preset->modAmp[1][0] = b2f(0x3E, 0x7F, 0xFF, 0xFE);  // 0.24999997
    preset->chanOutBtn[1][1] = 0;
    preset->dest[1][1] = 2;
    preset->mod[1][1] = kModDelayMod;
    preset->modAmp[1][1] = b2f(0x3F, 0x20, 0x00, 0x00);  // 0.625
    preset->oscOn[2] = 1;
    // 35.280003 is 0.8 × 44.1; no slider links this TC, so the delay time is fixed by this store.
    preset->TC[2] = b2f(0x42, 0x0D, 0x1E, 0xB9);  // 35.280003
    preset->process[2] = kProcDelay;
    preset->wave[2] = kWaveStereoIn;
    // Wet gain 2.2 per channel corresponds to the Wet Mix current of 220 on a 0 to 500 range.
    preset->chanOutAmp[2][0] = b2f(0x40, 0x0C, 0xCC, 0xCD);  // 2.2
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x40, 0x0C, 0xCC, 0xCD);  // 2.2
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    // With TC 1102.5, which is 25 × 44.1, envFolFract 0.99937147 keeps the 2^(-1/TC) relation
    // noted in the first preset; slider 0 shows this TC as 25 ms.
    preset->envFolFract[3] = b2f(0x3F, 0x7F, 0xD6, 0xCF);   // 0.99937147
    preset->envFolThresh[3] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->TC[3] = b2f(0x44, 0x89, 0xCF, 0xFF);            // 1102.4999
    preset->process[3] = kProcEnvFollow;
    preset->wave[3] = kWaveStereoIn;
    preset->chanOutBtn[3][0] = 0;
    preset->dest[3][0] = 6;
    // kModMix at 1 sends the follower's output into slot 6 rather than modulating a parameter of
    // another slot.
    preset->mod[3][0] = kModMix;
    preset->modAmp[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[3][1] = 0;
    preset->mod[3][1] = kModNoMod;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 1;
    // Slot 6 has no wave and a constant DCoffset of 1, with the follower mixed in; its row sends
    // kModFreqMod at 2 into slot 1, so the LFO's frequency modulation comes from this constant
    // plus the envelope, and falls back toward the constant's share as the input fades.
    preset->DCoffset[6] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->process[6] = kProcDCOffset;
    preset->wave[6] = kWaveNoOsc;
    preset->chanOutBtn[6][0] = 0;
    preset->dest[6][0] = 1;
    preset->mod[6][0] = kModFreqMod;
    // modAmp 2 is what slider 2, "LFO Freq Mod Depth", shows as 200 through ModAmpA on slot 6.
    preset->modAmp[6][0] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    preset->chanOutBtn[6][1] = 0;
    preset->mod[6][1] = kModNoMod;
    // Slot 7 is the same zero-gain dry path as in the previous preset, controlled only by Dry Mix.
    preset->oscOn[7] = 1;
    preset->process[7] = kProcNotUsed;
    preset->wave[7] = kWaveStereoIn;
    preset->chanOutAmp[7][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    // Slider 0 limits the follower time to 15 to 50 ms, which at 44.1 per ms keeps TC between
    // 661.5 and 2205.
    preset->panel.sliderMin[0] = b2f(0x41, 0x70, 0x00, 0x00);      // 15
    preset->panel.sliderMax[0] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    // The current 24.999996 comes from its own bytes and differs slightly from 25; TC holds
    // 1102.4999, consistent with that value times 44.1.
    preset->panel.sliderCurrent[0] = b2f(0x41, 0xC7, 0xFF, 0xFE);  // 24.999996
    std::memcpy(preset->panel.kDescS[0], "EnvFol Time ms", 15);
    preset->panel.marked[0][0] = LinkFromField(3, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x40, 0xC0, 0x00, 0x00);      // 6
    preset->panel.sliderCurrent[1] = b2f(0x40, 0x1F, 0xFF, 0xFF);  // 2.4999998
    std::memcpy(preset->panel.kDescS[1], "LFO Freq Hz", 12);
    preset->panel.marked[1][0] = LinkFromField(1, kFieldFreq);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[2] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[2], "LFO Freq Mod Depth", 19);
    preset->panel.marked[2][0] = LinkFromField(6, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderCurrent[3] = b2f(0x41, 0xC7, 0xFF, 0xFF);  // 24.999998
    std::memcpy(preset->panel.kDescS[3], "Tremolo Depth", 14);
    // ModAmpA and ModAmpB on slot 1 split the two LFO rows onto two sliders, so tremolo and
    // vibrato depth can be set apart while sharing one rate.
    preset->panel.marked[3][0] = LinkFromField(1, kFieldModAmpA);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[4] = b2f(0x42, 0x7A, 0x00, 0x00);  // 62.5
    std::memcpy(preset->panel.kDescS[4], "Vibrato Depth", 14);
    preset->panel.marked[4][0] = LinkFromField(1, kFieldModAmpB);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0xFA, 0x00, 0x00);      // 500
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x5C, 0x00, 0x00);  // 220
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
    preset->panel.marked[6][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Vibrato", 8);
    // Name length 27 plus the terminator gives the count 28.
    std::memcpy(preset->nameSav, "EnvFol -> Vibrato & Tremolo", 28);
    presetcount++;

    // 347 Filter Vibrato
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "Vibrato-like effect that varies the filter frequency  instead of the signal's pitch.", 85);
    // A 6 Hz sine in slot 0 sends kModFilterFrq at 0.4 to slot 1, moving the band-pass centre
    // instead of a delay, so no delay slot exists in this preset.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x40, 0xC0, 0x00, 0x00);       // 6
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = kNoteA;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModFilterFrq;
    preset->modAmp[0][0] = b2f(0x3E, 0xCC, 0xCC, 0xCC);  // 0.39999998
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // Slot 1 band-passes the stereo input at 800 Hz with Q 2 and outputs 0.65 per channel,
    // matching Wet Mix 65.
    preset->filterFreq[1] = b2f(0x44, 0x48, 0x00, 0x00);  // 800
    preset->filterQ[1] = b2f(0x40, 0x00, 0x00, 0x00);     // 2
    preset->process[1] = kProcBandPass;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x26, 0x66, 0x66);  // 0.65
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x26, 0x66, 0x66);  // 0.65
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    // Slot 2 passes the unprocessed input at the same 0.65 gain, forming the dry path that slider
    // 5 controls; with both at 65 the filtered and plain signals start equal.
    preset->oscOn[2] = 1;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveStereoIn;
    preset->chanOutAmp[2][0] = b2f(0x3F, 0x26, 0x66, 0x66);  // 0.65
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3F, 0x26, 0x66, 0x66);  // 0.65
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    // Slot 7 is off here, unlike the delay presets, because the dry path already lives in slot 2.
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x3F, 0x00, 0x00, 0x00);      // 0.5
    preset->panel.sliderMax[0] = b2f(0x41, 0x40, 0x00, 0x00);      // 12
    preset->panel.sliderCurrent[0] = b2f(0x40, 0xC0, 0x00, 0x00);  // 6
    std::memcpy(preset->panel.kDescS[0], "Vibrato Rate Hz", 16);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    // Depth 40 matches modAmp[0][0] at 0.4 through ModAmpA on slot 0.
    preset->panel.sliderCurrent[1] = b2f(0x42, 0x20, 0x00, 0x00);  // 40
    std::memcpy(preset->panel.kDescS[1], "Vibrato Depth", 14);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    // The band-pass slider spans 40 to 2000 Hz with current 800, the same value as filterFreq[1].
    preset->panel.sliderMin[2] = b2f(0x42, 0x20, 0x00, 0x00);      // 40
    preset->panel.sliderMax[2] = b2f(0x44, 0xFA, 0x00, 0x00);      // 2000
    preset->panel.sliderCurrent[2] = b2f(0x44, 0x48, 0x00, 0x00);  // 800
    std::memcpy(preset->panel.kDescS[2], "Bandpass Frq Hz", 16);
    // This link targets kFieldTC on slot 1, whose filterFreq carries the slider's 800 unchanged,
    // without the 44.1 factor the delay links show; the Random Vibrato presets use kFieldTC for
    // their low-pass frequency the same way.
    preset->panel.marked[2][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderMax[3] = b2f(0x40, 0x80, 0x00, 0x00);      // 4
    preset->panel.sliderCurrent[3] = b2f(0x40, 0x00, 0x00, 0x00);  // 2
    std::memcpy(preset->panel.kDescS[3], "Bandpass Q", 11);
    // kFieldQ reaches the Q of slot 1; the 1 to 4 range brackets the stored filterQ of 2.
    preset->panel.marked[3][0] = LinkFromField(1, kFieldQ);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderCurrent[4] = b2f(0x42, 0x82, 0x00, 0x00);  // 65
    std::memcpy(preset->panel.kDescS[4], "Wet Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x16, 0x00, 0x00);      // 150
    preset->panel.sliderCurrent[5] = b2f(0x42, 0x82, 0x00, 0x00);  // 65
    std::memcpy(preset->panel.kDescS[5], "Dry Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = 0;
    std::memcpy(preset->categorySav, "Vibrato", 8);
    std::memcpy(preset->nameSav, "Filter Vibrato", 15);
    presetcount++;

    // 348 Random Vibrato
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "Lowpass-filtered noise modulates the delay time, generating a random vibrato. Lowpass Freq controls "
                "vibrato rate; Q controls coherence.",
                136);
    // Slot 0 is noise through a low-pass at 2.9999998 Hz with Q 5, giving a slowly wandering
    // control signal; its two rows send kModDelayMod into slots 1 and 5, the two modulated delays.
    preset->oscOn[0] = 1;
    preset->filterFreq[0] = b2f(0x40, 0x3F, 0xFF, 0xFF);  // 2.9999998
    preset->filterQ[0] = b2f(0x40, 0xA0, 0x00, 0x00);     // 5
    preset->process[0] = kProcLowPass;
    preset->wave[0] = kWaveNoise;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3E, 0x4C, 0xCC, 0xCC);  // 0.19999999
    preset->chanOutBtn[0][1] = 0;
    preset->dest[0][1] = 5;
    preset->mod[0][1] = kModDelayMod;
    // The first byte 0xBE instead of 0x3E only sets the sign bit, giving -0.19999999, so delay 5
    // moves opposite to delay 1 by the same amount.
    preset->modAmp[0][1] = b2f(0xBE, 0x4C, 0xCC, 0xCC);  // -0.19999999
    preset->oscOn[1] = 1;
    // 8820 is 200 × 44.1, the Delay Time slider's current 200 ms; slots 1, 4 and 5 all store the
    // same value.
    preset->TC[1] = b2f(0x46, 0x09, 0xD0, 0x00);  // 8820
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutBtn[1][0] = 0;
    preset->dest[1][0] = 2;
    // Delay 1 reaches the output only through kModMix into slot 2, so its level is whatever slot
    // 2's gain and its amplitude modulation allow.
    preset->mod[1][0] = kModMix;
    preset->modAmp[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[1][1] = 0;
    preset->mod[1][1] = kModNoMod;
    // Slot 2 has no oscillator and no process; it acts as the summing point for delay 1, with gain
    // 2.1 per channel matching Wet Mix 210.
    preset->oscOn[2] = 1;
    preset->process[2] = kProcNoProcess;
    preset->wave[2] = kWaveNoOsc;
    preset->chanOutAmp[2][0] = b2f(0x40, 0x06, 0x66, 0x66);  // 2.1
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x40, 0x06, 0x66, 0x66);  // 2.1
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    // A 3 Hz sine at phase 1.5707964 (π/2) amplitude-modulates slot 2, fading the first delayed
    // path in and out.
    preset->oscOn[3] = 1;
    preset->freq[3] = b2f(0x40, 0x40, 0x00, 0x01);       // 3.0000002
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
    // Slot 4 is a third 8820-sample delay that no modulation row points at, giving an unmodulated
    // delayed copy; its gains start at 0 and only Delayed Dry Mix raises them.
    preset->oscOn[4] = 1;
    preset->TC[4] = b2f(0x46, 0x09, 0xD0, 0x00);  // 8820
    preset->process[4] = kProcDelay;
    preset->wave[4] = kWaveStereoIn;
    preset->chanOutAmp[4][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[4][0] = 1;
    preset->mod[4][0] = kModNoMod;
    preset->chanOutAmp[4][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    // Delay 5 mixes into slot 6, the second summing point, mirroring the delay 1 → slot 2 pair.
    preset->oscOn[5] = 1;
    preset->TC[5] = b2f(0x46, 0x09, 0xD0, 0x00);  // 8820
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
    preset->chanOutAmp[6][0] = b2f(0x40, 0x06, 0x66, 0x66);  // 2.1
    preset->chanOutBtn[6][0] = 1;
    preset->mod[6][0] = kModNoMod;
    preset->chanOutAmp[6][1] = b2f(0x40, 0x06, 0x66, 0x66);  // 2.1
    preset->chanOutBtn[6][1] = 1;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 1;
    preset->freq[7] = b2f(0x40, 0x40, 0x00, 0x01);       // 3.0000002
    // Slot 7 runs at the same 3 Hz with phase 4.712389 (3π/2), half a cycle after slot 3, so while
    // slot 2's gain rises slot 6's falls, cross-fading the two delayed paths.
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
    preset->panel.sliderCurrent[0] = b2f(0x40, 0x3F, 0xFF, 0xFF);  // 2.9999998
    std::memcpy(preset->panel.kDescS[0], "Lowpass Freq Hz", 16);
    // Slider 0 reaches the low-pass frequency of slot 0 through kFieldTC, with range 0 to 10 Hz
    // and current equal to filterFreq[0].
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderCurrent[1] = b2f(0x40, 0xA0, 0x00, 0x00);  // 5
    std::memcpy(preset->panel.kDescS[1], "Lowpass Q", 10);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldQ);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[2] = b2f(0x41, 0xA0, 0x00, 0x00);  // 20
    std::memcpy(preset->panel.kDescS[2], "Vibrato Depth", 14);
    // One Vibrato Depth slider drives both noise rows: scale 1 on ModAmpA and -1 on ModAmpB. At
    // the current 20 this gives 0.2 and -0.2, so the two delays keep opposite signs at any
    // setting.
    preset->panel.marked[2][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(0, kFieldModAmpB);
    preset->panel.linkScaling[2][1] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[3] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[3], "Delay Time ms", 14);
    // Delay time links only slots 1 and 5; slot 4 is not linked, so moving this slider leaves the
    // delayed dry copy at 8820 samples.
    preset->panel.marked[3][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x41, 0x00, 0x00, 0x00);      // 8
    preset->panel.sliderCurrent[4] = b2f(0x40, 0x40, 0x00, 0x01);  // 3.0000002
    std::memcpy(preset->panel.kDescS[4], "Crossfade Rate Hz", 18);
    // Both crossfade sines are linked with scale 1, so changing the rate keeps them at equal
    // frequency and preserves their half-cycle phase offset.
    preset->panel.marked[4][0] = LinkFromField(3, kFieldFreq);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(7, kFieldFreq);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x52, 0x00, 0x00);  // 210
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    // Wet Mix has four links, left and right of both summing slots 2 and 6, and ends its list with
    // the 0 in column 4.
    preset->panel.marked[5][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[5][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][2] = LinkFromField(6, kFieldOutAmpL);
    preset->panel.linkScaling[5][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][3] = LinkFromField(6, kFieldOutAmpR);
    preset->panel.linkScaling[5][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][4] = 0;
    preset->panel.sliderMin[6] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[6] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[6] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[6], "Delayed Dry Mix", 16);
    preset->panel.marked[6][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Vibrato", 8);
    std::memcpy(preset->nameSav, "Random Vibrato", 15);
    presetcount++;

    // 349 Random Vibrato 2
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS,
                "Lowpass-filtered noise modulates the delay time, generating a random vibrato. Lowpass Freq controls "
                "vibrato rate; Q controls coherence.",
                136);
    // The routing repeats the previous preset; this block differs in a low-pass at 5 Hz with Q 10,
    // both noise rows at +0.1, a Q slider starting at 1, a Wet Mix ceiling of 450 and the last
    // slider titled Dry Mix.
    preset->oscOn[0] = 1;
    preset->filterFreq[0] = b2f(0x40, 0xA0, 0x00, 0x00);  // 5
    preset->filterQ[0] = b2f(0x41, 0x20, 0x00, 0x00);     // 10
    preset->process[0] = kProcLowPass;
    preset->wave[0] = kWaveNoise;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3D, 0xCC, 0xCC, 0xCC);  // 0.099999994
    preset->chanOutBtn[0][1] = 0;
    preset->dest[0][1] = 5;
    preset->mod[0][1] = kModDelayMod;
    // Here both rows carry the same +0.099999994, so the two delays move together instead of in
    // opposition.
    preset->modAmp[0][1] = b2f(0x3D, 0xCC, 0xCC, 0xCC);  // 0.099999994
    preset->oscOn[1] = 1;
    preset->TC[1] = b2f(0x46, 0x09, 0xD0, 0x00);  // 8820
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
    preset->chanOutAmp[2][0] = b2f(0x40, 0x06, 0x66, 0x66);  // 2.1
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x40, 0x06, 0x66, 0x66);  // 2.1
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    preset->oscOn[3] = 1;
    preset->freq[3] = b2f(0x40, 0x40, 0x00, 0x01);       // 3.0000002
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
    preset->TC[4] = b2f(0x46, 0x09, 0xD0, 0x00);  // 8820
    preset->process[4] = kProcDelay;
    preset->wave[4] = kWaveStereoIn;
    preset->chanOutAmp[4][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[4][0] = 1;
    preset->mod[4][0] = kModNoMod;
    preset->chanOutAmp[4][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[4][1] = 1;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->TC[5] = b2f(0x46, 0x09, 0xD0, 0x00);  // 8820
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
    preset->chanOutAmp[6][0] = b2f(0x40, 0x06, 0x66, 0x66);  // 2.1
    preset->chanOutBtn[6][0] = 1;
    preset->mod[6][0] = kModNoMod;
    preset->chanOutAmp[6][1] = b2f(0x40, 0x06, 0x66, 0x66);  // 2.1
    preset->chanOutBtn[6][1] = 1;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 1;
    preset->freq[7] = b2f(0x40, 0x40, 0x00, 0x01);       // 3.0000002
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
    preset->panel.sliderCurrent[0] = b2f(0x40, 0xA0, 0x00, 0x00);  // 5
    std::memcpy(preset->panel.kDescS[0], "Lowpass Freq Hz", 16);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldTC);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderMax[1] = b2f(0x42, 0x48, 0x00, 0x00);      // 50
    preset->panel.sliderCurrent[1] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    std::memcpy(preset->panel.kDescS[1], "Lowpass Q", 10);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldQ);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[2] = b2f(0x41, 0x20, 0x00, 0x00);  // 10
    std::memcpy(preset->panel.kDescS[2], "Vibrato Depth", 14);
    preset->panel.marked[2][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    // Scale +1 on ModAmpB matches the equal signs above: depth 10 sets both rows to 0.1, where the
    // previous preset's -1 produced opposite values.
    preset->panel.marked[2][1] = LinkFromField(0, kFieldModAmpB);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0xC8, 0x00, 0x00);      // 400
    preset->panel.sliderCurrent[3] = b2f(0x43, 0x48, 0x00, 0x00);  // 200
    std::memcpy(preset->panel.kDescS[3], "Delay Time ms", 14);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x41, 0x00, 0x00, 0x00);      // 8
    preset->panel.sliderCurrent[4] = b2f(0x40, 0x40, 0x00, 0x01);  // 3.0000002
    std::memcpy(preset->panel.kDescS[4], "Crossfade Rate Hz", 18);
    preset->panel.marked[4][0] = LinkFromField(3, kFieldFreq);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(7, kFieldFreq);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    preset->panel.sliderMin[5] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[5] = b2f(0x43, 0xE1, 0x00, 0x00);      // 450
    preset->panel.sliderCurrent[5] = b2f(0x43, 0x52, 0x00, 0x00);  // 210
    std::memcpy(preset->panel.kDescS[5], "Wet Mix", 8);
    preset->panel.marked[5][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[5][1] = LinkFromField(2, kFieldOutAmpR);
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
    // As before, this slider drives slot 4, the unmodulated 8820-sample delay, not the live input.
    preset->panel.marked[6][0] = LinkFromField(4, kFieldOutAmpL);
    preset->panel.linkScaling[6][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][1] = LinkFromField(4, kFieldOutAmpR);
    preset->panel.linkScaling[6][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[6][2] = 0;
    std::memcpy(preset->categorySav, "Vibrato", 8);
    std::memcpy(preset->nameSav, "Random Vibrato 2", 17);
    presetcount++;

    // 350 SharpFlat Vibrato
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS, "Cross-fades between upward and downward pitch shifts.", 54);
    // Slot 0 is a 6 Hz sawtooth sending kModDelayMod at 0.35 to delay 1; a ramp sweeps the delay
    // time in one direction for most of each cycle, which shifts pitch one way.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x40, 0xC0, 0x00, 0x00);       // 6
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
    preset->modAmp[0][0] = b2f(0x3E, 0xB3, 0x33, 0x33);  // 0.35
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 176.40002 is about 4 × 44.1, matching the delay slider's current 4.0000005 ms; slots 1 and 5
    // store the same value.
    preset->TC[1] = b2f(0x43, 0x30, 0x66, 0x68);  // 176.40002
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
    preset->chanOutAmp[2][0] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[2][0] = 1;
    preset->mod[2][0] = kModNoMod;
    preset->chanOutAmp[2][1] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[2][1] = 1;
    preset->mod[2][1] = kModNoMod;
    // A 6 Hz sine at phase π/2 amplitude-modulates summing slot 2, which receives delay 1 through
    // kModMix.
    preset->oscOn[3] = 1;
    preset->freq[3] = b2f(0x40, 0xC0, 0x00, 0x00);       // 6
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
    preset->freq[4] = b2f(0x40, 0xC0, 0x00, 0x00);       // 6
    // The second sawtooth starts at phase 3.1415927 (π), half a cycle after slot 0, and sends
    // -0.35 to delay 5, so its sweep runs opposite to delay 1's.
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
    preset->modAmp[4][0] = b2f(0xBE, 0xB3, 0x33, 0x33);  // -0.35
    preset->chanOutBtn[4][1] = 0;
    preset->mod[4][1] = kModNoMod;
    preset->oscOn[5] = 1;
    preset->TC[5] = b2f(0x43, 0x30, 0x66, 0x68);  // 176.40002
    preset->process[5] = kProcDelay;
    preset->wave[5] = kWaveStereoIn;
    preset->chanOutBtn[5][0] = 0;
    preset->dest[5][0] = 6;
    preset->mod[5][0] = kModMix;
    preset->modAmp[5][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->chanOutBtn[5][1] = 0;
    preset->mod[5][1] = kModNoMod;
    // Slot 6 is the second summing point, fed by delay 5 and output at 1.4 per channel like slot
    // 2.
    preset->oscOn[6] = 1;
    preset->process[6] = kProcNoProcess;
    preset->wave[6] = kWaveNoOsc;
    preset->chanOutAmp[6][0] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[6][0] = 1;
    preset->mod[6][0] = kModNoMod;
    preset->chanOutAmp[6][1] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[6][1] = 1;
    preset->mod[6][1] = kModNoMod;
    preset->oscOn[7] = 1;
    preset->freq[7] = b2f(0x40, 0xC0, 0x00, 0x00);       // 6
    // Phase 3π/2 keeps slot 7 half a cycle from slot 3, so the gains of the two delayed paths fade
    // against each other.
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
    preset->panel.sliderMax[0] = b2f(0x41, 0xA0, 0x00, 0x00);      // 20
    preset->panel.sliderCurrent[0] = b2f(0x40, 0xC0, 0x00, 0x00);  // 6
    std::memcpy(preset->panel.kDescS[0], "LFO Freq Hz", 12);
    // LFO Freq links all four oscillators, 0, 4, 3 and 7, with scale 1, keeping them at one rate
    // so the π offsets between the saw pair and between the sine pair hold.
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
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[1] = b2f(0x42, 0x0C, 0x00, 0x00);  // 35
    std::memcpy(preset->panel.kDescS[1], "Pitch Mod Depth %", 18);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    // Scale -1 on slot 4 keeps its depth the negative of slot 0's: at 35 the rows get 0.35 and
    // -0.35.
    preset->panel.marked[1][1] = LinkFromField(4, kFieldModAmpA);
    preset->panel.linkScaling[1][1] = b2f(0xBF, 0x80, 0x00, 0x00);  // -1
    preset->panel.marked[1][2] = 0;
    preset->panel.sliderMin[2] = b2f(0x3F, 0x80, 0x00, 0x00);      // 1
    preset->panel.sliderMax[2] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[2] = b2f(0x40, 0x80, 0x00, 0x01);  // 4.0000005
    std::memcpy(preset->panel.kDescS[2], "Delay Time ms.", 15);
    // Both delays are linked with scale 1, so they keep the same base time; the slider spans 1 to
    // 10 ms.
    preset->panel.marked[2][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = LinkFromField(5, kFieldTC);
    preset->panel.linkScaling[2][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][2] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    preset->panel.sliderCurrent[3] = b2f(0x43, 0x0C, 0x00, 0x00);  // 140
    std::memcpy(preset->panel.kDescS[3], "Output Volume", 14);
    // Output Volume sets the gains of both summing slots on both channels; its current 140 matches
    // their 1.4.
    preset->panel.marked[3][0] = LinkFromField(2, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(2, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = LinkFromField(6, kFieldOutAmpL);
    preset->panel.linkScaling[3][2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][3] = LinkFromField(6, kFieldOutAmpR);
    preset->panel.linkScaling[3][3] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][4] = 0;
    // Sliders 4 to 6 get only a 0 as their first marked entry, with no range or description, so
    // they control nothing.
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Vibrato", 8);
    std::memcpy(preset->nameSav, "SharpFlat Vibrato", 18);
    presetcount++;

    // 351 Vibrato 1
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS, "Simple vibrato. Adjust rate and depth for desired effect.", 58);
    // A single 6 Hz sine in slot 0 sends kModDelayMod at 0.3 into delay 1, the basic vibrato
    // chain.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x40, 0xC0, 0x00, 0x00);       // 6
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = kNoteA;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3E, 0x99, 0x99, 0x9A);  // 0.3
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    // 44.100002 is 1 × 44.1, the Time Delay slider's current 1 ms on a 0 to 2 ms range.
    preset->TC[1] = b2f(0x42, 0x30, 0x66, 0x67);  // 44.100002
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveStereoIn;
    // Delay 1 outputs 1.4 per channel directly, with no summing slot, since only one delayed path
    // exists.
    preset->chanOutAmp[1][0] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x3F, 0xB3, 0x33, 0x33);  // 1.4
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    // Slot 7 again carries the input at zero gain as the dry path for slider 4.
    preset->oscOn[7] = 1;
    preset->process[7] = kProcNotUsed;
    preset->wave[7] = kWaveStereoIn;
    preset->chanOutAmp[7][0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][0] = 1;
    preset->mod[7][0] = kModNoMod;
    preset->chanOutAmp[7][1] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->chanOutBtn[7][1] = 1;
    preset->mod[7][1] = kModNoMod;
    preset->panel.sliderMin[0] = b2f(0x3F, 0x00, 0x00, 0x00);      // 0.5
    preset->panel.sliderMax[0] = b2f(0x41, 0x40, 0x00, 0x00);      // 12
    preset->panel.sliderCurrent[0] = b2f(0x40, 0xC0, 0x00, 0x00);  // 6
    std::memcpy(preset->panel.kDescS[0], "Vibrato Rate hz", 16);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    // Depth 30.000002 matches modAmp[0][0] at 0.3.
    preset->panel.sliderCurrent[1] = b2f(0x41, 0xF0, 0x00, 0x01);  // 30.000002
    std::memcpy(preset->panel.kDescS[1], "Vibrato Depth", 14);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x40, 0x00, 0x00, 0x00);      // 2
    preset->panel.sliderCurrent[2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    std::memcpy(preset->panel.kDescS[2], "Time Delay ms", 14);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[3] = b2f(0x43, 0x0C, 0x00, 0x00);  // 140
    std::memcpy(preset->panel.kDescS[3], "Wet Mix", 8);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    preset->panel.sliderMin[4] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[4] = b2f(0x43, 0x96, 0x00, 0x00);      // 300
    preset->panel.sliderCurrent[4] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    std::memcpy(preset->panel.kDescS[4], "Dry Mix", 8);
    preset->panel.marked[4][0] = LinkFromField(7, kFieldOutAmpL);
    preset->panel.linkScaling[4][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][1] = LinkFromField(7, kFieldOutAmpR);
    preset->panel.linkScaling[4][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[4][2] = 0;
    // Sliders 5 and 6 are left unlinked with a single 0 entry.
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Vibrato", 8);
    std::memcpy(preset->nameSav, "Vibrato 1", 10);
    presetcount++;

    // 352 Vibrato 2
    preset = &(programs[presetcount]);
    preset->version = kRecordVersion;
    preset->VYKID = kVykId;
    preset->flags = kFactoryFlags;
    preset->rate = 44100;
    std::memcpy(preset->panel.kCommentS, "Subtle vibrato. Adjust rate and depth for desired effect.", 58);
    // Same routing as Vibrato 1 at a slower 5.5 Hz and half the depth, 0.15, with output gain 0.7.
    preset->oscOn[0] = 1;
    preset->freq[0] = b2f(0x40, 0xB0, 0x00, 0x00);       // 5.5
    preset->initPhase[0] = b2f(0x00, 0x00, 0x00, 0x00);  // 0
    preset->fBtn[0] = kFreqUnitHz;
    preset->note[0] = kNoteA;
    preset->oct[0] = 4;
    preset->process[0] = kProcNoProcess;
    preset->wave[0] = kWaveSine;
    preset->panel.kHzRptsS[0] = kFreqUnitHz;
    preset->chanOutBtn[0][0] = 0;
    preset->dest[0][0] = 1;
    preset->mod[0][0] = kModDelayMod;
    preset->modAmp[0][0] = b2f(0x3E, 0x19, 0x99, 0x9A);  // 0.15
    preset->chanOutBtn[0][1] = 0;
    preset->mod[0][1] = kModNoMod;
    preset->oscOn[1] = 1;
    preset->TC[1] = b2f(0x42, 0x30, 0x66, 0x67);  // 44.100002
    preset->process[1] = kProcDelay;
    preset->wave[1] = kWaveStereoIn;
    preset->chanOutAmp[1][0] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[1][0] = 1;
    preset->mod[1][0] = kModNoMod;
    preset->chanOutAmp[1][1] = b2f(0x3F, 0x33, 0x33, 0x33);  // 0.7
    preset->chanOutBtn[1][1] = 1;
    preset->mod[1][1] = kModNoMod;
    preset->oscOn[2] = 0;
    preset->oscOn[3] = 0;
    preset->oscOn[4] = 0;
    preset->oscOn[5] = 0;
    preset->oscOn[6] = 0;
    // Slot 7 is off, so this preset has no dry path and no Dry Mix slider; Output Volume on slot 1
    // is the only level control.
    preset->oscOn[7] = 0;
    preset->panel.sliderMin[0] = b2f(0x3F, 0x00, 0x00, 0x00);      // 0.5
    preset->panel.sliderMax[0] = b2f(0x41, 0x20, 0x00, 0x00);      // 10
    preset->panel.sliderCurrent[0] = b2f(0x40, 0xB0, 0x00, 0x00);  // 5.5
    std::memcpy(preset->panel.kDescS[0], "Vibrato Rate hz", 16);
    preset->panel.marked[0][0] = LinkFromField(0, kFieldFreq);
    preset->panel.linkScaling[0][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[0][1] = 0;
    preset->panel.sliderMin[1] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[1] = b2f(0x42, 0xC8, 0x00, 0x00);      // 100
    preset->panel.sliderCurrent[1] = b2f(0x41, 0x70, 0x00, 0x01);  // 15.000001
    std::memcpy(preset->panel.kDescS[1], "Vibrato Depth", 14);
    preset->panel.marked[1][0] = LinkFromField(0, kFieldModAmpA);
    preset->panel.linkScaling[1][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[1][1] = 0;
    preset->panel.sliderMin[2] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[2] = b2f(0x40, 0x00, 0x00, 0x00);      // 2
    preset->panel.sliderCurrent[2] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    std::memcpy(preset->panel.kDescS[2], "Time Delay ms", 14);
    preset->panel.marked[2][0] = LinkFromField(1, kFieldTC);
    preset->panel.linkScaling[2][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[2][1] = 0;
    preset->panel.sliderMin[3] = b2f(0x00, 0x00, 0x00, 0x00);      // 0
    preset->panel.sliderMax[3] = b2f(0x43, 0x48, 0x00, 0x00);      // 200
    // Current 70 matches chanOutAmp 0.7 on both channels of slot 1, on a 0 to 200 range.
    preset->panel.sliderCurrent[3] = b2f(0x42, 0x8C, 0x00, 0x00);  // 70
    std::memcpy(preset->panel.kDescS[3], "Output Volume", 14);
    preset->panel.marked[3][0] = LinkFromField(1, kFieldOutAmpL);
    preset->panel.linkScaling[3][0] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][1] = LinkFromField(1, kFieldOutAmpR);
    preset->panel.linkScaling[3][1] = b2f(0x3F, 0x80, 0x00, 0x00);  // 1
    preset->panel.marked[3][2] = 0;
    // Sliders 4 to 6 are left with only their first link entry set to 0.
    preset->panel.marked[4][0] = 0;
    preset->panel.marked[5][0] = 0;
    preset->panel.marked[6][0] = 0;
    std::memcpy(preset->categorySav, "Vibrato", 8);
    std::memcpy(preset->nameSav, "Vibrato 2", 10);
    presetcount++;

    // The returned count is the index after the seventh record, so a following loader can continue
    // from it.
    return presetcount;
}

}  // namespace vyk
