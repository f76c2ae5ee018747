#pragma once

#include <string>
#include <vector>

namespace test_support {

// Records what happened, in order, for tests that check sequences.
struct Journal {
    std::vector<std::string> entries;
    void add(std::string e) { entries.push_back(std::move(e)); }
    void clear() { entries.clear(); }
};

}  // namespace test_support
