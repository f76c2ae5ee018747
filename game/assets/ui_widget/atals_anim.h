#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/texture_rect.h"

namespace game {

// A picture that steps through `textures` every `frame_interval` seconds: without end for a
// `cycle_times` of -1, that many passes for a positive count (then it holds the last picture),
// not at all for 0. Hidden, it waits where it stopped.
class AtalsAnim : public engine::TextureRect {
public:
    explicit AtalsAnim(std::string name = "AtalsAnim");

    double frame_interval = 0.1;
    int cycle_times = -1;
    std::vector<std::shared_ptr<engine::Texture>> textures;
    size_t index = 0;

protected:
    void _ready() override { set_process(true); }
    void _process(double delta) override;

private:
    double timer_ = 0;
};

}  // namespace game
