// Marks one object keeps per thread: scopes raise them on their own thread
// and lower them again (inside a callback of the instance, inside an
// operation that tells the host, the editor writing), and each thread asks
// only after its own. A short table of the threads that hold a mark now,
// with no lock and no allocation, and no thread-local storage either: its
// first use on a thread allocates in a loaded library, and the audio thread
// raises marks too. The threads that process audio for an instance are
// kept alike, for any number of them (ProcessingThreads).
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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
        const Slot* slot = find();
        return slot ? slot->depth[kind] : 0;
    }

    // This thread may hold mark `kind`: it does, or it has no slot while a
    // scope of that kind found none either. For a mark whose holder must
    // never pass unseen (a callback of the instance), more threads at once
    // than the table holds make every thread it does not know count.
    bool mayHold(int kind) const {
        const Slot* slot = find();
        if (slot) return slot->depth[kind] > 0;
        return unplaced_[kind].load(std::memory_order_acquire) > 0;
    }

    // Holds mark `kind` of this thread while it lives.
    class Scope {
    public:
        Scope(ThreadMarks& marks, int kind) : marks_(marks), kind_(kind), slot_(marks.claim()) {
            if (!slot_) {
                marks_.unplaced_[kind_].fetch_add(1, std::memory_order_acq_rel);
                return;
            }
            ++slot_->depth[kind_];
            ++slot_->total;
        }
        ~Scope() { lower(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        // Lowers the mark now, before the scope ends.
        void lower() {
            if (lowered_) return;
            lowered_ = true;
            if (!slot_) {
                marks_.unplaced_[kind_].fetch_sub(1, std::memory_order_acq_rel);
                return;
            }
            --slot_->depth[kind_];
            if (--slot_->total == 0) slot_->owner.store(std::thread::id(), std::memory_order_release);
            slot_ = nullptr;
        }

    private:
        ThreadMarks& marks_;
        int kind_;
        Slot* slot_;
        bool lowered_ = false;
    };

private:
    static constexpr int kSlots = 16;

    const Slot* find() const {
        const std::thread::id me = std::this_thread::get_id();
        for (const Slot& slot : slots_)
            if (slot.owner.load(std::memory_order_acquire) == me) return &slot;
        return nullptr;
    }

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
    // Scopes held now that found no slot, per kind.
    std::atomic<int32_t> unplaced_[Kinds] = {};
};

// The threads that process audio for one instance, each with the time its
// last block ended. A host may run an instance's blocks on any of its
// process threads, a pool of one per core or more, and call other opcodes on
// them between blocks; such a thread counts as processing from its first
// block until the host stops processing (forget) or it has processed no
// block for a pause after the end of its last one.
//
// One table, made with the instance: lock-free, no thread-local storage, and
// nothing a block does allocates. A thread looks only at a short window of
// slots that its id hashes to, and takes its own, a free one or that of a
// thread that paused. A slot changes hands only by whoever first swaps its
// time for a claim mark, the owner renewing it included, so no live owner
// loses its slot. A thread that finds no room in its window is not placed:
// while such a thread processed within a pause, every thread the table does
// not know counts as processing too, so its news waits and no block does.
class ProcessingThreads {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr size_t kDefaultSlots = 1024;

    explicit ProcessingThreads(size_t slots = kDefaultSlots)
        : mask_(RoundUpToPowerOfTwo(slots) - 1), slots_(new Slot[mask_ + 1]) {}

    // A block on this thread, at its start and at its end.
    void mark(Clock::duration pause) {
        const std::thread::id me = std::this_thread::get_id();
        const int64_t now = Now();
        // Claims race with other new threads: a few looks, then unplaced.
        for (int attempt = 0; attempt < 4; ++attempt) {
            const Look look = lookAt(me, now, pause);
            if (look.own) {
                if (renewHook_) renewHook_(renewHookArg_);
                // Fails only when a claim took the slot since the look.
                int64_t seen = look.ownLast;
                if (look.own->last.compare_exchange_strong(seen, now, std::memory_order_acq_rel)) return;
                continue;
            }
            if (look.free && take(*look.free, look.freeLast, me, now)) return;
            if (look.paused && take(*look.paused, look.pausedLast, me, now)) return;
            if (!look.free && !look.paused) break;
        }
        int64_t seen = unplacedAt_.load(std::memory_order_relaxed);
        while (seen < now && !unplacedAt_.compare_exchange_weak(seen, now, std::memory_order_acq_rel)) {}
    }

    // This thread's last block ended less than `pause` ago.
    bool processes(Clock::duration pause) const {
        const int64_t now = Now();
        const Look look = lookAt(std::this_thread::get_id(), now, pause);
        if (look.own) return now - look.ownLast < pause.count();
        const int64_t unplaced = unplacedAt_.load(std::memory_order_acquire);
        return unplaced != kNever && now - unplaced < pause.count();
    }

    // The host stopped processing: no thread processes until its next block.
    void forget() {
        for (size_t i = 0; i <= mask_; ++i) slots_[i].owner.store(std::thread::id(), std::memory_order_release);
        unplacedAt_.store(kNever, std::memory_order_release);
    }

    // For a test: runs between a thread's look at its own slot and its
    // renewal of it, on that thread.
    void setRenewHook(void (*hook)(void*), void* arg) {
        renewHook_ = hook;
        renewHookArg_ = arg;
    }

private:
    struct Slot {
        std::atomic<std::thread::id> owner{};
        std::atomic<int64_t> last{0};  // in Clock's ticks, or kClaiming
    };
    static constexpr int64_t kClaiming = INT64_MIN;
    static constexpr int64_t kNever = INT64_MIN;
    static constexpr size_t kWindow = 32;

    static int64_t Now() { return int64_t(Clock::now().time_since_epoch().count()); }
    static size_t RoundUpToPowerOfTwo(size_t n) {
        size_t p = 1;
        while (p < n) p <<= 1;
        return p;
    }
    size_t Home(std::thread::id id) const { return std::hash<std::thread::id>{}(id)&mask_; }
    size_t window() const { return mask_ + 1 < kWindow ? mask_ + 1 : kWindow; }

    // Whoever swaps the time it saw for the claim mark has the slot: its
    // owner renewing it meanwhile, or another claim, makes the swap fail.
    static bool take(Slot& slot, int64_t seen, std::thread::id me, int64_t now) {
        if (!slot.last.compare_exchange_strong(seen, kClaiming, std::memory_order_acq_rel)) return false;
        slot.owner.store(me, std::memory_order_release);
        slot.last.store(now, std::memory_order_release);
        return true;
    }

    // What a thread's window holds for it: its own slot, else the first
    // free one and the first whose owner paused, each with the time seen.
    struct Look {
        Slot* own = nullptr;
        Slot* free = nullptr;
        Slot* paused = nullptr;
        int64_t ownLast = 0, freeLast = 0, pausedLast = 0;
    };
    Look lookAt(std::thread::id me, int64_t now, Clock::duration pause) const {
        Look look;
        const size_t first = Home(me);
        for (size_t i = 0; i < window(); ++i) {
            Slot& slot = slots_[(first + i) & mask_];
            // The time first: a claim that has ended shows its new owner.
            const int64_t last = slot.last.load(std::memory_order_acquire);
            if (last == kClaiming) continue;  // changing hands now
            const std::thread::id owner = slot.owner.load(std::memory_order_acquire);
            if (owner == me) {
                look.own = &slot;
                look.ownLast = last;
                return look;
            }
            if (owner == std::thread::id()) {
                if (!look.free) look.free = &slot, look.freeLast = last;
            } else if (!look.paused && now - last >= pause.count()) {
                look.paused = &slot, look.pausedLast = last;
            }
        }
        return look;
    }

    const size_t mask_;
    std::unique_ptr<Slot[]> slots_;
    // When a thread last found no room (kNever: not since the last forget).
    std::atomic<int64_t> unplacedAt_{kNever};
    void (*renewHook_)(void*) = nullptr;
    void* renewHookArg_ = nullptr;
};

}  // namespace vyk
