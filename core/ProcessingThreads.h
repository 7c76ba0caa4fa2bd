// The threads that process audio for one instance, each with the time its
// last processing call ended. A host may run an instance's blocks on any of
// its process threads, a pool of one per core or more, deliver events on
// them, and call other opcodes on them between those calls. Such a thread
// counts as processing from the end of its first processing call until it
// has been idle for a pause, or until it says itself that it stopped (mains
// off or close on that very thread). Nothing another thread does ends it: a
// host may switch the instance off and on from its window's thread while
// its audio thread goes on.
//
// One table, made with the instance: lock-free, no thread-local storage, and
// nothing a processing call does allocates. A thread looks only at a short
// window of slots that its id hashes to, and takes its own, a free one or
// that of a thread that paused. A thread that finds no room in its window is
// not placed: while such a thread processed within a pause, every thread the
// table does not know counts as processing too, so its news waits and no
// block does.
//
// A slot's states, and who writes its fields:
//
//   state     | owner         | last
//   ----------+---------------+--------------------------------------
//   free      | none          | a time of no meaning
//   owned     | the thread    | the end of its last processing call
//   claiming  | (in change)   | kClaiming
//
// - `last` leaves free or owned only by a swap of the very time seen for
//   kClaiming: a new thread taking a free slot or one whose owner paused,
//   or the owner leaving. Whoever swaps first has the slot; only that
//   thread then writes `owner`, and it ends the claim by storing a time.
// - The owner renews its slot by swapping the time it saw for the time
//   now. A claim since its look makes that swap fail, so a claim never
//   takes the slot of an owner that renewed, and an owner never believes
//   it renewed a slot it lost.
// - Readers take `last` first, then `owner`: the time a claim stored shows
//   its new owner.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace vyk {

class ProcessingThreads {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr size_t kDefaultSlots = 1024;

    explicit ProcessingThreads(size_t slots = kDefaultSlots)
        : mask_(RoundUpToPowerOfTwo(slots) - 1), slots_(new Slot[mask_ + 1]) {}

    // A processing call on this thread ends now.
    void mark(Clock::duration pause) {
        const std::thread::id me = std::this_thread::get_id();
        int64_t now = 0;
        // Claims race with other new threads: a few looks, then unplaced.
        // Each look reads the clock anew: a thread held up between two
        // looks ends its call at the last.
        for (int attempt = 0; attempt < 4; ++attempt) {
            now = Now();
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

    // This thread's last processing call ended less than `pause` ago.
    bool processes(Clock::duration pause) const {
        const int64_t now = Now();
        const Look look = lookAt(std::this_thread::get_id(), now, pause);
        if (look.own) return now - look.ownLast < pause.count();
        const int64_t unplaced = unplacedAt_.load(std::memory_order_acquire);
        return unplaced != kNever && now - unplaced < pause.count();
    }

    // The host says on this thread that it stopped processing: this thread
    // counts no more, and its slot is free. Other threads keep theirs. One
    // the table had no room for may still be taken for an unplaced one, at
    // most for the pause.
    void leave() {
        const std::thread::id me = std::this_thread::get_id();
        // Only a claim of a slot it let pause can move its time: then it
        // has none to free.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const Look look = lookAt(me, Now(), Clock::duration::max());
            if (!look.own) return;
            int64_t seen = look.ownLast;
            if (!look.own->last.compare_exchange_strong(seen, kClaiming, std::memory_order_acq_rel)) continue;
            look.own->owner.store(std::thread::id(), std::memory_order_release);
            look.own->last.store(look.ownLast, std::memory_order_release);
            return;
        }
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
    // Marks, never times: the clock counts up from far above either.
    static constexpr int64_t kClaiming = INT64_MIN;
    static constexpr int64_t kNever = INT64_MIN + 1;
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
    // When a thread last found no room (kNever: none has yet).
    std::atomic<int64_t> unplacedAt_{kNever};
    void (*renewHook_)(void*) = nullptr;
    void* renewHookArg_ = nullptr;
};

}  // namespace vyk
