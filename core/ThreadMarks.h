// Marks one object keeps per thread: scopes raise them on their own thread
// and lower them again (inside a callback of the instance, inside an
// operation that tells the host, the editor writing), and each thread asks
// only after its own. A short table of the threads that hold a mark now,
// with no lock and no allocation, and no thread-local storage either: its
// first use on a thread allocates in a loaded library, and the audio thread
// raises marks too. Likewise the threads that process audio for an
// instance (ProcessingThreads).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace vyk {

template <int Kinds>
class ThreadMarks {
    // A slot belongs to one thread while it holds any mark; only that thread
    // writes or reads its depths.
    struct Slot {
        std::atomic<std::thread::id> owner{};
        int32_t depth[Kinds] = {};
        int32_t total = 0;
    };

public:
    // How deep this thread is in scopes of mark `kind`.
    int32_t depth(int kind) const {
        const std::thread::id me = std::this_thread::get_id();
        for (const Slot& slot : slots_)
            if (slot.owner.load(std::memory_order_acquire) == me) return slot.depth[kind];
        return 0;
    }

    // Holds mark `kind` of this thread while it lives. With more threads at
    // once than the table holds the scope holds nothing: no host runs that
    // many threads in one instance.
    class Scope {
    public:
        Scope(ThreadMarks& marks, int kind) : kind_(kind), slot_(marks.claim()) {
            if (!slot_) return;
            ++slot_->depth[kind_];
            ++slot_->total;
        }
        ~Scope() { lower(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        // Lowers the mark now, before the scope ends.
        void lower() {
            if (!slot_) return;
            --slot_->depth[kind_];
            if (--slot_->total == 0) slot_->owner.store(std::thread::id(), std::memory_order_release);
            slot_ = nullptr;
        }

    private:
        int kind_;
        Slot* slot_;
    };

private:
    static constexpr int kSlots = 16;

    // This thread's slot, taken when it has none.
    Slot* claim() {
        const std::thread::id me = std::this_thread::get_id();
        for (Slot& slot : slots_)
            if (slot.owner.load(std::memory_order_acquire) == me) return &slot;
        for (Slot& slot : slots_) {
            std::thread::id none;
            if (slot.owner.compare_exchange_strong(none, me, std::memory_order_acq_rel)) return &slot;
        }
        return nullptr;
    }

    Slot slots_[kSlots];
};

// The threads that process audio for one instance, each with the time of
// its last block. A host may run an instance's blocks on any of its process
// threads and call other opcodes on them between blocks; such a thread
// counts as processing from its first block until the host stops processing
// (forget) or it has processed no block for a pause. Lock-free, no
// allocation, no thread-local storage.
class ProcessingThreads {
public:
    using Clock = std::chrono::steady_clock;

    // A block on this thread, now.
    void mark() {
        const std::thread::id me = std::this_thread::get_id();
        const int64_t now = Now();
        Slot* stalest = &slots_[0];
        for (Slot& slot : slots_)
            if (slot.owner.load(std::memory_order_acquire) == me) {
                slot.last.store(now, std::memory_order_relaxed);
                return;
            }
        for (Slot& slot : slots_) {
            std::thread::id none;
            if (slot.owner.compare_exchange_strong(none, me, std::memory_order_acq_rel)) {
                slot.last.store(now, std::memory_order_relaxed);
                return;
            }
            if (slot.last.load(std::memory_order_relaxed) < stalest->last.load(std::memory_order_relaxed))
                stalest = &slot;
        }
        // More threads than the table holds: the one idle longest gives way.
        stalest->last.store(now, std::memory_order_relaxed);
        stalest->owner.store(me, std::memory_order_release);
    }

    // This thread processed a block less than `pause` ago.
    bool processes(Clock::duration pause) const {
        const std::thread::id me = std::this_thread::get_id();
        for (const Slot& slot : slots_)
            if (slot.owner.load(std::memory_order_acquire) == me)
                return Now() - slot.last.load(std::memory_order_relaxed) < pause.count();
        return false;
    }

    // The host stopped processing: no thread processes until its next block.
    void forget() {
        for (Slot& slot : slots_) slot.owner.store(std::thread::id(), std::memory_order_release);
    }

private:
    struct Slot {
        std::atomic<std::thread::id> owner{};
        std::atomic<int64_t> last{0};  // in Clock's ticks
    };
    static int64_t Now() { return int64_t(Clock::now().time_since_epoch().count()); }

    static constexpr int kSlots = 16;
    Slot slots_[kSlots];
};

}  // namespace vyk
