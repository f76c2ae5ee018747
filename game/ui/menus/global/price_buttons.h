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

// A button of `Base` (MyMenuButton or MyTextureButton) showing a price beside a currency icon:
// the price turns red while the currency is short of it and stays red through every state, else
// it takes the state colour of the button's focus, hover and press (`PriceTag`). Without a
// currency the run's is tested; screens outside the run pass the player's own. The two kinds
// differ only in how a colour tints the label: a plain button tints the label as a whole with
// its own theme colours, a picture button only the label's drawing with the label's colours.
template <class Base>
class PricedButton : public Base {
public:
    void set_value(int64_t value);
    void set_value(int64_t value, int64_t currency);
    void set_color_from_currency();
    void set_color_from_currency(int64_t currency);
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

protected:
    explicit PricedButton(std::string name);
    // The currency test of `price`, and the label's colour after it.
    void test_price(int64_t price, int64_t currency);

private:
    void apply(std::optional<std::string_view> color_name);

    PriceTag tag_;
    engine::Label* label_ = nullptr;
    GoldIcon* icon_ = nullptr;
};

extern template class PricedButton<MyMenuButton>;
extern template class PricedButton<MyTextureButton>;

// The plain price button.
class ButtonWithIcon : public PricedButton<MyMenuButton> {
public:
    explicit ButtonWithIcon(std::string name = "ButtonWithIcon") : PricedButton(std::move(name)) {}

    // The currency test of a given value.
    void set_color_from_currency2(int64_t value, int64_t currency) { test_price(value, currency); }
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

// The picture price button.
class TextureButtonWithIcon : public PricedButton<MyTextureButton> {
public:
    explicit TextureButtonWithIcon(std::string name = "TextureButtonWithIcon")
        : PricedButton(std::move(name)) {}
};

}  // namespace game
