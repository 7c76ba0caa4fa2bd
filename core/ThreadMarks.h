// Marks one object keeps per thread: scopes raise them on their own thread
// and lower them again (inside a callback of the instance, inside an
// operation that tells the host, the editor writing), and each thread asks
// only after its own. A short table of the threads that hold a mark now,
// with no lock and no allocation, and no thread-local storage either: its
// first use on a thread allocates in a loaded library, and the audio thread
// raises marks too.
#pragma once

#include <atomic>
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
    // The one answer to whether this thread holds mark `kind`. A scope that
    // found the table full is counted apart, and the table cannot tell
    // whose it is: while any such scope of the kind lives, every thread
    // holds the mark, also one whose other scopes have a slot. When unsure,
    // "holds" is the safe side for every reader: the audio thread passes
    // for one, an operation leaves its telling to the one around it.
    bool holds(int kind) const {
        if (unplaced_[kind].load(std::memory_order_acquire) > 0) return true;
        const Slot* slot = find();
        return slot && slot->depth[kind] > 0;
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

}  // namespace vyk
