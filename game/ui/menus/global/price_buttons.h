#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/global/my_texture_button.h"
#include "game/ui/menus/global/price_tag.h"

namespace engine {
class Label;
class Texture;
}  // namespace engine

namespace game {

class GoldIcon;

// The run's currency: its gold, or its maximum health under the shop's pay-with-health rule;
// 0 outside a game.
int64_t run_currency(const engine::Node& from);

// A plain button showing a price beside a currency icon; the price turns red while the
// currency is short of it and stays red through every state. Without a currency the run's is
// tested; screens outside the run pass the player's own. The label is tinted as a whole with
// the button's theme colours.
class ButtonWithIcon : public MyMenuButton {
public:
    explicit ButtonWithIcon(std::string name = "ButtonWithIcon");

    void set_value(int64_t value);
    void set_value(int64_t value, int64_t currency);
    void set_color_from_currency();
    void set_color_from_currency(int64_t currency);
    void set_color_from_currency2(int64_t value, int64_t currency);
    void set_text(std::string new_text);
    void set_icon(std::shared_ptr<engine::Texture> icon);
    void reinitialize_colors();

    // The state colours; the button wires them to its own signals.
    void on_pressed() override;
    void on_focus_entered_price();
    void on_focus_exited_price();
    void on_mouse_entered_price();
    void on_mouse_exited_price();

    int64_t value() const { return tag_.value; }
    const PriceTag& tag() const { return tag_; }
    engine::Label* label() const { return label_; }
    GoldIcon* gold_icon() const { return icon_; }

private:
    void apply(std::optional<std::string_view> color_name);

    PriceTag tag_;
    engine::Label* label_ = nullptr;
    GoldIcon* icon_ = nullptr;
};

// The shop's reroll button: "Reroll - price", or a text of the shop's own ("Free").
class RerollButton : public ButtonWithIcon {
public:
    RerollButton() : ButtonWithIcon("RerollButton") {}
    void init(int64_t value, const std::string& custom_text = "");
};

// A plain button with a lock picture over it.
class LockedButton : public MyMenuButton {
public:
    explicit LockedButton(std::string name = "LockedButton");
    engine::Control* lockImage = nullptr;
};

// A picture button showing a price, with the rules of ButtonWithIcon; the colours are the
// label's own theme colours, tinting only the label's drawing.
class TextureButtonWithIcon : public MyTextureButton {
public:
    explicit TextureButtonWithIcon(std::string name = "TextureButtonWithIcon");

    void set_value(int64_t value);
    void set_value(int64_t value, int64_t currency);
    void set_color_from_currency();
    void set_color_from_currency(int64_t currency);
    void set_text(std::string new_text);
    void set_icon(std::shared_ptr<engine::Texture> icon);
    void reinitialize_colors();

    void on_pressed() override;
    void on_focus_entered_price();
    void on_focus_exited_price();
    void on_mouse_entered_price();
    void on_mouse_exited_price();

    int64_t value() const { return tag_.value; }
    const PriceTag& tag() const { return tag_; }
    engine::Label* label() const { return label_; }
    GoldIcon* gold_icon() const { return icon_; }

private:
    void apply(std::optional<std::string_view> color_name);

    PriceTag tag_;
    engine::Label* label_ = nullptr;
    GoldIcon* icon_ = nullptr;
};

}  // namespace game
