#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/ui/progress_bar.h"

namespace engine {
class StyleBoxFlat;
class Timer;
}  // namespace engine

namespace game {

// The HUD's bars (experience, life, and the life bars of bosses): current over maximum in
// percent, 0 to 100. A fall, after the first update, tints the bar white until its flash timer
// ends; a rise or an equal value never flashes.
class UIProgressBar : public engine::ProgressBar {
public:
    static constexpr double FLASH_TIME = 0.15;

    explicit UIProgressBar(std::string name, engine::Color fill);

    // The tint of the fill while it does not flash.
    const engine::Color progress_color;

    void update_value(double current_val, double max_val);
    bool is_flashing() const;

private:
    void on_flash_timeout();
    bool _initialized = false;

    std::shared_ptr<engine::StyleBoxFlat> fill_;
    std::shared_ptr<engine::StyleBoxFlat> flash_fill_;
    engine::Timer* flash_timer_ = nullptr;
};

}  // namespace game
