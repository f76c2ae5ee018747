#pragma once

#include "engine/ui/control.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class UIBonusold;
class UIConsumableToProcessList;
class UIGold;
class UIGoldCoin;
class UIProgressBar;
class UIUpgradeToProcessList;
class UIWaveTimer;
class WaveClearedLabel;

// The run's heads-up display "UI/HUD", laid out for the portrait screen: the wave's title, its
// countdown and the life bar in "Center" at the top; the experience bar and the three counters
// in "LifeContainer" on the left; the pending level-ups and item boxes with the pause button in
// "ThingsToProcessContainer" on the right; the wave-end text in the middle. It only lays them
// out: the run scene fills them.
class Hud : public engine::Control {
public:
    Hud();

    engine::Label* current_wave_label = nullptr;
    UIWaveTimer* wave_timer_label = nullptr;
    UIProgressBar* life_bar = nullptr;
    engine::Label* life_label = nullptr;
    UIProgressBar* xp_bar = nullptr;
    engine::Label* level_label = nullptr;
    UIGold* gold = nullptr;
    UIGoldCoin* gold_coin = nullptr;
    UIBonusold* bonus_gold = nullptr;
    UIUpgradeToProcessList* upgrades = nullptr;
    UIConsumableToProcessList* consumables = nullptr;
    engine::Button* pause_button = nullptr;
    WaveClearedLabel* wave_cleared_label = nullptr;
};

}  // namespace game
