#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/color.h"

namespace game {

// The colour rules of a price label, shared by both price buttons: red and locked while the
// currency is below the price, else the state colour of the button's focus, hover and press.
// Each step answers the theme colour to give the label now, or nothing to leave it.
class PriceTag {
public:
    static constexpr engine::Color SHORT_COLOR{1, 0, 0};
    static constexpr std::string_view NORMAL = "font_color";
    static constexpr std::string_view PRESSED = "font_color_pressed";
    static constexpr std::string_view FOCUS = "font_color_focus";
    static constexpr std::string_view HOVER = "font_color_hover";

    int64_t value = 0;

    // The currency test: true when the label is to turn red (then locked).
    bool test(int64_t price, int64_t currency) {
        color_locked_ = currency < price;
        return color_locked_;
    }
    std::optional<std::string_view> reinitialize() {
        color_locked_ = focused_ = hovered_ = pressed_ = false;
        return NORMAL;
    }
    std::optional<std::string_view> press() {
        pressed_ = true;
        return unless_locked(PRESSED);
    }
    std::optional<std::string_view> focus_entered() {
        focused_ = true;
        return unless_locked(FOCUS);
    }
    std::optional<std::string_view> focus_exited() {
        focused_ = false;
        if (!hovered_) pressed_ = false;
        return hovered_ || pressed_ ? std::nullopt : unless_locked(NORMAL);
    }
    std::optional<std::string_view> mouse_entered() {
        hovered_ = true;
        return unless_locked(HOVER);
    }
    std::optional<std::string_view> mouse_exited() {
        hovered_ = false;
        if (!focused_) pressed_ = false;
        return focused_ || pressed_ ? std::nullopt : unless_locked(NORMAL);
    }

    bool color_locked() const { return color_locked_; }
    bool focused() const { return focused_; }
    bool hovered() const { return hovered_; }
    bool pressed() const { return pressed_; }

private:
    std::optional<std::string_view> unless_locked(std::string_view name) const {
        if (color_locked_) return std::nullopt;
        return name;
    }

    bool focused_ = false;
    bool hovered_ = false;
    bool pressed_ = false;
    bool color_locked_ = false;
};

}  // namespace game
