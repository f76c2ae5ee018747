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

// The HUD's bars (experience, life, and the life bars of bosses): filled by current over
// maximum, held between 0 and 1. A value lower than the one shown, after the first, tints the
// bar white until its flash timer ends.
class UIProgressBar : public engine::ProgressBar {
public:
    static constexpr double FLASH_TIME = 0.15;

    explicit UIProgressBar(std::string name, engine::Color fill);

    void update_value(double current_val, double max_val);
    bool is_flashing() const;

private:
    void on_flash_timeout();

    std::shared_ptr<engine::StyleBoxFlat> fill_;
    std::shared_ptr<engine::StyleBoxFlat> flash_fill_;
    engine::Timer* flash_timer_ = nullptr;
    bool updated_ = false;
};

}  // namespace game
