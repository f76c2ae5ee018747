/*
 * Reads presses written as text and plays them into Input as frames pass. `parse` cuts the text at
 * '@', then the frames at '-' and the head at ':', and reports the first problem it meets. `apply`
 * compares each press's frame range with the current frame and calls Input only when the press
 * starts or ends.
 */
#include "engine/input/scripted_input.h"

#include <charconv>

#include "engine/input/input.h"

namespace engine {
namespace {

template <class T>
bool parse_number(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // `from_chars` stops at the first character it cannot use, so the end check is what refuses
    // text such as "12x".
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<ScriptedPress> ScriptedPress::parse(std::string_view text, std::string* problem) {
    auto refuse = [&](std::string why) -> std::optional<ScriptedPress> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    auto quoted = [](std::string_view part) { return "\"" + std::string(part) + "\""; };
    ScriptedPress p;
    size_t at = text.find('@');
    // Without an '@' the position is `npos`, and `substr` then takes the whole text.
    std::string_view head = text.substr(0, at);
    if (at != std::string_view::npos) {
        std::string_view frames = text.substr(at + 1);
        size_t dash = frames.find('-');
        std::string_view from = frames.substr(0, dash);
        if (!parse_number(from, p.from))
            return refuse("the first frame " + quoted(from) + " is not a whole number");
        if (dash != std::string_view::npos) {
            std::string_view to_text = frames.substr(dash + 1);
            uint64_t to = 0;
            if (!parse_number(to_text, to))
                return refuse("the last frame " + quoted(to_text) + " is not a whole number");
            // The end frame is exclusive, so equal numbers would hold nothing: "30-31" covers
            // frame 30 alone.
            if (to <= p.from) {
                return refuse("the press ends at frame " + std::to_string(to) +
                              ", not after it starts (" + std::to_string(p.from) + ")");
            }
            p.to = to;
        }
    }
    size_t colon = head.find(':');
    p.action = std::string(head.substr(0, colon));
    if (p.action.empty()) return refuse("no action name");
    if (colon != std::string_view::npos) {
        std::string_view strength = head.substr(colon + 1);
        // The range test is written as a negation so that "nan", which `from_chars` accepts, is
        // refused too.
        if (!parse_number(strength, p.strength) || !(p.strength >= 0 && p.strength <= 1))
            return refuse("the strength " + quoted(strength) + " is not a number from 0 to 1");
    }
    return p;
}

void ScriptedInput::apply(Input& input, uint64_t frame) {
    for (Entry& e : presses_) {
        // A press without an end frame stays due for good once it has started.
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
