#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene2d/node2d.h"

namespace game {

// The words and numbers that float up over the arena ("FloatingTextManager"): each text rises
// by `direction` over `duration` and goes; at most MAX_TEXTS at once.
class FloatingTextManager : public engine::Node2D {
public:
    static constexpr int MAX_TEXTS = 75;
    static constexpr double LEVEL_UP_HEIGHT = 100;  // pixels above the player

    FloatingTextManager() : engine::Node2D("FloatingTextManager") {}

    engine::Vector2 direction{0, -80};
    double duration = 0.5;
    // The player, set by the run scene when it arrives.
    engine::Handle<engine::Node2D> player;

    // A text (a translation key or a ready text) rising from `pos`; past the cap only when
    // `always_display`.
    void display(const std::string& text, engine::Vector2 pos,
                 engine::Color color = engine::colors::WHITE, bool always_display = false);
    // "LEVEL_UP" over the player.
    void on_levelled_up();
    void clean_up_room() { cleaning_up_ = true; }
    bool is_cleaning_up() const { return cleaning_up_; }
    int current_nb_of_texts() const { return texts_; }

private:
    int texts_ = 0;
    bool cleaning_up_ = false;
};

}  // namespace game
