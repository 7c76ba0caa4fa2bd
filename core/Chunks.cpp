// Host chunks: the instance's state as a big-endian byte block, a program
// (header + the current record) or a bank (header + the whole table).
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "core/AVyk.h"
#include "core/ByteOrder.h"
#include "core/FieldUnits.h"
#include "core/UsableProgram.h"

namespace vyk {

namespace {

// How each byte of a record travels: width 1 as stored (texts, gaps), 2 and 4
// as big-endian numbers of that width.
struct ByteRange {
    uint32_t begin;
    uint32_t end;
    uint32_t width;
    bool unitBlock;  // time units and tempo-sync saves: newer chunks only
};

#define VYK_OFF(field) uint32_t(offsetof(ourSettingsRecord, field))
constexpr ByteRange kRecordPlan[] = {
    {VYK_OFF(version), VYK_OFF(gapAfterVersion), 2, false},
    {VYK_OFF(gapAfterVersion), VYK_OFF(VYKID), 1, false},
    {VYK_OFF(VYKID), VYK_OFF(flags), 4, false},
    {VYK_OFF(flags), VYK_OFF(gapAfterFlags), 2, false},
    {VYK_OFF(gapAfterFlags), VYK_OFF(rate), 1, false},
    {VYK_OFF(rate), VYK_OFF(chanOutBtn), 4, false},  // rate, accPhase, chanOutAmp
    {VYK_OFF(chanOutBtn), VYK_OFF(DCoffset), 2, false},
    {VYK_OFF(DCoffset), VYK_OFF(dest), 4, false},
    {VYK_OFF(dest), VYK_OFF(envFolFract), 2, false},
    {VYK_OFF(envFolFract), VYK_OFF(fBtn), 4, false},  // envFolFract, envFolThresh
    {VYK_OFF(fBtn), VYK_OFF(filterFreq), 2, false},
    {VYK_OFF(filterFreq), VYK_OFF(mod), 4, false},  // .. maxDelaySamples
    {VYK_OFF(mod), VYK_OFF(modAmp), 2, false},
    {VYK_OFF(modAmp), VYK_OFF(note), 4, false},
    {VYK_OFF(note), VYK_OFF(numRpts), 2, false},  // note .. numPitchIns
    {VYK_OFF(numRpts), VYK_OFF(oct), 4, false},
    {VYK_OFF(oct), VYK_OFF(phaseDist), 2, false},      // oct, oscOn
    {VYK_OFF(phaseDist), VYK_OFF(process), 4, false},  // phaseDist .. power
    {VYK_OFF(process), VYK_OFF(quant), 2, false},
    {VYK_OFF(quant), VYK_OFF(wave), 4, false},                      // quant, TC
    {VYK_OFF(wave), VYK_OFF(panel.sliderMin), 2, false},            // wave, panel buttons, marked
    {VYK_OFF(panel.sliderMin), VYK_OFF(panel.kDescS), 4, false},    // slider ranges and values
    {VYK_OFF(panel.kDescS), VYK_OFF(panel.linkScaling), 1, false},  // descriptions, comment
    {VYK_OFF(panel.linkScaling), VYK_OFF(lastBuffer), 4, false},
    {VYK_OFF(lastBuffer), VYK_OFF(gapAfterLastBuffer), 2, false},
    {VYK_OFF(gapAfterLastBuffer), VYK_OFF(disposedFlag), 1, false},
    {VYK_OFF(disposedFlag), VYK_OFF(tcBtn), 4, false},  // disposedFlag, token
    {VYK_OFF(tcBtn), VYK_OFF(tcUndo), 2, true},
    {VYK_OFF(tcUndo), VYK_OFF(fBtnUndo), 4, true},                          // tcUndo, freqUndo
    {VYK_OFF(fBtnUndo), VYK_OFF(categorySav), 2, true},                     // fBtnUndo, tcBtnUndo
    {VYK_OFF(categorySav), uint32_t(sizeof(ourSettingsRecord)), 1, false},  // categorySav, nameSav
};
#undef VYK_OFF

constexpr bool PlanCoversRecord() {
    uint32_t at = 0;
    for (const ByteRange& r : kRecordPlan) {
        if (r.begin != at || r.end <= r.begin || (r.end - r.begin) % r.width != 0 || r.begin % r.width != 0)
            return false;
        at = r.end;
    }
    return at == sizeof(ourSettingsRecord);
}
static_assert(PlanCoversRecord(), "the byte-order plan must cover the record once, word-aligned");

constexpr uint32_t kOlderChunkVersion = 0x00010100;

void SwapHeaderWords(uint8_t* header) {
    for (size_t at = 0; at < kChunkHeaderWordBytes; at += 4) SwapWordAt(header + at, 4);
}

int32_t ReadHostInt32(const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void WriteHostInt32(uint8_t* p, int32_t v) { std::memcpy(p, &v, 4); }

// One SyncSaves in its chunk order: min, max, current, descriptions, entry
// units, tempo. The same walk reads and writes.
template <typename Saves, typename Visit>
void WalkSyncSaves(Saves& saves, Visit&& visit) {
    for (auto* values : {saves.min, saves.max, saves.current})
        for (int s = 0; s < kNumSliders; ++s) visit(values[s]);
    visit(saves.desc);
    for (int m = 0; m < kNumModules; ++m) visit(saves.hzRpts[m]);
    visit(saves.tempo);
}

void EncodeSyncSaves(uint8_t* at, const SyncSaves& saves) {
    WalkSyncSaves(saves, [&](const auto& v) {
        using T = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<T, float>) {
            WriteBig32(at, FloatBits(v));
            at += 4;
        } else if constexpr (std::is_same_v<T, int16_t>) {
            WriteBig16(at, uint16_t(v));
            at += 2;
        } else {
            std::memcpy(at, v, sizeof v);
            at += sizeof v;
        }
    });
}

// False when a value could not come back into a slider (not finite).
bool DecodeSyncSaves(const uint8_t* at, SyncSaves& to) {
    bool finite = true;
    WalkSyncSaves(to, [&](auto& v) {
        using T = std::remove_reference_t<decltype(v)>;
        if constexpr (std::is_same_v<T, float>) {
            v = std::bit_cast<float>(ReadBig32(at));
            finite = finite && std::isfinite(v);
            at += 4;
        } else if constexpr (std::is_same_v<T, int16_t>) {
            v = int16_t(ReadBig16(at));
            at += 2;
        } else {
            std::memcpy(v, at, sizeof v);
            at += sizeof v;
        }
    });
    return finite;
}

SyncBlock FindSyncBlock(const uint8_t* chunk, uint32_t byteSize, const ChunkHeader& h) {
    // Only chunks whose records carry their saves in order have a way back.
    if (h.numRecords <= 0 || h.chunkVersion <= int32_t(kOlderChunkVersion)) return {};
    const uint64_t at = uint64_t(h.headerSize) + uint64_t(h.numRecords) * uint64_t(h.recordSize);
    if (at + kSyncBlockHeaderBytes > byteSize) return {};
    const uint8_t* block = chunk + at;
    if (int32_t(ReadBig32(block)) != kSyncBlockMagic || int32_t(ReadBig32(block + 4)) != kSyncBlockVersion) return {};
    const uint32_t size = ReadBig32(block + 8);
    const uint32_t count = ReadBig32(block + 16);
    if (count > uint32_t(kNumPrograms) || size != kSyncBlockHeaderBytes + count * kSyncEntryBytes ||
        size > byteSize - at)
        return {};
    const uint8_t* entries = block + kSyncBlockHeaderBytes;
    for (uint32_t e = 0; e < count; ++e) {
        const uint8_t* entry = entries + e * kSyncEntryBytes;
        const int32_t record = int32_t(ReadBig32(entry));
        SyncSaves saves;
        if (record < 0 || record >= h.numRecords || !DecodeSyncSaves(entry + 4, saves)) return {};
    }
    return {true, entries, count, (ReadBig32(block + 12) & 1u) != 0};
}

}  // namespace

void SwapRecordFields(uint8_t* record, size_t bytes, bool withUnitBlock) {
    bytes = std::min(bytes, sizeof(ourSettingsRecord));
    for (const ByteRange& r : kRecordPlan) {
        if (r.width == 1 || (r.unitBlock && !withUnitBlock)) continue;
        const size_t end = std::min<size_t>(r.end, bytes);
        for (size_t at = r.begin; at + r.width <= end; at += r.width) SwapWordAt(record + at, r.width);
    }
}

void ForceDataEndian(uint8_t* chunk, size_t size, bool isBigEndian) {
    if (!chunk || size < kChunkHeaderWordBytes) return;
    if (isBigEndian) SwapHeaderWords(chunk);
    const int32_t version = ReadHostInt32(chunk + offsetof(ChunkHeader, chunkVersion));
    const uint32_t headerSize = uint32_t(ReadHostInt32(chunk + offsetof(ChunkHeader, headerSize)));
    const int32_t numRecords = ReadHostInt32(chunk + offsetof(ChunkHeader, numRecords));
    const uint32_t recordSize = uint32_t(ReadHostInt32(chunk + offsetof(ChunkHeader, recordSize)));
    if (!isBigEndian) SwapHeaderWords(chunk);

    const uint64_t perRecord = std::min<uint64_t>(recordSize, sizeof(ourSettingsRecord));
    if (headerSize < kChunkHeaderWordBytes || perRecord == 0) return;
    for (int64_t k = 0; k < int64_t(numRecords); ++k) {
        const uint64_t at = uint64_t(headerSize) + uint64_t(k) * recordSize;
        if (at >= size) break;
        SwapRecordFields(chunk + at, size_t(std::min<uint64_t>(perRecord, size - at)),
                         version > int32_t(kOlderChunkVersion));
    }
}

// ---- Save ---------------------------------------------------------------------

int32_t AVyk::getChunk(void** data, bool isPreset) {
    // Nothing written is nothing to save: a host must not take a stale block.
    return savesettings(data, isPreset);
}

int32_t AVyk::savesettings(void** data, bool isPreset) {
    if (!data) return 0;
    // stateLock only: a save never costs the audio a block.
    std::lock_guard<StateLock> g(stateLock());
    UpdateParameters();

    std::memcpy(chunkBuffer.get(), chunkHeader.get(), sizeof(ChunkHeader));
    chunkBuffer[offsetof(ChunkHeader, randomByte)] = uint8_t(std::rand() & 0xB7);
    *data = chunkBuffer.get();

    int32_t size;
    uint8_t* records = chunkBuffer.get() + sizeof(ChunkHeader);
    if (isPreset) {
        currentSettings->version = kRecordVersion;
        WriteHostInt32(chunkBuffer.get() + offsetof(ChunkHeader, numRecords), 1);
        WriteHostInt32(chunkBuffer.get() + offsetof(ChunkHeader, currentProgram), 0);
        std::memcpy(records, currentSettings, sizeof(ourSettingsRecord));
        size = presetChunkSize;
    } else {
        for (int32_t p = 0; p < kNumPrograms; ++p) programs[p].version = kRecordVersion;
        WriteHostInt32(chunkBuffer.get() + offsetof(ChunkHeader, numRecords), kNumPrograms);
        WriteHostInt32(chunkBuffer.get() + offsetof(ChunkHeader, currentProgram), presetIndex);
        std::memcpy(records, programs.get(), sizeof(ourSettingsRecord) * kNumPrograms);
        size = bankChunkSize;
    }
    ForceDataEndian(chunkBuffer.get(), size_t(size), false);
    return size + int32_t(WriteSyncBlock(chunkBuffer.get() + size, isPreset));
}

uint32_t AVyk::WriteSyncBlock(uint8_t* block, bool isPreset) {
    // A chunk of an instance with sync off whose programs are all as their
    // own rates is as it always was: no block.
    uint32_t count = 0;
    uint8_t* entry = block + kSyncBlockHeaderBytes;
    auto add = [&](int32_t record, const SyncSaves& saves) {
        WriteBig32(entry, uint32_t(record));
        EncodeSyncSaves(entry + 4, saves);
        entry += kSyncEntryBytes;
        ++count;
    };
    SyncSaves current;
    StoreSyncSaves(current);
    if (isPreset) {
        if (tempoSyncOn) add(0, current);
    } else {
        for (int32_t p = 0; p < kNumPrograms; ++p) {
            if (p == presetIndex) {
                if (tempoSyncOn) add(p, current);
            } else if (leftSynced_[p].held) {
                add(p, leftSynced_[p].saves);
            }
        }
    }
    if (count == 0 && !tempoSyncOn) return 0;
    const uint32_t size = kSyncBlockHeaderBytes + count * kSyncEntryBytes;
    WriteBig32(block, uint32_t(kSyncBlockMagic));
    WriteBig32(block + 4, uint32_t(kSyncBlockVersion));
    WriteBig32(block + 8, size);
    WriteBig32(block + 12, tempoSyncOn ? 1u : 0u);
    WriteBig32(block + 16, count);
    return size;
}

void AVyk::TakeWaysBack(const Incoming& in) {
    for (uint32_t e = 0; e < in.sync.count; ++e) {
        const uint8_t* entry = in.sync.entries + e * kSyncEntryBytes;
        const int64_t k = int64_t(int32_t(ReadBig32(entry))) - in.chunkFirst;
        if (k < 0 || k >= in.count) continue;  // a record the chunk holds but that was not taken
        LeftSynced& left = leftSynced_[in.first + k];
        DecodeSyncSaves(entry + 4, left.saves);
        MakeSyncSavesUsable(left.saves);
        left.held = true;
    }
}

// ---- Restore ------------------------------------------------------------------

int32_t AVyk::setChunk(void* data, int32_t byteSize, bool isPreset) {
    if (byteSize <= 0) return 0;
    return restoresettings(data, uint32_t(byteSize), isPreset) ? 1 : 0;
}

bool AVyk::restoresettings(const void* data, uint32_t byteSize, bool isPreset) {
    // Everything is checked before anything is locked or changed; the
    // host's block is only read.
    if (!data || byteSize < kChunkHeaderWordBytes) return false;
    const uint8_t* chunk = static_cast<const uint8_t*>(data);

    uint8_t words[kChunkHeaderWordBytes];
    std::memcpy(words, chunk, sizeof words);
    SwapHeaderWords(words);
    ChunkHeader h{};
    std::memcpy(&h, words, sizeof words);

    if (h.magic != kChunkMagic) return false;
    if (h.headerSize > sizeof(ChunkHeader)) return false;

    const int32_t most = isPreset ? 1 : kNumPrograms;
    const int32_t count = h.numRecords <= 0 ? 0 : std::min(h.numRecords, most);
    const uint64_t perRecord = std::min<uint64_t>(h.recordSize, sizeof(ourSettingsRecord));
    // A program chunk may carry several records and name the one to take.
    const int64_t first = (isPreset && h.currentProgram > 0 && h.currentProgram < h.numRecords) ? h.currentProgram : 0;
    const int64_t last = isPreset ? first : int64_t(count) - 1;
    // 64-bit: index x size cannot wrap (below 2^31 x 2^32).
    auto recordAt = [&](int64_t k) { return uint64_t(h.headerSize) + uint64_t(k) * uint64_t(h.recordSize); };
    if (uint64_t(byteSize) < uint64_t(h.headerSize) + uint64_t(count) * perRecord) return false;
    if (count > 0 && uint64_t(byteSize) < recordAt(last) + perRecord) return false;

    const bool withUnitBlock = h.chunkVersion > int32_t(kOlderChunkVersion);
    Incoming in;
    in.count = count;
    in.chunkFirst = first;
    in.sync = FindSyncBlock(chunk, byteSize, h);
    // A bank makes the program it was saved on current; a number it cannot
    // hold leaves the current one.
    if (!isPreset && h.currentProgram >= 0 && h.currentProgram < kNumPrograms) in.select = h.currentProgram;
    auto take = [&](ourSettingsRecord* dst, int64_t k) {
        uint8_t* bytes = reinterpret_cast<uint8_t*>(dst);
        std::memcpy(bytes, chunk + recordAt(k), size_t(perRecord));
        SwapRecordFields(bytes, size_t(perRecord), withUnitBlock);
    };

    HostValues tell(*this);
    AskHostTempo();  // the restored program converts with the song's tempo
    {
        ProgramSwitch lock(*this);
        LeaveCurrentProgram();
        if (isPreset) {
            in.first = presetIndex;
            if (count > 0) take(currentSettings, first);
        } else {
            for (int32_t k = 0; k < count; ++k) take(&programs[k], k);
        }
        ProgramsCameIn(in);
    }

    {
        std::lock_guard<StateLock> g(stateLock());
        const int32_t entries =
            std::min<int32_t>(std::min<int32_t>(chunkHeader->numMidiMaps, kNumSliders), h.numMidiMaps);
        for (int32_t i = 0; i < entries; ++i) {
            const uint64_t cc = offsetof(ChunkHeader, midiCC) + uint64_t(i);
            const uint64_t channel = offsetof(ChunkHeader, midiCC) + uint64_t(h.numMidiMaps) + uint64_t(i);
            if (channel >= byteSize || cc >= byteSize) continue;  // keeps what it had
            chunkHeader->midiCC[i] = chunk[cc];
            chunkHeader->midiChannel[i] = chunk[channel];
        }
    }

    if (in.select >= 0) {
        curProgram.store(in.select, std::memory_order_relaxed);
        PostUpdate_Preset();
    }
    UpdateTailSize();
    // The restored program may carry another name: the same news as a rename.
    editorNews_.post(EditorNews::kProgram | EditorNews::kProgramName);
    return true;
}

}  // namespace vyk
