#pragma once

#include <memory>
#include <string>

#include "engine/ui/texture_rect.h"

namespace engine {
class Material;
}

namespace game {

// Drives the shine across a picture: `play_shiny(times, interval, speed)` sweeps the shine's
// offset at `speed` a second, starting over every `interval` seconds, `times` times (without
// end when negative).
class ShaderShiny : public engine::TextureRect {
public:
    explicit ShaderShiny(std::string name = "ShaderShiny");

    double speed = 5;
    int loop_times = 0;
    double shiny_delta = 0;
    double interval = 1;

    void play_shiny(int times, double p_interval = 1, double p_speed = 5);
    const std::shared_ptr<engine::Material>& shine() const { return shine_; }

protected:
    void _ready() override { set_process(true); }
    void _process(double delta) override;

private:
    std::shared_ptr<engine::Material> shine_;
};

}  // namespace game
