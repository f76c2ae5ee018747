#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "game/scripts/gen/config_records.h"
#include "game/ui/menus/global/my_texture_button.h"

namespace engine {
class Label;
class Panel;
class Texture;
class TextureRect;
class Tween;
}  // namespace engine

namespace game {

// A small reward icon on its tier's inventory frame: a weapon of the run beside its robot, or
// a difficulty package. A package that can be claimed wobbles and says so; one that cannot is
// veiled; a locked one ignores presses. A press of any other emits `on_click_item_ui`.
class ItemUI : public MyTextureButton {
public:
    static constexpr double SIZE = 130;
    static constexpr int MAX_TIER = 4;
    // The wobble: a turn to each side and back, this far and this fast.
    static constexpr double WOBBLE_DEGREES = 8;
    static constexpr double WOBBLE_STEP = 0.11;

    explicit ItemUI(std::string name = "itemUI");

    // The icon on the frame of `tier`, clamped to the tiers that have one.
    void set_data(std::shared_ptr<engine::Texture> icon, int64_t tier);
    // A package: framed as `set_data`, then its row and its state.
    void set_data_config(int64_t character_index, bool claimable, bool locked,
                         std::shared_ptr<engine::Texture> icon, int64_t tier,
                         const GameDRDifficulty* package);
    void show_gain_animation();

    const GameDRDifficulty* config = nullptr;
    bool can_gain = false;
    bool lock = false;
    int64_t character_id = 0;  // the robot's position in the character table

    engine::Signal<ItemUI*> on_click_item_ui;

    engine::TextureRect* icon() const { return icon_; }
    engine::Panel* mask() const { return mask_; }
    engine::Label* label() const { return label_; }
    bool is_wobbling() const;

private:
    void on_click();

    engine::TextureRect* icon_ = nullptr;
    engine::Panel* mask_ = nullptr;
    engine::Label* label_ = nullptr;
    std::shared_ptr<engine::Tween> wobble_;
};

}  // namespace game
