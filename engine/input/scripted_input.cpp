#include "engine/input/scripted_input.h"

#include <charconv>

#include "engine/input/input.h"

namespace engine {
namespace {

template <class T>
bool parse_number(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<ScriptedPress> ScriptedPress::parse(std::string_view text) {
    ScriptedPress p;
    size_t at = text.find('@');
    std::string_view head = text.substr(0, at);
    if (at != std::string_view::npos) {
        std::string_view frames = text.substr(at + 1);
        size_t dash = frames.find('-');
        if (!parse_number(frames.substr(0, dash), p.from)) return std::nullopt;
        if (dash != std::string_view::npos) {
            uint64_t to = 0;
            if (!parse_number(frames.substr(dash + 1), to) || to <= p.from) return std::nullopt;
            p.to = to;
        }
    }
    size_t colon = head.find(':');
    p.action = std::string(head.substr(0, colon));
    if (p.action.empty()) return std::nullopt;
    if (colon != std::string_view::npos) {
        if (!parse_number(head.substr(colon + 1), p.strength) || p.strength < 0 || p.strength > 1)
            return std::nullopt;
    }
    return p;
}

void ScriptedInput::apply(Input& input, uint64_t frame) {
    for (Entry& e : presses_) {
        bool due = frame >= e.press.from && (!e.press.to || frame < *e.press.to);
        if (due && !e.held) {
            input.action_press(e.press.action, e.press.strength);
        } else if (!due && e.held) {
            input.action_release(e.press.action);
        }
        e.held = due;
    }
}

}  // namespace engine
