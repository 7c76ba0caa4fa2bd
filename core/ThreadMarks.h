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
// threads, a pool of one per core or more, and call other opcodes on them
// between blocks; such a thread counts as processing from its first block
// until the host stops processing (forget) or it has processed no block for
// a pause. Lock-free and no thread-local storage; a block never allocates:
// a new thread takes a free slot, else that of a thread that paused, else
// the spare segment kept ready, which a call off the processing threads
// (reserve) replaces with one as large as all before it.
class ProcessingThreads {
public:
    using Clock = std::chrono::steady_clock;

    ProcessingThreads() : first_(kFirstSlots), spare_(new Segment(kFirstSlots)) {}
    ~ProcessingThreads() {
        delete spare_.load();
        for (Segment* s = first_.next.load(); s;) {
            Segment* next = s->next.load();
            delete s;
            s = next;
        }
    }
    ProcessingThreads(const ProcessingThreads&) = delete;
    ProcessingThreads& operator=(const ProcessingThreads&) = delete;

    // A block on this thread, now.
    void mark(Clock::duration pause) {
        const std::thread::id me = std::this_thread::get_id();
        const int64_t now = Now();
        // Claims race with other new threads: a few tries, then the spare.
        for (int attempt = 0; attempt < 4; ++attempt) {
            Claim free, paused;
            for (const Segment* s = &first_; s; s = s->next.load(std::memory_order_acquire))
                for (size_t i = 0; i < s->count; ++i) {
                    Slot& slot = s->slots[i];
                    const std::thread::id owner = slot.owner.load(std::memory_order_acquire);
                    const int64_t last = slot.last.load(std::memory_order_acquire);
                    if (owner == me) {
                        slot.last.store(now, std::memory_order_release);
                        return;
                    }
                    if (owner == std::thread::id()) {
                        if (!free.slot) free = {&slot, owner, last};
                    } else if (!paused.slot && now - last >= pause.count()) {
                        paused = {&slot, owner, last};
                    }
                }
            if (free.slot ? free.take(me, now) : paused.slot && paused.take(me, now)) return;
        }
        Segment* spare = spare_.exchange(nullptr, std::memory_order_acq_rel);
        if (!spare) return;  // unknown until reserve() makes room: no host gets here
        spare->slots[0].last.store(now, std::memory_order_release);
        spare->slots[0].owner.store(me, std::memory_order_release);
        Segment* at = &first_;
        for (;;) {
            Segment* none = nullptr;
            if (at->next.compare_exchange_weak(none, spare, std::memory_order_acq_rel)) break;
            if (none) at = none;
        }
    }

    // This thread processed a block less than `pause` ago.
    bool processes(Clock::duration pause) const {
        const std::thread::id me = std::this_thread::get_id();
        for (const Segment* s = &first_; s; s = s->next.load(std::memory_order_acquire))
            for (size_t i = 0; i < s->count; ++i)
                if (s->slots[i].owner.load(std::memory_order_acquire) == me)
                    return Now() - s->slots[i].last.load(std::memory_order_acquire) < pause.count();
        return false;
    }

    // The host stopped processing: no thread processes until its next block.
    void forget() {
        for (Segment* s = &first_; s; s = s->next.load(std::memory_order_acquire))
            for (size_t i = 0; i < s->count; ++i) s->slots[i].owner.store(std::thread::id(), std::memory_order_release);
    }

    // Keeps room for threads yet to come; never on a thread that processes.
    void reserve() {
        if (spare_.load(std::memory_order_acquire)) return;
        auto* segment = new Segment(linkedSlots());
        Segment* none = nullptr;
        if (!spare_.compare_exchange_strong(none, segment, std::memory_order_acq_rel)) delete segment;
    }

    // Threads the table holds now, the spare's included.
    size_t capacity() const {
        const Segment* spare = spare_.load(std::memory_order_acquire);
        return linkedSlots() + (spare ? spare->count : 0);
    }

private:
    struct Slot {
        std::atomic<std::thread::id> owner{};
        std::atomic<int64_t> last{0};  // in Clock's ticks
    };
    struct Segment {
        explicit Segment(size_t n) : count(n), slots(new Slot[n]) {}
        const size_t count;
        std::unique_ptr<Slot[]> slots;
        std::atomic<Segment*> next{nullptr};
    };
    static int64_t Now() { return int64_t(Clock::now().time_since_epoch().count()); }
    size_t linkedSlots() const {
        size_t slots = 0;
        for (const Segment* s = &first_; s; s = s->next.load(std::memory_order_acquire)) slots += s->count;
        return slots;
    }
    // A slot as a scan saw it, free or its owner paused. Its time is
    // renewed before its owner changes, so no other new thread sees it
    // paused meanwhile, and of two claims of one slot only one gets on.
    struct Claim {
        Slot* slot = nullptr;
        std::thread::id owner;
        int64_t last = 0;
        bool take(std::thread::id me, int64_t now) {
            return slot->last.compare_exchange_strong(last, now, std::memory_order_acq_rel) &&
                   slot->owner.compare_exchange_strong(owner, me, std::memory_order_acq_rel);
        }
    };

    // Room for a host's pool of one thread per core on most machines, and
    // as many again in the spare before any call has to make more.
    static constexpr size_t kFirstSlots = 128;
    Segment first_;
    std::atomic<Segment*> spare_;
};

}  // namespace vyk
