#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/box_container.h"

namespace game {

// A robot's quality as a row of stars, one for each quality step, lit up to its quality.
class QualityStars : public engine::HBoxContainer {
public:
    static constexpr const char* STAR = "res://ui/panels/star.svg";

    explicit QualityStars(double star_size, std::string name = "Stars");

    void show_quality(int64_t quality);
    int64_t lit() const;

protected:
    void _ready() override;
};

}  // namespace game
