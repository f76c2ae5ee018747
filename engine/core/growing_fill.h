#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// Sets `list` to `count` copies of `value`. A plain assign makes room for exactly `count`, so a
// count that creeps up step after step (a crowd pressing closer) would reallocate at every
// step; here the room at least doubles when it must grow.
template <class T>
void fill_growing(std::vector<T>& list, size_t count, const T& value) {
    if (count > list.capacity()) list.reserve(std::max(count, list.capacity() * 2));
    list.assign(count, value);
}

}  // namespace engine
