#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Input;

// Input given on the command line for headless runs: "ACTION[:STRENGTH][@FROM[-TO]]" holds
// ACTION at STRENGTH (default 1) from physics frame FROM (default 0) until frame TO (default:
// to the end), for example "ui_right:1" or "ui_accept@30-31".
struct ScriptedPress {
    std::string action;
    double strength = 1.0;
    uint64_t from = 0;
    std::optional<uint64_t> to;

    // Empty when `text` is not such a press; then `problem`, when given, says what is wrong.
    static std::optional<ScriptedPress> parse(std::string_view text,
                                              std::string* problem = nullptr);
};

// Presses and releases the scripted actions as the physics frames go by.
class ScriptedInput {
public:
    void add(ScriptedPress press) { presses_.push_back({std::move(press), false}); }
    bool empty() const { return presses_.empty(); }
    // Call before the physics step numbered `frame` (the first is 0).
    void apply(Input& input, uint64_t frame);

private:
    struct Entry {
        ScriptedPress press;
        bool held;
    };
    std::vector<Entry> presses_;
};

}  // namespace engine
