/*
 * Checks the plugin's host-facing shell through the Plugin test fixture, sometimes by direct
 * member calls and sometimes through the AEffect dispatcher, the way a host would call it. Every
 * test builds its own Plugin, and TailCases builds one per table row, so no state passes from one
 * case to the next. Edits to the current program are made while holding the plugin's StateLock.
 * Audio calls made while settings are locked run on a separate thread, which is joined before
 * unlockSettings. Buffers gives each audio test known input signals and outputs prefilled with
 * 9.0, so any output sample left unwritten shows up in a comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "tests/core/PluginFixture.h"

using namespace vyk;
using namespace vyk::test;

namespace {

// Holds one block of stereo audio. The left input is a sine and the right a falling ramp, so the
// channels differ and a swap would show. Both outputs start at 9.0, so a sample left unwritten
// fails the comparison. in and out point into the vectors, which must not be resized once built.
struct Buffers {
    std::vector<float> l, r, outL, outR;
    float* in[2];
    float* out[2];
    explicit Buffers(int n) : l(n), r(n), outL(n, 9.0f), outR(n, 9.0f) {
        for (int i = 0; i < n; ++i) {
            l[i] = std::sin(0.01f * float(i));
            r[i] = 0.5f - 0.001f * float(i);
        }
        in[0] = l.data();
        in[1] = r.data();
        out[0] = outL.data();
        out[1] = outR.data();
    }
};

// Name and vendor are read into one 256-byte buffer; each reply returns 1 and the second
// overwrites the first.
TEST(Shell, Identity) {
    Plugin p;
    vst::AEffect* e = p->getAeffect();
    EXPECT_EQ(e->magic, vst::kEffectMagic);
    EXPECT_EQ(e->numPrograms, 353);
    EXPECT_EQ(e->numParams, 7);
    EXPECT_EQ(e->numInputs, 2);
    EXPECT_EQ(e->numOutputs, 2);
    EXPECT_EQ(e->uniqueID, vst::FourCC('V', 'Y', 'K', 'p'));
    EXPECT_TRUE(e->flags & vst::effFlagsProgramChunks);
    EXPECT_TRUE(e->flags & vst::effFlagsCanReplacing);
    EXPECT_EQ(e->initialDelay, 0);
    char text[256] = {};
    EXPECT_EQ(e->dispatcher(e, vst::effGetEffectName, 0, 0, text, 0), 1);
    EXPECT_STREQ(text, "Vykarion");
    EXPECT_EQ(e->dispatcher(e, vst::effGetVendorString, 0, 0, text, 0), 1);
    EXPECT_STREQ(text, "Quenlar");
    EXPECT_EQ(e->dispatcher(e, vst::effGetVendorVersion, 0, 0, nullptr, 0), 65793);
    EXPECT_EQ(e->dispatcher(e, vst::effGetPlugCategory, 0, 0, nullptr, 0), 1);
    EXPECT_EQ(e->dispatcher(e, vst::effGetVstVersion, 0, 0, nullptr, 0), 2400);
}

TEST(Shell, CanDoMatchesExactly) {
    Plugin p;
    struct Case {
        const char* text;
        int32_t answer;
    };
    // Only the two exact, case-sensitive texts answer 1. A longer or shorter spelling, a
    // capitalised one and the empty string all answer -1, so matching is neither by prefix nor
    // case-blind.
    const Case cases[] = {{"receiveVstEvents", 1},
                          {"receiveVstMidiEvent", 1},
                          {"sendVstEvents", -1},
                          {"receiveVstEvent", -1},
                          {"receiveVstMidiEvents", -1},
                          {"ReceiveVstEvents", -1},
                          {"", -1}};
    for (const Case& c : cases) {
        char text[64];
        // Each text is copied into a local 64-byte array, so canDo is handed a writable char
        // buffer rather than the literal itself.
        std::snprintf(text, sizeof text, "%s", c.text);
        EXPECT_EQ(p->canDo(text), c.answer) << c.text;
    }
}

TEST(Shell, Pins) {
    Plugin p;
    vst::VstPinProperties pin{};
    ASSERT_TRUE(p->getInputProperties(1, &pin));
    // Labels count pins from one, so index 1 is "input 2".
    EXPECT_STREQ(pin.label, "Vykarion input 2");
    EXPECT_STREQ(pin.shortLabel, "in 2");
    EXPECT_EQ(pin.flags, 3);
    ASSERT_TRUE(p->getOutputProperties(0, &pin));
    EXPECT_STREQ(pin.label, "Vykarion output 1");
    EXPECT_STREQ(pin.shortLabel, "out 1");
    // Index 2 is one past the last pin on each side. For it, and for the negative and large
    // indices, both getters must return false and leave the 0x5A-filled struct unchanged byte for
    // byte.
    for (int32_t bad : {2, -1, 1000}) {
        vst::VstPinProperties untouched{};
        std::memset(&untouched, 0x5A, sizeof untouched);
        vst::VstPinProperties copy = untouched;
        EXPECT_FALSE(p->getInputProperties(bad, &copy));
        EXPECT_FALSE(p->getOutputProperties(bad, &copy));
        EXPECT_EQ(std::memcmp(&copy, &untouched, sizeof copy), 0);
    }
}

TEST(Shell, PassesAudioThroughWhileTheLockIsHeld) {
    Plugin p;
    ASSERT_TRUE(p->lockSettings());
    Buffers b(512);
    // processReplacing runs on its own thread while this thread holds the settings lock. The
    // thread is joined before unlockSettings, so the whole block ran under the lock, and the
    // outputs must still equal the inputs exactly.
    std::thread audio([&] { p->processReplacing(b.in, b.out, 512); });
    audio.join();
    p->unlockSettings();
    EXPECT_EQ(b.outL, b.l);
    EXPECT_EQ(b.outR, b.r);
}

TEST(Shell, InPlaceAndMissingBuffersWhileLocked) {
    Plugin p;
    ASSERT_TRUE(p->lockSettings());
    // All three calls run on one audio thread while the settings lock is held; the thread is
    // joined before the unlock.
    std::thread audio([&] {
        // Same array for input and output: nothing is written.
        Buffers b(64);
        const std::vector<float> before = b.l;
        p->processReplacing(b.in, b.in, 64);
        EXPECT_EQ(b.l, before);

        // A missing second input reads the first on both outputs.
        Buffers c(64);
        float* in[2] = {c.l.data(), nullptr};
        p->processReplacing(in, c.out, 64);
        EXPECT_EQ(c.outL, c.l);
        EXPECT_EQ(c.outR, c.l);

        // No output array at all: nothing to do, nothing touched.
        p->processReplacing(c.in, nullptr, 64);
    });
    audio.join();
    p->unlockSettings();
}

// Ten blocks in a row each see clipped set, yet the editor gets only one clipOn. The counts
// returned by poll add up over the test, so a new episode after clearClipLight brings clipOn to 2.
TEST(Shell, ClipIndicatorLightsOncePerEpisode) {
    Plugin p;
    EditorSpy spy(*p.fx);
    Buffers b(256);
    for (int i = 0; i < 10; ++i) {
        p->dsp->clipped.store(1);  // the engine reports limiting in every block
        p->processReplacing(b.in, b.out, 256);
    }
    EXPECT_EQ(spy.poll().clipOn, 1);
    p->clearClipLight();
    EXPECT_EQ(spy.poll().clipOff, 1);
    p->dsp->clipped.store(1);
    p->processReplacing(b.in, b.out, 256);
    EXPECT_EQ(spy.poll().clipOn, 2);
}

// Tail cases on an edited current program.
struct TailCase {
    // what labels a failure, setup edits the current program, hostRate is passed to the Plugin,
    // and samples is the expected getTailSize answer.
    const char* what;
    void (*setup)(ourSettingsRecord&);
    float hostRate;
    int32_t samples;
};

// Turns every module off and gives the program its own rate of 44100, the base that each case then
// edits.
void Silent(ourSettingsRecord& r) {
    std::memset(r.oscOn, 0, sizeof r.oscOn);
    r.rate = 44100;
}

// clang-format off
const TailCase kTailCases[] = {
    {"sine heard", [](ourSettingsRecord& r) {
         Silent(r);
         r.oscOn[0] = 1; r.wave[0] = kWaveSine;
         r.chanOutBtn[0][0] = 1; r.chanOutAmp[0][0] = 0.5f; r.chanOutBtn[0][1] = 0;
         r.mod[0][0] = r.mod[0][1] = kModNoMod;
     }, 44100, 0},
    {"sine not heard", [](ourSettingsRecord& r) {
         // With the output amplitude at 0 the sine is not heard. The expected 66150 samples is 1.5
         // seconds at 44100, the same answer as the zero-amount loop and the noise mixing outside
         // the modules.
         Silent(r);
         r.oscOn[0] = 1; r.wave[0] = kWaveSine;
         r.chanOutBtn[0][0] = 1; r.chanOutAmp[0][0] = 0.0f; r.chanOutBtn[0][1] = 0;
         r.mod[0][0] = r.mod[0][1] = kModNoMod;
     }, 44100, 66150},
    {"two delays", [](ourSettingsRecord& r) {
         // Two delays of 44100 and 88200 samples; the expected 154350 samples is 3.5 seconds at
         // 44100.
         Silent(r);
         for (int m : {0, 1}) {
             r.oscOn[m] = 1; r.wave[m] = kWaveStereoIn; r.process[m] = kProcDelay;
             r.mod[m][0] = r.mod[m][1] = kModNoMod;
         }
         r.TC[0] = 44100; r.TC[1] = 88200;
     }, 44100, 154350},
    {"mix loop", [](ourSettingsRecord& r) {
         // Modules 0 and 1 each mix into the other at 0.5, and a module mixing into itself counts
         // as a loop too. Both expect 0, while the same pair with one amount at 0 expects 66150.
         Silent(r);
         r.oscOn[0] = r.oscOn[1] = 1;
         r.wave[0] = r.wave[1] = kWaveStereoIn;
         r.mod[0][0] = kModMix; r.dest[0][0] = 1; r.modAmp[0][0] = 0.5f;
         r.mod[1][1] = kModMix; r.dest[1][1] = 0; r.modAmp[1][1] = 0.5f;
     }, 44100, 0},
    {"mix loop with a zero amount", [](ourSettingsRecord& r) {
         Silent(r);
         r.oscOn[0] = r.oscOn[1] = 1;
         r.wave[0] = r.wave[1] = kWaveStereoIn;
         r.mod[0][0] = kModMix; r.dest[0][0] = 1; r.modAmp[0][0] = 0.5f;
         r.mod[1][1] = kModMix; r.dest[1][1] = 0; r.modAmp[1][1] = 0.0f;
     }, 44100, 66150},
    {"self mix is a loop", [](ourSettingsRecord& r) {
         Silent(r);
         r.oscOn[3] = 1; r.wave[3] = kWaveStereoIn;
         r.mod[3][0] = kModMix; r.dest[3][0] = 3; r.modAmp[3][0] = 1.0f;
     }, 44100, 0},
    {"generator mixing outside the modules", [](ourSettingsRecord& r) {
         Silent(r);
         r.oscOn[0] = 1; r.wave[0] = kWaveNoise;
         r.chanOutBtn[0][0] = r.chanOutBtn[0][1] = 0;
         r.mod[0][0] = kModMix; r.dest[0][0] = 8; r.modAmp[0][0] = 1.0f;
         r.mod[0][1] = kModNoMod;
     }, 44100, 66150},
    {"no rate of its own", [](ourSettingsRecord& r) {
         Silent(r);
         // The program's own rate is 0 and the host rate is 44100. The delay of 441000 samples is
         // ten seconds, and the expected 463050 samples is 10.5 seconds.
         r.oscOn[0] = 1; r.wave[0] = kWaveStereoIn; r.process[0] = kProcDelay; r.TC[0] = 441000;
         r.rate = 0;
     }, 44100, 463050},
};
// clang-format on

TEST(Shell, TailCases) {
    for (const TailCase& c : kTailCases) {
        // Each row gets a fresh Plugin at that row's host rate, so one row's edits never reach the
        // next.
        Plugin p(c.hostRate);
        {
            // The program is edited while holding the state lock; the guard is released before
            // getTailSize is called.
            std::lock_guard<StateLock> g(p->stateLock());
            c.setup(p.program());
        }
        EXPECT_EQ(p->getTailSize(), c.samples) << c.what;
    }
}

TEST(Shell, TailSecondsSurviveARateChange) {
    Plugin p(44100);
    {
        std::lock_guard<StateLock> g(p->stateLock());
        // Row 2, the two delays, gives 154350 samples (3.5 s) at 44100. After the rate change, the
        // same 3.5 s must come out as 3.5 × 48000 = 168000.
        kTailCases[2].setup(p.program());
    }
    p->setSampleRate(48000);
    p->resume();  // rescales the program's times to the new rate
    EXPECT_EQ(p.program().rate, 48000);
    EXPECT_EQ(p->getTailSize(), 168000);
}

TEST(Shell, DispatcherRefusesBadRequests) {
    Plugin p;
    vst::AEffect* e = p->getAeffect();
    char text[64];
    std::memset(text, 0x5A, sizeof text);
    // Out-of-range parameter indices and null pointers are answered without
    // touching anything.
    EXPECT_EQ(e->dispatcher(e, vst::effGetParamName, 7, 0, text, 0), 0);
    EXPECT_EQ(e->dispatcher(e, vst::effGetParamName, -1, 0, text, 0), 0);
    // Index 7 is one past the seven parameters; neither refusal wrote into text.
    EXPECT_EQ(uint8_t(text[0]), 0x5A);
    // Each listed request, given a null pointer, answers 0, and so does the unknown opcode 9999.
    for (int32_t op :
         {int32_t(vst::effGetParamName), int32_t(vst::effGetProgramName), int32_t(vst::effGetChunk),
          int32_t(vst::effSetChunk), int32_t(vst::effProcessEvents), int32_t(vst::effCanDo),
          int32_t(vst::effGetEffectName), int32_t(vst::effEditGetRect), int32_t(vst::effGetInputProperties),
          int32_t(vst::effGetProgramNameIndexed), int32_t(vst::effSetProgramName)})
        EXPECT_EQ(e->dispatcher(e, op, 0, 1, nullptr, 0), 0) << op;
    EXPECT_EQ(e->dispatcher(e, 9999, 0, 0, nullptr, 0), 0);
    // A program number beyond the table, even one that wraps in 32 bits.
    e->dispatcher(e, vst::effSetProgram, 0, intptr_t(1) << 32, nullptr, 0);
    e->dispatcher(e, vst::effSetProgram, 0, -1, nullptr, 0);
    // Neither out-of-range program number was taken, so the current program is still 0.
    EXPECT_EQ(e->dispatcher(e, vst::effGetProgram, 0, 0, nullptr, 0), 0);
}

TEST(Shell, ProgramNamesNeverOverrunTheHostBuffer) {
    Plugin p;
    {
        std::lock_guard<StateLock> g(p->stateLock());
        std::memset(p->programs[5].nameSav, 'x', kNameLen);  // a full field, no terminator
    }
    vst::AEffect* e = p->getAeffect();
    char buf[40];
    std::memset(buf, 0x5A, sizeof buf);
    // The indexed name is cut to 24 characters. The terminator sits at buf[24] and buf[25] still
    // holds the fill, so nothing past it was written.
    EXPECT_EQ(e->dispatcher(e, vst::effGetProgramNameIndexed, 5, 0, buf, 0), 1);
    EXPECT_EQ(std::strlen(buf), 24u);
    EXPECT_EQ(uint8_t(buf[25]), 0x5A);
    char whole[80];
    // Given 80 bytes, getProgramNameWhole returns the full 64-character name.
    ASSERT_TRUE(p->getProgramNameWhole(5, whole, sizeof whole));
    EXPECT_EQ(std::strlen(whole), 64u);
    // 353 is one past the last program, so the request fails.
    EXPECT_EQ(e->dispatcher(e, vst::effGetProgramNameIndexed, 353, 0, buf, 0), 0);
}

}  // namespace
