#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/control.h"

namespace engine {
class Label;
class Texture;
class TextureRect;
}  // namespace engine

namespace game {

struct GameDRGameZoneReward;

// A card of the zone-crate carousel: the crate's picture, "Zone N crate" and what opens it
// (a wave to clear, or for the zone's last crate the zone's win); a crate already claimed
// shows faded as opened.
class ChestItem : public engine::Control {
public:
    static constexpr double WIDTH = 400;
    static constexpr double HEIGHT = 390;

    ChestItem();

    // The crate at `position` (from 0) of the zone's row.
    void set_chest(const GameDRGameZoneReward& row, size_t position,
                   std::shared_ptr<engine::Texture> picture, bool claimed);

    const GameDRGameZoneReward* row() const { return row_; }
    size_t position() const { return position_; }
    engine::Label* title() const { return title_; }
    engine::Label* description() const { return description_; }
    engine::TextureRect* picture() const { return picture_; }

private:
    const GameDRGameZoneReward* row_ = nullptr;
    size_t position_ = 0;
    engine::TextureRect* picture_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* description_ = nullptr;
};

}  // namespace game
