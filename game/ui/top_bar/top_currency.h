#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/panel_container.h"

namespace engine {
class HBoxContainer;
class Label;
class Tween;
}  // namespace engine

namespace game {

class LevelWidget;
class MyTextureButton;
class PowerWidget;

// The currency bar across the top of the title screen: the player's level, diamonds, gold, and
// power (talent points instead on the talent tab). Gains count up from the last settled amount
// after a short wait; spends show at once. The diamond and gold icons lead to the shop once it
// is open, else they say it is still locked.
class TopCurrency : public engine::PanelContainer {
public:
    static constexpr double HEIGHT = 150;

    TopCurrency();

    void show_currency();
    void show_top_ui(bool is_talent);
    void on_bottom_button_toggle(int64_t index);
    void on_diamond_change_handler(int64_t tmp_num);
    void on_gold_change_handler(int64_t tmp_num);
    void on_talent_change_handler(int64_t tmp_num);

    engine::Label* diamond_label = nullptr;
    engine::Label* gold_label = nullptr;
    engine::Label* talent_label = nullptr;
    MyTextureButton* diamond_button = nullptr;
    MyTextureButton* gold_button = nullptr;
    MyTextureButton* talent_button = nullptr;
    engine::HBoxContainer* power_conatiner = nullptr;
    engine::HBoxContainer* talent_container = nullptr;
    LevelWidget* playerinfo_label = nullptr;
    PowerWidget* power_widget = nullptr;

    int64_t origin_diamond_num = 0;
    int64_t origin_gold_num = 0;
    int64_t origin_talent_num = 0;

protected:
    void _ready() override;

private:
    void count_up(engine::Label* label, int64_t& settled, int64_t now, int64_t change,
                  std::shared_ptr<engine::Tween>& tween);
    void shop_pressed(bool diamond);

    std::shared_ptr<engine::Tween> tween_diamond_;
    std::shared_ptr<engine::Tween> tween_gold_;
};

}  // namespace game
