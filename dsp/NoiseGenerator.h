// The white-noise source draws from the same pseudo-random sequence as the C
// library's rand() on glibc (the additive feedback generator of degree 31
// behind random()), with the same range 0 .. 2^31 - 1. The library function
// takes a process-wide lock; this one keeps its state per engine, so the
// audio thread never waits and two instances do not disturb each other.
#pragma once

#include <cstdint>

namespace vyk {

class NoiseGenerator {
public:
    static constexpr int32_t kMax = 2147483647;

    explicit NoiseGenerator(uint32_t seed = 1) { Seed(seed); }

    // Same seeding as srand(seed): the state is spread with the minimal
    // standard generator, then the first 310 draws are discarded.
    void Seed(uint32_t seed) {
        if (seed == 0) seed = 1;
        int32_t word = int32_t(seed);
        state_[0] = uint32_t(word);
        for (int i = 1; i < kDegree; ++i) {
            const int32_t hi = word / 127773;
            const int32_t lo = word % 127773;
            word = 16807 * lo - 2836 * hi;
            if (word < 0) word += 2147483647;
            state_[i] = uint32_t(word);
        }
        front_ = kSeparation;
        rear_ = 0;
        for (int i = 0; i < kDegree * 10; ++i) Next();
    }

    // Next draw, 0 .. kMax.
    int32_t Next() {
        state_[front_] += state_[rear_];
        const uint32_t value = state_[front_] >> 1;
        if (++front_ == kDegree) front_ = 0;
        if (++rear_ == kDegree) rear_ = 0;
        return int32_t(value);
    }

private:
    static constexpr int kDegree = 31;
    static constexpr int kSeparation = 3;
    uint32_t state_[kDegree];
    int front_ = kSeparation;
    int rear_ = 0;
};

}  // namespace vyk
