/*
 * Generates pseudo-random numbers from a 64-bit state that randi advances by one step per call.
 * The other draws are built on randi, so the order and number of calls decide what a seeded
 * sequence yields.
 */
#include "engine/math/random.h"

#include <chrono>

namespace engine {

RandomNumberGenerator::RandomNumberGenerator() { randomize(); }

void RandomNumberGenerator::randomize() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Mix in this object's address so two generators made in the same tick differ.
    set_seed(static_cast<uint64_t>(now) ^ (reinterpret_cast<uintptr_t>(this) << 16));
}

void RandomNumberGenerator::set_seed(uint64_t seed) {
    seed_ = seed;
    // Resetting the state makes the sequence depend on the seed alone, not on earlier draws. The
    // increment is forced odd, which the generator needs for its full period.
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    randi();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    randi();
}

uint32_t RandomNumberGenerator::randi() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask keeps the left shift in 0 to 31 when `rot` is 0, where a shift by 32 would be
    // undefined.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

uint32_t RandomNumberGenerator::bounded(uint32_t bound) {
    if (bound == 0) return 0;
    // Equals 2^32 mod bound. For bound 6 it is 4, so draws 0 to 3 are rejected and the remaining
    // 4294967292 values divide evenly by 6.
    uint32_t threshold = (-bound) % bound;
    for (;;) {
        uint32_t r = randi();
        if (r >= threshold) return r % bound;
    }
}

double RandomNumberGenerator::randf() {
    // 53 random bits from two draws.
    uint64_t hi = randi() >> 5u, lo = randi() >> 6u;
    return static_cast<double>((hi << 26u) | lo) * (1.0 / 9007199254740992.0);
}

double RandomNumberGenerator::randf_inclusive() {
    uint64_t hi = randi() >> 5u, lo = randi() >> 6u;
    // Dividing by 2^53 - 1, the largest value the bits can form, makes 1.0 reachable.
    return static_cast<double>((hi << 26u) | lo) * (1.0 / 9007199254740991.0);
}

double RandomNumberGenerator::randf_range(double from, double to) {
    return from + (to - from) * randf_inclusive();
}

int64_t RandomNumberGenerator::randi_range(int64_t from, int64_t to) {
    if (to < from) std::swap(from, to);
    // Counts both ends: 1 to 6 gives a span of 6, and bounded returns 0 to 5. Spans over 32 bits
    // need two draws.
    uint64_t span = static_cast<uint64_t>(to - from) + 1u;
    if (span == 0 || span > 0xffffffffULL) {
        uint64_t r = (static_cast<uint64_t>(randi()) << 32u) | randi();
        return span == 0 ? static_cast<int64_t>(r) : from + static_cast<int64_t>(r % span);
    }
    return from + static_cast<int64_t>(bounded(static_cast<uint32_t>(span)));
}

}  // namespace engine
