// The built plug-in as a host sees it: loaded with dlopen through the test
// host's loader, never linked.

#include <dirent.h>
#include <fcntl.h>
#include <sndfile.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "core/InternalHooks.h"
#include "platform/text/MacRoman.h"
#include "record/SettingsRecord.h"
#include "tests/core/RecordCodec.h"
#include "tests/tools/FifoReader.h"
#include "tools/HostLoader.h"

extern char** environ;

using vykhost::HostedPlugin;

namespace {

class VykarionAsHosted : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        plugin = HostedPlugin::load(VYKARION_PATH, &error);
        ASSERT_TRUE(plugin) << error;
        plugin->open();
        plugin->setSampleRate(44100.0f);
        plugin->setBlockSize(512);
    }
    std::unique_ptr<HostedPlugin> plugin;
};

TEST_F(VykarionAsHosted, Identity) {
    const vst::AEffect* e = plugin->effect();
    EXPECT_EQ(plugin->effectName(), "Vykarion");
    EXPECT_EQ(plugin->vendorString(), "Quenlar");
    EXPECT_EQ(plugin->productString(), "Vykarion");
    EXPECT_EQ(plugin->vendorVersion(), 65793);
    EXPECT_EQ(e->uniqueID, vst::FourCC('V', 'Y', 'K', 'p'));
    EXPECT_EQ(e->numInputs, 2);
    EXPECT_EQ(e->numOutputs, 2);
    EXPECT_EQ(e->numPrograms, 353);
    EXPECT_EQ(e->numParams, 7);
    EXPECT_EQ(e->initialDelay, 0);
    EXPECT_TRUE(e->flags & vst::effFlagsProgramChunks);
    EXPECT_TRUE(e->flags & vst::effFlagsCanReplacing);
    EXPECT_TRUE(e->processReplacing);
    EXPECT_EQ(plugin->plugCategory(), vst::kPlugCategEffect);
    EXPECT_EQ(plugin->vstVersion(), 2400);
}

TEST_F(VykarionAsHosted, Pins) {
    for (int out = 0; out < 2; ++out)
        for (int32_t i = 0; i < 2; ++i) {
            vst::VstPinProperties pin;
            ASSERT_TRUE(out ? plugin->outputProperties(i, &pin) : plugin->inputProperties(i, &pin));
            const std::string n = std::to_string(i + 1);
            EXPECT_STREQ(pin.label, ((out ? "Vykarion output " : "Vykarion input ") + n).c_str());
            EXPECT_STREQ(pin.shortLabel, ((out ? "out " : "in ") + n).c_str());
            EXPECT_EQ(pin.flags, 3);
        }
    // Any other pin: false, and the record is left as it was.
    for (int32_t op : {vst::effGetInputProperties, vst::effGetOutputProperties})
        for (int32_t index : {2, -1, 1 << 30}) {
            vst::VstPinProperties pin;
            memset(&pin, 0x5A, sizeof pin);
            EXPECT_EQ(plugin->dispatch(op, index, 0, &pin), 0) << op << " " << index;
            for (size_t b = 0; b < sizeof pin; ++b) ASSERT_EQ(reinterpret_cast<uint8_t*>(&pin)[b], 0x5A);
        }
}

TEST_F(VykarionAsHosted, CanDo) {
    struct Case {
        const char* what;
        intptr_t answer;
    };
    // clang-format off
    const Case cases[] = {
        {"receiveVstEvents", 1},     {"receiveVstMidiEvent", 1}, {"sendVstEvents", -1},
        {"receiveVstEvent", -1},     {"receiveVstMidiEvents", -1}, {"receiveVstEventss", -1},
        {"ReceiveVstEvents", -1},    {"receiveVstMidiEvenT", -1}, {"", -1},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(plugin->canDo(c.what), c.answer) << c.what;
}

constexpr uint8_t kGuard = 0xA5;

// A text read through the raw dispatcher into a buffer of exactly `size`
// bytes followed by guard bytes: it must end inside the buffer, leave the
// guards alone and be UTF-8.
std::string ReadText(const HostedPlugin& plugin, int32_t opcode, int32_t index, size_t size, intptr_t value = 0) {
    std::vector<uint8_t> buf(size + 16, kGuard);
    plugin.dispatch(opcode, index, value, buf.data());
    for (size_t i = size; i < buf.size(); ++i)
        EXPECT_EQ(buf[i], kGuard) << "opcode " << opcode << " index " << index << " wrote byte " << i;
    const void* end = memchr(buf.data(), 0, size);
    EXPECT_NE(end, nullptr) << "opcode " << opcode << " index " << index << ": no terminator";
    const std::string text(reinterpret_cast<const char*>(buf.data()),
                           end ? static_cast<const uint8_t*>(end) - buf.data() : 0);
    EXPECT_TRUE(vyk::text::IsUtf8(text.data(), text.size())) << "opcode " << opcode << " index " << index;
    return text;
}

std::string Utf8(const std::string& macRoman) {
    char out[256];
    vyk::text::MacRomanToUtf8(macRoman.data(), macRoman.size(), out, sizeof out);
    return out;
}

// The record of a program chunk, read as the chunk stores it (big-endian).
struct ChunkRecord {
    const std::vector<uint8_t>& bytes;
    const uint8_t* at(size_t offset) const { return bytes.data() + 44 + offset; }
    int16_t i16(size_t offset) const { return int16_t(at(offset)[0] << 8 | at(offset)[1]); }
    float f32(size_t offset) const {
        const uint32_t bits = uint32_t(at(offset)[0]) << 24 | uint32_t(at(offset)[1]) << 16 |
                              uint32_t(at(offset)[2]) << 8 | at(offset)[3];
        float f;
        memcpy(&f, &bits, 4);
        return f;
    }
    std::string text(size_t offset, size_t size) const {
        const char* t = reinterpret_cast<const char*>(at(offset));
        return std::string(t, strnlen(t, size));
    }
    std::string description(int s) const { return text(1448 + 32 * size_t(s), 32); }
    std::string name() const { return text(2436, 64); }
};

struct ParamTexts {
    std::string name, label, display;
};

// What a host must see for slider s: the description split at its last
// blank (not its first character), in UTF-8; "---", "" and " " unlinked.
ParamTexts ExpectedTexts(const ChunkRecord& r, int s) {
    if (r.i16(1140 + 32 * size_t(s)) == 0) return {"---", "", " "};
    const std::string desc = r.description(s);
    const size_t blank = desc.rfind(' ');
    const bool split = blank != std::string::npos && blank > 0;
    char display[64];
    snprintf(display, sizeof display, "%.2f", double(r.f32(1420 + 4 * size_t(s))));
    return {Utf8(split ? desc.substr(0, blank) : desc), split ? Utf8(desc.substr(blank + 1)) : " ", display};
}

// Every text a host reads, for every program, in the room hosts give: the
// parameter texts whole (up to 31 bytes and a terminator in 32), program
// names within 24 bytes, all UTF-8, nothing past the buffer.
TEST_F(VykarionAsHosted, EveryTextReachesTheHostWholeInUtf8) {
    constexpr size_t kParamRoom = vst::kParamStrLen + 1;
    static_assert(kParamRoom == 32);
    int degreeSigns = 0;
    for (int32_t p = 0; p < plugin->numPrograms(); ++p) {
        plugin->setProgram(p);
        std::vector<uint8_t> chunk;
        std::string error;
        ASSERT_TRUE(plugin->getChunk(true, &chunk, &error)) << error;
        const ChunkRecord record{chunk};
        for (int32_t i = 0; i < plugin->numParams(); ++i) {
            const ParamTexts want = ExpectedTexts(record, i);
            for (const std::string* t : {&want.name, &want.label, &want.display})
                ASSERT_LE(t->size(), vst::kParamStrLen) << "program " << p << " parameter " << i;
            EXPECT_EQ(ReadText(*plugin, vst::effGetParamName, i, kParamRoom), want.name) << p << " " << i;
            EXPECT_EQ(ReadText(*plugin, vst::effGetParamLabel, i, kParamRoom), want.label) << p << " " << i;
            EXPECT_EQ(ReadText(*plugin, vst::effGetParamDisplay, i, kParamRoom), want.display) << p << " " << i;
            if (record.description(i).find('\xA1') != std::string::npos) ++degreeSigns;
        }
        // Program names: whole when they fit in 24 bytes, else cut at a
        // character boundary.
        const std::string whole = Utf8(record.name());
        for (const std::string& got :
             {ReadText(*plugin, vst::effGetProgramNameIndexed, p, vst::kMaxProgNameLen + 1, -1),
              ReadText(*plugin, vst::effGetProgramName, 0, vst::kMaxProgNameLen + 1)}) {
            if (whole.size() <= size_t(vst::kMaxProgNameLen)) {
                EXPECT_EQ(got, whole) << p;
            } else {
                EXPECT_EQ(whole.compare(0, got.size(), got), 0) << p;
                EXPECT_GT(got.size(), size_t(vst::kMaxProgNameLen) - 3) << p;
            }
        }
    }
    EXPECT_GT(degreeSigns, 0);  // the factory library has some
    EXPECT_EQ(ReadText(*plugin, vst::effGetEffectName, 0, vst::kMaxEffectNameLen), "Vykarion");
    EXPECT_EQ(ReadText(*plugin, vst::effGetVendorString, 0, vst::kMaxVendorStrLen), "Quenlar");
    EXPECT_EQ(ReadText(*plugin, vst::effGetProductString, 0, vst::kMaxProductStrLen), "Vykarion");
}

// Indices out of range and null pointers are refused, not followed.
TEST_F(VykarionAsHosted, SurvivesOutOfRangeRequests) {
    plugin->setProgram(5);
    for (int32_t bad : {-1, 353, 1 << 30}) {
        plugin->setProgram(bad);
        EXPECT_EQ(plugin->getProgram(), 5) << bad;
        std::string name;
        EXPECT_FALSE(plugin->programNameIndexed(bad, &name)) << bad;
    }
    for (int32_t bad : {-1, 7, 1 << 30}) {
        plugin->setParameter(bad, 0.5f);
        (void)plugin->getParameter(bad);
        (void)plugin->parameterName(bad);
        (void)plugin->parameterLabel(bad);
        (void)plugin->parameterDisplay(bad);
    }
    for (int32_t op :
         {vst::effGetProgramName, vst::effSetProgramName, vst::effGetParamName, vst::effGetParamLabel,
          vst::effGetParamDisplay, vst::effGetProgramNameIndexed, vst::effGetInputProperties,
          vst::effGetOutputProperties, vst::effGetEffectName, vst::effGetVendorString, vst::effGetProductString,
          vst::effCanDo, vst::effProcessEvents, vst::effGetChunk, vst::effEditGetRect, vst::effString2Parameter})
        plugin->dispatch(op, 0, 0, nullptr);
    EXPECT_EQ(plugin->dispatch(9999), 0);  // unknown opcode
    EXPECT_EQ(plugin->getProgram(), 5);
}

TEST_F(VykarionAsHosted, RendersFiniteAudioOfTheExpectedLength) {
    plugin->resume();
    std::vector<float> left(3000), right(3000);
    for (size_t i = 0; i < left.size(); ++i) {
        left[i] = 0.5f * std::sin(0.05f * float(i));
        right[i] = 0.25f * std::cos(0.031f * float(i));
    }
    const auto out = plugin->render({left, right}, 200, 256);
    ASSERT_EQ(out.size(), 2u);
    for (const auto& channel : out) {
        ASSERT_EQ(channel.size(), 3200u);
        for (float s : channel) ASSERT_TRUE(std::isfinite(s));
    }
    std::string name;
    EXPECT_TRUE(plugin->programNameIndexed(0, &name));
    EXPECT_FALSE(name.empty());
}

// While a program switch holds the instance's lock, audio passes through
// untouched, sample for sample.
TEST_F(VykarionAsHosted, PassesAudioThroughWhileTheProgramIsBusy) {
    plugin->resume();
    std::vector<float> left(2048), right(2048);
    for (size_t i = 0; i < left.size(); ++i) {
        left[i] = 0.9f * std::sin(0.013f * float(i));
        right[i] = float(i % 17) / 17.0f - 0.5f;
    }
    ASSERT_EQ(plugin->dispatch(vyk::effVendorSpecific, vyk::kHookIndex, vyk::kHookHoldLock), 1);
    const auto out = plugin->render({left, right}, 0, 512);
    EXPECT_EQ(plugin->dispatch(vyk::effVendorSpecific, vyk::kHookIndex, vyk::kHookReleaseLock), 1);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], left);
    EXPECT_EQ(out[1], right);
}

// The clip indicator lights once per clipping episode; a reset puts it out
// and the next clipping block lights it again.
TEST_F(VykarionAsHosted, ClipIndicatorLightsOncePerEpisode) {
    plugin->resume();
    auto clipCount = [&] {
        return plugin->dispatch(vyk::effVendorSpecific, vyk::kHookIndex, vyk::kHookClipLightCount);
    };
    const std::vector<float> loud(512 * 10, 4.0f);
    const intptr_t before = clipCount();
    plugin->render({loud, loud}, 0, 512);
    EXPECT_EQ(clipCount(), before + 1);
    plugin->render({loud, loud}, 0, 512);
    EXPECT_EQ(clipCount(), before + 1);
    plugin->suspend();
    plugin->resume();
    plugin->render({loud, loud}, 0, 512);
    EXPECT_EQ(clipCount(), before + 2);
}

// A program chunk of the current program, edited in its big-endian bytes.
struct ProgramChunk {
    std::vector<uint8_t> bytes;
    void put16(size_t at, int v) {
        bytes[44 + at] = uint8_t(v >> 8);
        bytes[44 + at + 1] = uint8_t(v);
    }
    void put32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[44 + at + i] = uint8_t(v >> (24 - 8 * i));
    }
    void putF(size_t at, float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        put32(at, bits);
    }
    // Slider s with one link, its range, value and description.
    void slider(int s, int link, float lo, float hi, float value, const std::string& desc) {
        for (int k = 0; k < 16; ++k) put16(1140 + 32 * s + 2 * k, k == 0 ? link : 0);
        putF(1364 + 4 * s, lo);
        putF(1392 + 4 * s, hi);
        putF(1420 + 4 * s, value);
        std::fill(bytes.begin() + 44 + 1448 + 32 * s, bytes.begin() + 44 + 1448 + 32 * (s + 1), 0);
        std::memcpy(bytes.data() + 44 + 1448 + 32 * s, desc.data(), desc.size());
    }
    void module(int m, int on, int wave, int process, float tc) {
        put16(708 + 2 * m, on);
        put16(1028 + 2 * m, wave);
        put16(948 + 2 * m, process);
        putF(996 + 4 * m, tc);
    }
    void out(int m, int c, int button, float level) {
        put16(144 + 4 * m + 2 * c, button);
        putF(80 + 8 * m + 4 * c, level);
    }
    void mod(int m, int k, int type, int dest, float amount) {
        put16(452 + 4 * m + 2 * k, type);
        put16(208 + 4 * m + 2 * k, dest);
        putF(484 + 8 * m + 4 * k, amount);
    }
};

// The tail a host is told, for patches restored through a program chunk.
TEST_F(VykarionAsHosted, TailFollowsThePatch) {
    plugin->resume();
    std::vector<uint8_t> saved;
    std::string error;
    ASSERT_TRUE(plugin->getChunk(true, &saved, &error)) << error;
    struct Case {
        const char* what;
        void (*edit)(ProgramChunk&);
        int32_t samples;
    };
    // clang-format off
    const Case cases[] = {
        {"sine heard", [](ProgramChunk& c) { c.module(0, 1, 8, 1, 0); c.out(0, 0, 1, 0.5f); }, 0},
        {"sine silent", [](ProgramChunk& c) { c.module(0, 1, 8, 1, 0); c.out(0, 0, 1, 0.0f); }, 66150},
        {"two delays", [](ProgramChunk& c) {
             c.module(0, 1, 6, 11, 44100); c.module(1, 1, 6, 11, 88200);
             c.out(0, 0, 1, 1); c.out(1, 1, 1, 1);
         }, 154350},
        {"mix loop", [](ProgramChunk& c) {
             c.module(0, 1, 6, 1, 0); c.module(1, 1, 6, 1, 0);
             c.mod(0, 0, 5, 1, 0.5f); c.mod(1, 1, 5, 0, 0.5f);
         }, 0},
    };
    // clang-format on
    for (const Case& k : cases) {
        ProgramChunk c{saved};
        std::fill(c.bytes.begin() + 44 + 1140, c.bytes.begin() + 44 + 1364, 0);  // no slider links
        for (int m = 0; m < 8; ++m) {
            c.module(m, 0, 1, 1, 0);
            for (int ch = 0; ch < 2; ++ch) {
                c.out(m, ch, 0, 0);
                c.mod(m, ch, 1, 0, 0);
            }
        }
        c.put32(12, 44100);
        k.edit(c);
        ASSERT_EQ(plugin->setChunk(c.bytes, true), 1) << k.what;
        EXPECT_EQ(plugin->dispatch(vst::effGetTailSize), k.samples) << k.what;
    }
}

// The editor flag is set, yet nothing needs a display: a host without one
// (a scanner, a render server) loads and renders, and an open fails cleanly.
TEST_F(VykarionAsHosted, HasAnEditorThatNeedsNoDisplay) {
    const char* display = getenv("DISPLAY");
    const std::string savedDisplay = display ? display : "";
    unsetenv("DISPLAY");
    EXPECT_TRUE(plugin->effect()->flags & vst::effFlagsHasEditor);
    vst::ERect* rect = nullptr;
    ASSERT_EQ(plugin->dispatch(vst::effEditGetRect, 0, 0, &rect), 1);
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->right - rect->left, 732);
    EXPECT_EQ(rect->bottom - rect->top, 462);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(plugin->dispatch(vst::effEditOpen, 0, 0, reinterpret_cast<void*>(uintptr_t(0x1E00007))), 0);
        plugin->dispatch(vst::effEditIdle);
        EXPECT_EQ(plugin->dispatch(vst::effEditKeyDown, 0, 2, nullptr, 0.0f), 0);
        plugin->dispatch(vst::effEditClose);
    }
    EXPECT_EQ(plugin->dispatch(vst::effEditOpen, 0, 0, nullptr), 0);

    plugin->resume();
    const auto out = plugin->render({std::vector<float>(2000, 0.25f)}, 0, 256);
    for (const auto& channel : out)
        for (float s : channel) ASSERT_TRUE(std::isfinite(s));

    // The editor draws headless for the test hook all the same.
    const std::string png = testing::TempDir() + std::to_string(getpid()) + "-vyk_plugin_editor.png";
    EXPECT_EQ(plugin->dispatch(vyk::effVendorSpecific, vyk::kHookIndex, vyk::kHookRenderEditor,
                               const_cast<char*>(png.c_str())),
              1);
    FILE* f = fopen(png.c_str(), "rb");
    ASSERT_TRUE(f);
    unsigned char header[24] = {};
    EXPECT_EQ(fread(header, 1, sizeof header, f), sizeof header);
    fclose(f);
    // The PNG header's width and height, big-endian.
    EXPECT_EQ((header[18] << 8) | header[19], 732);
    EXPECT_EQ((header[22] << 8) | header[23], 462);
    unlink(png.c_str());
    if (display) setenv("DISPLAY", savedDisplay.c_str(), 1);
}

// The degree sign of the descriptions, as a host sees it: the two UTF-8
// bytes of "°", the description split at its last blank as any other; texts
// longer than 31 bytes in UTF-8 lose whole characters only.
TEST_F(VykarionAsHosted, DegreeSignReachesTheHostInUtf8) {
    std::vector<uint8_t> saved;
    std::string error;
    ASSERT_TRUE(plugin->getChunk(true, &saved, &error)) << error;
    ProgramChunk c{saved};
    const int phase = 8 + 30 * 1 + 11;  // module 1's initial phase
    c.slider(0, phase, 0, 360, 90, "LFO Init Phase\xA1");
    c.slider(1, phase, 0, 500, 147, "\xA1 InitPhase");
    c.slider(2, phase, 0, 360, 0, std::string(31, '\xA1'));         // no blank: all name
    c.slider(3, phase, 0, 360, 0, "x " + std::string(29, '\xA1'));  // all label but the x
    c.slider(4, 0, 0, 0, 0, "");
    ASSERT_EQ(plugin->setChunk(c.bytes, true), 1);

    std::string fifteen;
    for (int i = 0; i < 15; ++i) fifteen += "\xC2\xB0";
    struct Case {
        int32_t index;
        std::string name, label, display;
    };
    const Case cases[] = {
        {0, "LFO Init", "Phase\xC2\xB0", "90.00"},
        {1, "\xC2\xB0", "InitPhase", "147.00"},
        {2, fifteen, " ", "0.00"},
        {3, "x", fifteen, "0.00"},
        {4, "---", "", " "},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(ReadText(*plugin, vst::effGetParamName, k.index, 32), k.name) << k.index;
        EXPECT_EQ(ReadText(*plugin, vst::effGetParamLabel, k.index, 32), k.label) << k.index;
        EXPECT_EQ(ReadText(*plugin, vst::effGetParamDisplay, k.index, 32), k.display) << k.index;
    }
    // Hosts that give more room still get no more than 31 bytes.
    EXPECT_EQ(plugin->parameterName(2), fifteen);

    // The record keeps its byte: the chunk saved now holds 0xA1, not UTF-8.
    std::vector<uint8_t> again;
    ASSERT_TRUE(plugin->getChunk(true, &again, &error)) << error;
    EXPECT_EQ(ChunkRecord{again}.description(1), "\xA1 InitPhase");
}

// A name a host gives a program arrives in UTF-8 and is kept in Mac OS
// Roman: "é" has a byte there, "ж" has none and is kept as "?". Chunks carry
// the stored bytes, and a host reading the name back gets UTF-8 again.
TEST_F(VykarionAsHosted, HostSetProgramNamesRoundTripThroughAChunk) {
    plugin->setProgram(12);
    plugin->setProgramName("Caf\xC3\xA9 \xD0\xB6");
    EXPECT_EQ(plugin->programName(), "Caf\xC3\xA9 ?");
    std::vector<uint8_t> chunk;
    std::string error;
    ASSERT_TRUE(plugin->getChunk(true, &chunk, &error)) << error;
    EXPECT_EQ(ChunkRecord{chunk}.name(), "Caf\x8E ?");

    std::unique_ptr<HostedPlugin> other = HostedPlugin::load(VYKARION_PATH, &error);
    ASSERT_TRUE(other) << error;
    other->open();
    other->setProgram(3);
    ASSERT_EQ(other->setChunk(chunk, true), 1);
    EXPECT_EQ(ReadText(*other, vst::effGetProgramName, 0, vst::kMaxProgNameLen + 1), "Caf\xC3\xA9 ?");
    EXPECT_EQ(ReadText(*other, vst::effGetProgramNameIndexed, 3, vst::kMaxProgNameLen + 1, -1), "Caf\xC3\xA9 ?");

    // Longer than the host's 24 bytes in UTF-8: cut before a character that
    // would not fit whole; the program keeps the whole name.
    std::string accents;
    for (int i = 0; i < 30; ++i) accents += "\xC3\xA9";
    plugin->dispatch(vst::effSetProgramName, 0, 0, accents.data());
    std::string twelve;
    for (int i = 0; i < 12; ++i) twelve += "\xC3\xA9";
    EXPECT_EQ(ReadText(*plugin, vst::effGetProgramName, 0, vst::kMaxProgNameLen + 1), twelve);
    std::string mixed = "a" + accents;  // 1 + 2k bytes: the cut leaves 23
    plugin->dispatch(vst::effSetProgramName, 0, 0, mixed.data());
    EXPECT_EQ(ReadText(*plugin, vst::effGetProgramName, 0, vst::kMaxProgNameLen + 1), "a" + twelve.substr(0, 22));
    ASSERT_TRUE(plugin->getChunk(true, &chunk, &error)) << error;
    EXPECT_EQ(ChunkRecord{chunk}.name(), "a" + std::string(30, '\x8E'));

    // Bytes that are not UTF-8: one "?" for each bad stretch; nothing is
    // read past the host's terminator.
    const char bad[] =
        "a\x80"
        "b\xE2\x82"
        "\0zzzz";
    plugin->dispatch(vst::effSetProgramName, 0, 0, const_cast<char*>(bad));
    EXPECT_EQ(plugin->programName(), "a?b?");
}

// Standard output to `outFile`, standard error to `errFile` if given.
int runVykhost(const std::vector<std::string>& args, const std::string& outFile, const std::string& errFile = "") {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!errFile.empty())
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> words{VYKHOST_PATH};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid;
    const int rc = posix_spawn(&pid, VYKHOST_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// HOME set to `home` for one run of the test host.
int runVykhostAtHome(const std::string& home, const std::vector<std::string>& args, const std::string& outFile,
                     const std::string& errFile = "") {
    const char* oldHome = getenv("HOME");
    const std::string saved = oldHome ? oldHome : "";
    setenv("HOME", home.c_str(), 1);
    const int rc = runVykhost(args, outFile, errFile);
    if (oldHome) setenv("HOME", saved.c_str(), 1);
    else unsetenv("HOME");
    return rc;
}

std::string FileText(const std::string& path) {
    std::string text;
    if (FILE* f = fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
        fclose(f);
    }
    return text;
}

std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The main job's path: a generated signal rendered with the test host gives
// the input's length plus the plug-in's tail.
TEST(VykarionWithVykhost, RendersTheGeneratedSignal) {
    const std::string dir = testing::TempDir();
    const std::string in = dir + "vyk_plugin_in.wav", out = dir + "vyk_plugin_out.wav", log = dir + "vyk_plugin.txt";
    ASSERT_EQ(runVykhost({"gen", in, "--seconds", "1", "--rate", "48000"}, log), 0);
    ASSERT_EQ(runVykhost({"render", VYKARION_PATH, in, out, "--program", "3", "--param", "0=0.5"}, log), 0);
    SF_INFO info{};
    SNDFILE* f = sf_open(out.c_str(), SFM_READ, &info);
    ASSERT_TRUE(f);
    sf_close(f);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.samplerate, 48000);
    EXPECT_GE(info.frames, 48000);
    EXPECT_LE(info.frames, 48000 + 60 * 48000);
    ASSERT_EQ(runVykhost({"info", VYKARION_PATH}, log), 0);
    for (const std::string& p : {in, out, log}) unlink(p.c_str());
}

// A program chunk of the plug-in whose only sound is module 0: a sine at
// eight times the tempo, the master of slider 0 in tempo units.
std::vector<uint8_t> TempoSineProgramChunk() {
    std::string error;
    auto plugin = HostedPlugin::load(VYKARION_PATH, &error);
    EXPECT_TRUE(plugin) << error;
    std::vector<uint8_t> chunk;
    if (!plugin) return chunk;
    plugin->open();
    EXPECT_TRUE(plugin->getChunk(true, &chunk, &error)) << error;
    if (chunk.size() != 44 + sizeof(vyk::ourSettingsRecord)) return {};

    vyk::ourSettingsRecord r;
    const std::vector<uint8_t> host = vyk::test::EncodeBig(chunk.data() + 44);
    std::memcpy(&r, host.data(), sizeof r);
    std::memset(r.oscOn, 0, sizeof r.oscOn);
    std::memset(r.panel.marked, 0, sizeof r.panel.marked);
    r.oscOn[0] = 1;
    r.wave[0] = vyk::kWaveSine;
    r.process[0] = vyk::kProcNoProcess;
    r.fBtn[0] = r.panel.kHzRptsS[0] = vyk::kFreqUnitTempo;
    r.freq[0] = 16.0f;  // eight times 120 a minute
    r.initPhase[0] = 0.0f;
    for (int c = 0; c < 2; ++c) {
        r.mod[0][c] = vyk::kModNoMod;
        r.chanOutBtn[0][c] = 1;
        r.chanOutAmp[0][c] = 0.5f;
    }
    r.panel.marked[0][0] = int16_t(vyk::LinkFromField(0, vyk::kFieldFreq));
    r.panel.linkScaling[0][0] = 1.0f;
    r.panel.sliderMin[0] = 0.0f;
    r.panel.sliderMax[0] = 16.0f;
    r.panel.sliderCurrent[0] = 8.0f;
    std::snprintf(r.panel.kDescS[0], sizeof r.panel.kDescS[0], "x Host Tempo");
    const std::vector<uint8_t> big = vyk::test::EncodeBig(&r);
    std::copy(big.begin(), big.end(), chunk.begin() + 44);
    return chunk;
}

// Frequency of a signal from its rising zero crossings (interpolated).
double MeasuredFrequency(const std::vector<float>& x, double rate) {
    double first = -1.0, last = -1.0;
    int crossings = 0;
    for (size_t i = 1; i < x.size(); ++i) {
        if (!(x[i - 1] < 0.0f && x[i] >= 0.0f)) continue;
        const double at = double(i - 1) + double(-x[i - 1]) / double(x[i] - x[i - 1]);
        if (first < 0.0) first = at;
        last = at;
        ++crossings;
    }
    return crossings > 1 ? (crossings - 1) * rate / (last - first) : 0.0;
}

// A program saved with its oscillator in tempo units renders at the tempo
// the host tells; a host that tells none, or 120, gets 120's rate.
TEST(VykarionWithVykhost, RendersAtTheHostTempo) {
    const std::string dir = testing::TempDir();
    const std::string in = dir + "vyk_tempo_in.wav", out = dir + "vyk_tempo_out.wav", log = dir + "vyk_tempo.txt",
                      program = dir + "vyk_tempo_program.bin";
    const std::vector<uint8_t> chunk = TempoSineProgramChunk();
    ASSERT_FALSE(chunk.empty());
    FILE* f = fopen(program.c_str(), "wb");
    ASSERT_TRUE(f);
    fwrite(chunk.data(), 1, chunk.size(), f);
    fclose(f);
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* w = sf_open(in.c_str(), SFM_WRITE, &info);
    ASSERT_TRUE(w);
    const std::vector<float> silence(44100, 0.0f);
    sf_writef_float(w, silence.data(), sf_count_t(silence.size()));
    sf_close(w);

    struct Case {
        std::vector<std::string> tempo;
        double hz;
    };
    const Case cases[] = {{{"--tempo", "90"}, 12.0}, {{"--tempo=120"}, 16.0}, {{}, 16.0}};
    for (const Case& c : cases) {
        std::vector<std::string> args{"render", VYKARION_PATH, in, out, "--program-chunk", program};
        args.insert(args.end(), c.tempo.begin(), c.tempo.end());
        ASSERT_EQ(runVykhost(args, log), 0);
        SF_INFO got{};
        SNDFILE* r = sf_open(out.c_str(), SFM_READ, &got);
        ASSERT_TRUE(r);
        std::vector<float> frames(size_t(got.frames) * size_t(got.channels));
        sf_readf_float(r, frames.data(), got.frames);
        sf_close(r);
        ASSERT_EQ(got.channels, 2);
        std::vector<float> left(size_t(got.frames));
        for (size_t i = 0; i < left.size(); ++i) left[i] = frames[2 * i];
        EXPECT_NEAR(MeasuredFrequency(left, 44100.0), c.hz, 0.01) << (c.tempo.empty() ? "no tempo" : c.tempo.back());
    }
    for (const std::string& p : {in, out, log, program}) unlink(p.c_str());
}

// The developer export: the program lands as bank source in the home folder,
// and the host says where.
TEST(VykarionWithVykhost, ExportsAProgramIntoTheHomeFolder) {
    char folder[] = "/tmp/vyk-export-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string log = std::string(folder) + "/log.txt";
    const int rc = runVykhostAtHome(folder, {"export", VYKARION_PATH, "--program", "3"}, log);
    const std::string said = FileText(log);
    const int unknown = runVykhostAtHome(folder, {"export", VYKARION_PATH, "--program", "No Such Program"}, log);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(unknown, 1);

    std::vector<std::string> exported;
    for (const std::string& name : FolderNames(folder))
        if (name.rfind("preset_", 0) == 0) exported.push_back(std::string(folder) + "/" + name);
    ASSERT_EQ(exported.size(), 1u);
    EXPECT_EQ(said.rfind("exported program 3 \"", 0), 0u) << said;
    EXPECT_EQ(said.substr(said.find("\" to ") + 5), exported[0] + "\n") << said;
    const std::string text = FileText(exported[0]);
    EXPECT_EQ(text.rfind("#pragma mark --------------------- INSERT NAME ---------------------\n", 0), 0u);
    EXPECT_NE(text.find("preset->VYKID = 314159265;\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 16), "presetcount++;\n\n");
    for (const std::string& p : {exported[0], log}) unlink(p.c_str());
    rmdir(folder);
}

// A home folder the plug-in cannot write into: no file anywhere, a failing
// exit and one line that says where the export could not go and why.
TEST(VykarionWithVykhost, ExportFailsWhenTheHomeFolderCannotBeWritten) {
    char folder[] = "/tmp/vyk-export-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string base = folder;
    FILE* f = fopen((base + "/file").c_str(), "w");
    ASSERT_TRUE(f);
    fclose(f);
    ASSERT_EQ(mkdir((base + "/read-only").c_str(), 0500), 0);
    struct Case {
        std::string home;
        const char* why;
    };
    std::vector<Case> cases{{base + "/missing", "No such file or directory"}, {base + "/file", "not a folder"}};
    if (geteuid() != 0) cases.push_back({base + "/read-only", "Permission denied"});  // root writes anywhere
    const std::string log = base + "/log.txt", err = base + "/err.txt";
    for (const Case& c : cases) {
        EXPECT_EQ(runVykhostAtHome(c.home, {"export", VYKARION_PATH, "--program", "12"}, log, err), 1) << c.home;
        const std::string said = FileText(err);
        EXPECT_EQ(said.rfind("vykhost: the program was not exported (" + c.home + ": " + c.why + "; ", 0), 0u) << said;
        EXPECT_NE(said.find("could not open " + c.home + "/preset_"), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(FileText(log), "");
    }
    EXPECT_EQ(FolderNames(base), (std::vector<std::string>{"err.txt", "file", "log.txt", "read-only"}));
    EXPECT_EQ(FolderNames(base + "/read-only"), std::vector<std::string>{});
    for (const char* name : {"/err.txt", "/file", "/log.txt"}) unlink((base + name).c_str());
    rmdir((base + "/read-only").c_str());
    rmdir(folder);
}

// An export cut short by a full disk fails and takes the cut file away,
// but never a file that was there before (the plug-in names its file after
// the second it writes, so the names of the next half minute are made
// first). The disk is a small file system of the test's own.
TEST(VykarionWithVykhost, AnExportCutShortLeavesNoFileOfItsOwn) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a file system needs root";
    char folder[] = "/tmp/vyk-full-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string base = folder;
    if (mount("tmpfs", folder, "tmpfs", 0, "size=64k") != 0) {
        rmdir(folder);
        GTEST_SKIP() << "cannot mount a tmpfs: " << strerror(errno);
    }
    const std::string err = base + "-err.txt";
    struct Unmount {
        const std::string& base;
        const std::string& err;
        ~Unmount() {
            EXPECT_EQ(umount(base.c_str()), 0);
            rmdir(base.c_str());
            unlink(err.c_str());
        }
    } unmount{base, err};
    // The name the plug-in gives program 12, as a roomy home shows it.
    const std::string roomy = base + "/roomy";
    ASSERT_EQ(mkdir(roomy.c_str(), 0700), 0);
    ASSERT_EQ(runVykhostAtHome(roomy, {"export", VYKARION_PATH, "--program", "12"}, "/dev/null"), 0);
    const std::vector<std::string> made = FolderNames(roomy);
    ASSERT_EQ(made.size(), 1u);
    const std::string prefix = made[0].substr(0, made[0].rfind('_') + 1);
    unlink((roomy + "/" + made[0]).c_str());
    rmdir(roomy.c_str());
    const std::string home = base + "/home";
    ASSERT_EQ(mkdir(home.c_str(), 0700), 0);
    const long now = long(time(nullptr));
    for (long second = now - 1; second < now + 30; ++second) {
        FILE* f = std::fopen((home + "/" + prefix + std::to_string(second) + ".c").c_str(), "w");
        ASSERT_TRUE(f);
        std::fclose(f);
    }

    // Fill the disk to the last byte.
    FILE* filler = std::fopen((base + "/filler").c_str(), "w");
    ASSERT_TRUE(filler);
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {}
    std::fclose(filler);

    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "files there before" : "no file there before");
        if (!before)
            for (const std::string& name : FolderNames(home)) unlink((home + "/" + name).c_str());
        const std::vector<std::string> names = FolderNames(home);
        EXPECT_EQ(runVykhostAtHome(home, {"export", VYKARION_PATH, "--program", "12"}, "/dev/null", err), 1);
        const std::string said = FileText(err);
        EXPECT_NE(said.find(": the plug-in wrote an incomplete export\n"), std::string::npos) << said;
        EXPECT_EQ(FolderNames(home), names);
    }
}

std::vector<float> ReadFrames(const std::string& path, SF_INFO* info) {
    *info = SF_INFO{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, info);
    if (!f) return {};
    std::vector<float> frames(size_t(info->frames) * size_t(info->channels));
    sf_readf_float(f, frames.data(), info->frames);
    sf_close(f);
    return frames;
}

// The host hears every echo out: on 0.1 s of noise, the file holds what a
// render with a long --tail holds up to the last frame above -120 dBFS and
// ends right after it, however long the silence before (220's echo comes
// back after 11 s) and past the tail the plug-in answers (134 answers 1.5 s
// and sounds to about 9 s). A program that never falls silent is cut at the
// host's cap of 60 s; --tail sets the tail outright.
TEST(VykarionWithVykhost, RendersTheTailUntilTheSoundEnds) {
    char folder[] = "/tmp/vyk-tail-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string dir = std::string(folder) + "/";
    const std::string in = dir + "in.wav", out = dir + "out.wav", log = dir + "log.txt", whole = dir + "whole.wav";
    constexpr float kSilence = 1e-6f;
    struct Case {
        std::vector<std::string> options;
        int rate;
        int64_t tail;  // -1: up to the last sound, after `endsAfter` seconds
        const char* report;
        double endsAfter = 0.0;
    };
    const Case cases[] = {
        {{"--program", "220"}, 44100, -1, " tail; silent after frame ", 12.0},  // Tessaril 4
        {{"--program", "134"}, 44100, -1, " tail; silent after frame ", 8.0},   // Submarine
        {{"--program", "Tone Generator"}, 8000, 60 * 8000, " tail; still sounding at the host's cap of 60 s), "},
        {{"--program", "175", "--tail", "0"}, 44100, 0, " + 0 tail; as --tail asked), "},
        {{"--program", "175", "--tail=0.25"}, 44100, 11025, " + 11025 tail; as --tail asked), "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options[1]);
        // 0.1 s of noise, then 0.9 s of silence.
        std::vector<float> signal(size_t(c.rate), 0.0f);
        uint32_t seed = 12345;
        for (size_t i = 0; i < size_t(c.rate / 10); ++i) {
            seed = seed * 1664525u + 1013904223u;
            signal[i] = 0.5f * float(int32_t(seed)) / 2147483648.0f;
        }
        SF_INFO info{};
        info.samplerate = c.rate;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        SNDFILE* w = sf_open(in.c_str(), SFM_WRITE, &info);
        ASSERT_TRUE(w);
        sf_writef_float(w, signal.data(), sf_count_t(signal.size()));
        sf_close(w);

        std::vector<std::string> args{"render", VYKARION_PATH, in, out};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(runVykhost(args, log), 0);
        EXPECT_NE(FileText(log).find(c.report), std::string::npos) << FileText(log);
        SF_INFO got{};
        const std::vector<float> frames = ReadFrames(out, &got);
        ASSERT_EQ(got.channels, 2);
        const int64_t input = c.rate;
        if (c.tail >= 0) {
            EXPECT_EQ(got.frames, input + c.tail);
            continue;
        }
        ASSERT_GT(got.frames, std::llround(c.endsAfter * c.rate));
        EXPECT_NE(FileText(log).find("silent after frame " + std::to_string(got.frames - 1) + "), "), std::string::npos)
            << FileText(log);
        std::vector<std::string> longer = args;
        longer[3] = whole;
        longer.insert(longer.end(), {"--tail", "60"});
        ASSERT_EQ(runVykhost(longer, log), 0);
        SF_INFO all{};
        const std::vector<float> wholeFrames = ReadFrames(whole, &all);
        ASSERT_LT(got.frames, all.frames);
        EXPECT_TRUE(std::equal(frames.begin(), frames.end(), wholeFrames.begin()));
        float after = 0.0f;
        for (size_t i = frames.size(); i < wholeFrames.size(); ++i) after = std::max(after, std::fabs(wholeFrames[i]));
        EXPECT_LE(after, kSilence);
        EXPECT_GT(std::max(std::fabs(frames[frames.size() - 2]), std::fabs(frames.back())), kSilence);
    }
    for (const std::string& p : {in, out, log, whole}) unlink(p.c_str());
    rmdir(folder);
}

// The editor's picture goes where the output points: through a link to the
// file it names, into a FIFO to its reader, never in their place, and to
// standard output however it is spelt.
TEST(VykarionWithVykhost, DrawsThePictureWhereTheOutputPoints) {
    char folder[] = "/tmp/vyk-picture-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string base = std::string(folder) + "/", log = base + "log.txt";
    auto picture = [&](const std::string& name) {
        return runVykhost({"picture", VYKARION_PATH, base + name, "--program", "129"}, log);
    };
    ASSERT_EQ(picture("plain.png"), 0);
    const std::string expected = FileText(base + "plain.png");
    ASSERT_GT(expected.size(), 1000u);

    ASSERT_EQ(symlink("target.png", (base + "link.png").c_str()), 0);
    EXPECT_EQ(picture("link.png"), 0);
    EXPECT_EQ(FileText(base + "target.png"), expected);
    struct stat st {};
    EXPECT_TRUE(lstat((base + "link.png").c_str(), &st) == 0 && S_ISLNK(st.st_mode));

    ASSERT_EQ(mkfifo((base + "fifo.png").c_str(), 0600), 0);
    vykhost::test::FifoReader reader(base + "fifo.png");
    EXPECT_EQ(picture("fifo.png"), 0);
    EXPECT_EQ(reader.finish(), expected);
    EXPECT_TRUE(lstat((base + "fifo.png").c_str(), &st) == 0 && S_ISFIFO(st.st_mode));

    // Standard output by another spelling gets the picture alone; the line
    // goes to standard error.
    EXPECT_EQ(runVykhost({"picture", VYKARION_PATH, "/dev/./stdout", "--program", "129"}, log, base + "err.txt"), 0);
    EXPECT_EQ(FileText(log), expected);
    EXPECT_EQ(FileText(base + "err.txt").rfind("/dev/./stdout: the main page of program 129", 0), 0u);
    unlink((base + "err.txt").c_str());
    EXPECT_EQ(FolderNames(folder),
              (std::vector<std::string>{"fifo.png", "link.png", "log.txt", "plain.png", "target.png"}));
    for (const std::string& name : FolderNames(folder)) unlink((base + name).c_str());
    rmdir(folder);
}

}  // namespace
