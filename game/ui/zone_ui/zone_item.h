#pragma once

#include "engine/ui/control.h"

namespace engine {
class TextureRect;
}

namespace game {

struct GameDRGameZone;

// A card of the zone carousel: the zone's map picture with its shadow, and while the zone is
// locked (above the highest opened zone, or a placeholder zone) a dark mask and a padlock.
class ZoneItem : public engine::Control {
public:
    static constexpr double SIZE = 560;

    ZoneItem();

    void set_zone(const GameDRGameZone& row, int64_t max_unlocked_zone_id);

    const GameDRGameZone* zone() const { return zone_; }
    bool is_locked() const { return locked_; }
    engine::TextureRect* picture() const { return picture_; }
    engine::TextureRect* mask() const { return mask_; }
    engine::TextureRect* lock_icon() const { return lock_; }

private:
    const GameDRGameZone* zone_ = nullptr;
    bool locked_ = false;
    engine::TextureRect* shadow_ = nullptr;
    engine::TextureRect* picture_ = nullptr;
    engine::TextureRect* mask_ = nullptr;
    engine::TextureRect* lock_ = nullptr;
};

}  // namespace game
