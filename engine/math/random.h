#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// A small, fast random generator (PCG32) with the draws the game uses. Its results depend only
// on the seed, on every platform, so a seeded run repeats exactly.
class RandomNumberGenerator {
public:
    RandomNumberGenerator();  // seeded from the clock
    explicit RandomNumberGenerator(uint64_t seed) { set_seed(seed); }

    void set_seed(uint64_t seed);
    uint64_t seed() const { return seed_; }
    void randomize();  // a new seed from the clock

    uint32_t randi();                               // any 32-bit value
    double randf();                                 // uniform in [0, 1)
    double randf_inclusive();                       // uniform in [0, 1]
    double randf_range(double from, double to);     // uniform between the two
    int64_t randi_range(int64_t from, int64_t to);  // uniform whole number, both ends included
    bool chance(double p) { return randf() < p; }

    template <class T>
    void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) {
            size_t j = static_cast<size_t>(bounded(static_cast<uint32_t>(i)));
            std::swap(v[i - 1], v[j]);
        }
    }
    // Index of a uniformly drawn element of a container of `size` elements; size must be > 0.
    size_t pick_index(size_t size) {
        return static_cast<size_t>(bounded(static_cast<uint32_t>(size)));
    }

private:
    uint32_t bounded(uint32_t bound);  // uniform in [0, bound)

    uint64_t seed_ = 0;
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

}  // namespace engine
