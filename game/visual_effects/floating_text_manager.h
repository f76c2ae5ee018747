#pragma once

#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/math/vector2.h"
#include "engine/scene2d/node2d.h"
#include "game/entities/units/stats.h"
#include "game/singletons/frame_setting.h"
#include "game/singletons/service_access.h"

namespace engine {
class Texture;
}

namespace game {

class Enemy;
class FloatingText;
class Item;
class ProgressData;
class Unit;

// The words and numbers that float up over the arena ("FloatingTextManager"): damage numbers,
// heals, stat and harvest gains, "LEVEL_UP", "MUTATION" and the "x2" of boosted pickups. Texts
// are lent from a pool (taken from the back, returned to the front) and made under the run
// scene's root (the manager's parent) when the pool is empty. None is shown while more than
// MAX_TEXTS are on screen (so at most 76), except the player's damage, which always shows. The
// setting "damage_display" off hides the damage numbers only; the wave's clean-up stops the "x"
// texts for the rest of the scene. It follows the run's `stat_added` from its own `_ready`.
class FloatingTextManager : public engine::Node2D {
public:
    static constexpr int MAX_TEXTS = 75;
    static constexpr double PLAYER_TEXT_HEIGHT = 50;  // pixels above the player
    static constexpr double ICON_TEXT_DURATION_FACTOR = 2.0;
    static constexpr double POSITIVE_SOUND_DB = -3.0;
    static constexpr double NEGATIVE_SOUND_DB = -8.0;
    static constexpr double SOUND_PITCH_SPREAD = 0.2;
    static constexpr engine::Color RED{1.0, 0.0, 0.0};
    static constexpr engine::Color GREEN{0.0, 1.0, 0.0};
    static constexpr engine::Color YELLOW{1.0, 1.0, 0.0};

    FloatingTextManager();

    // ---- set in the scene
    std::string gold_on_crit_kill_icon;  // picture paths; empty shows no icon
    std::string harvesting_icon;
    std::vector<std::shared_ptr<engine::AudioStream>> stat_pos_sounds;
    std::vector<std::shared_ptr<engine::AudioStream>> stat_neg_sounds;
    std::vector<std::shared_ptr<engine::AudioStream>> harvest_pos_sounds;
    std::vector<std::shared_ptr<engine::AudioStream>> harvest_neg_sounds;
    engine::Vector2 direction{0, -80};
    double duration = 0.5;
    double spread = std::numbers::pi / 4;

    // The player, set by the run scene when it arrives.
    engine::Handle<engine::Node2D> player;
    int current_nb_of_texts = 0;

    void on_enemy_state_changed(Enemy* unit);
    void on_levelled_up();
    void on_harvested(int64_t value);
    void on_stat_added(const std::string& stat, int64_t value);
    void _on_player_healed(Unit* unit, int64_t value);
    void _on_unit_took_damage(Unit* unit, int64_t value, engine::Vector2 knockback_direction,
                              double knockback_amount, bool is_crit, bool is_miss,
                              double effect_scale, HitType hit_type);
    void on_gold_picked_up(Item* gold);
    void on_gold_coin_picked_up(Item* gold_coin);

    // A text (a translation key or a ready text) at `pos`, upper-cased; past the cap only when
    // `always_display`. `icon` is a picture path shown beside it.
    void display(const std::string& text, engine::Vector2 pos,
                 engine::Color color = engine::colors::WHITE, const std::string& icon = "",
                 double text_duration = 0.5, bool always_display = false,
                 engine::Vector2 text_direction = {0, -80});
    // "+value" in the materials colour with a positive sound, or the value in red with a
    // negative one; at `pos` (none: 50 px above the player), moving by `text_direction` (none:
    // `direction`), for twice the duration.
    void display_icon(int64_t value, const std::string& icon,
                      const std::vector<std::shared_ptr<engine::AudioStream>>& pos_sounds,
                      const std::vector<std::shared_ptr<engine::AudioStream>>& neg_sounds,
                      std::optional<engine::Vector2> pos = std::nullopt,
                      std::optional<engine::Vector2> text_direction = std::nullopt);
    FloatingText* rent_text(engine::Vector2 text_pos);
    void return_text(FloatingText* float_text);

    void clean_up_room() { cleaning_up_ = true; }
    bool is_cleaning_up() const { return cleaning_up_; }
    const std::vector<engine::Handle<FloatingText>>& pool() const { return pool_; }
    engine::RandomNumberGenerator& rng() { return rng_; }

protected:
    void _ready() override;

private:
    std::shared_ptr<engine::Texture> texture(const std::string& path);
    void play_random(const std::vector<std::shared_ptr<engine::AudioStream>>& sounds,
                     double volume_db);
    std::optional<engine::Vector2> above_player() const;

    std::vector<engine::Handle<FloatingText>> pool_;
    bool cleaning_up_ = false;
    engine::RandomNumberGenerator rng_;
    FrameSetting damage_display_{"damage_display"};
};

}  // namespace game
