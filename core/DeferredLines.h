// Lines kept to be printed later, in order: by a thread that processes audio
// (which never prints) for a call on another thread, and by any thread while
// it holds a lock the audio thread takes. Room is made once, with the
// instance; past it the lines are counted, and the count is one line of its
// own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

namespace vyk {

class DeferredLines {
public:
    // Each line is `format`, a literal with one "%.*s", and a name of at
    // most kNameBytes bytes.
    static constexpr size_t kLines = 512;
    static constexpr size_t kNameBytes = 64;

    DeferredLines() : lines_(new Line[kLines]) {}

    // Keeps a line; no allocation, no print.
    void keep(const char* format, const char* name, size_t nameLen) {
        if (count_ == kLines) {
            ++dropped_;
            return;
        }
        Line& line = lines_[count_++];
        line.format = format;
        line.nameLen = nameLen < kNameBytes ? nameLen : kNameBytes;
        std::memcpy(line.name, name, line.nameLen);
    }

    // Hands every kept line, and the count of those past the room, to `to`
    // (empty), in order; no allocation.
    void moveTo(DeferredLines& to) {
        lines_.swap(to.lines_);
        std::swap(count_, to.count_);
        std::swap(dropped_, to.dropped_);
    }
    bool empty() const { return count_ == 0 && dropped_ == 0; }

    // Prints what was kept, in order, then how many did not fit; forgets it.
    void print(std::FILE* to) {
        for (size_t i = 0; i < count_; ++i) std::fprintf(to, lines_[i].format, int(lines_[i].nameLen), lines_[i].name);
        if (dropped_) std::fprintf(to, "Vykarion: %llu more such lines not printed\n", (unsigned long long)dropped_);
        if (count_ || dropped_) std::fflush(to);
        count_ = 0;
        dropped_ = 0;
    }

private:
    struct Line {
        const char* format;
        size_t nameLen;
        char name[kNameBytes];
    };
    std::unique_ptr<Line[]> lines_;
    size_t count_ = 0;
    uint64_t dropped_ = 0;
};

}  // namespace vyk
