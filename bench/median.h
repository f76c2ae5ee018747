#pragma once

#include <algorithm>
#include <vector>

// The middle of the turns' figures: one slow turn (the machine busy elsewhere) does not move it.
inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
