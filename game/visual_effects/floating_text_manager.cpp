/*
 * Turns game events into floating words and numbers, with an icon and a chime for stat and harvest
 * changes. The handlers choose text, colour and place; display applies the cap, rents a text and
 * starts it, and the text calls return_text when its animation ends. Waiting texts stay in the
 * tree, hidden, with a handle in pool_. The counter rises in rent_text and falls in return_text,
 * so a rental must be matched by exactly one return.
 */
#include "game/visual_effects/floating_text_manager.h"

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "game/entities/units/enemies/enemy.h"
#include "game/entities/units/player.h"
#include "game/items/pickups/gold.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/sound_manager.h"
#include "game/singletons/utils.h"
#include "game/visual_effects/feedback_sounds.h"
#include "game/visual_effects/floating_text.h"

namespace game {

namespace {

constexpr engine::Color COIN_COLOR = engine::Color::from_rgba8(0xF2, 0xD0, 0x1D);
// Twice the cap, because texts with always_display can push the number past MAX_TEXTS. More still
// fit, at the price of a reallocation.
constexpr size_t POOL_ROOM = 2 * FloatingTextManager::MAX_TEXTS;

}  // namespace

FloatingTextManager::FloatingTextManager() : engine::Node2D("FloatingTextManager") {
    gold_on_crit_kill_icon = std::string(GOLD_PICTURES[0]);
    harvesting_icon = std::string(feedback_sounds::HARVESTING_ICON);
    pool_.reserve(POOL_ROOM);
}

void FloatingTextManager::_ready() {
    engine::ResourceLoader& loader = engine_of(*this).resources();
    // Fills a list only while it is empty, so sounds assigned before _ready are kept. If loading
    // fails the list stays empty and play_random is silent for it.
    auto fill = [&loader](std::vector<std::shared_ptr<engine::AudioStream>>& sounds,
                          std::string_view path) {
        if (!sounds.empty()) return;
        if (auto sound = loader.load_as<engine::AudioStream>(path)) sounds.push_back(sound);
    };
    fill(stat_pos_sounds, feedback_sounds::STAT_UP);
    fill(stat_neg_sounds, feedback_sounds::STAT_DOWN);
    fill(harvest_pos_sounds, feedback_sounds::HARVEST_UP);
    fill(harvest_neg_sounds, feedback_sounds::HARVEST_DOWN);
    // Without the RunData service the manager still works; it just isn't told of stat changes.
    if (auto* run = service<RunData>(*this))
        run->stat_added.connect(this, &FloatingTextManager::on_stat_added);
}

std::shared_ptr<engine::Texture> FloatingTextManager::texture(const std::string& path) {
    if (path.empty()) return nullptr;
    return engine_of(*this).resources().load_as<engine::Texture>(path);
}

void FloatingTextManager::play_random(
    const std::vector<std::shared_ptr<engine::AudioStream>>& sounds, double volume_db) {
    // Comes first because an empty list has no index to pick, and because the sound service is
    // required only when there is something to play.
    if (sounds.empty()) return;
    auto& manager = required_service<SoundManager>(*this);
    manager.play(sounds[rng_.pick_index(sounds.size())], volume_db, SOUND_PITCH_SPREAD, true);
}

// Gives no value once the player is gone, so callers must check. The y axis points down, hence the
// subtraction to move up.
std::optional<engine::Vector2> FloatingTextManager::above_player() const {
    const engine::Node2D* unit = player.get();
    if (!unit) return std::nullopt;
    return unit->get_global_position() - engine::Vector2{0, PLAYER_TEXT_HEIGHT};
}

// ---- the pool

FloatingText* FloatingTextManager::rent_text(engine::Vector2 text_pos) {
    FloatingText* text = nullptr;
    // Skips handles whose text no longer exists; if none is left, a new text is made below.
    while (!pool_.empty() && !text) {
        text = pool_.back().get();
        pool_.pop_back();
    }
    if (text) {
        text->show();
        // FloatingText::display centres the text on this point and moves it from there, so a
        // reused text must be placed anew: it still stands where its last movement ended.
        text->set_position(text_pos);
    } else {
        auto made = std::make_unique<FloatingText>();
        made->set_position(text_pos);
        engine::Node* parent = get_parent() ? get_parent() : this;
        text = parent->add_child(std::move(made));
    }
    ++current_nb_of_texts;
    return text;
}

void FloatingTextManager::return_text(FloatingText* float_text) {
    // Returned texts go in at the front and are rented from the back, so the one that has waited
    // longest is used next.
    pool_.insert(pool_.begin(), engine::Handle<FloatingText>(float_text));
    float_text->hide();
    float_text->set_modulate(engine::colors::WHITE);
    // The fade ended at scale 0, and display sets the tint but not the scale; without this reset a
    // reused text would stay invisible while it moves.
    float_text->set_scale({1, 1});
    float_text->hide_icon();
    --current_nb_of_texts;
}

// ---- showing

void FloatingTextManager::display(const std::string& text, engine::Vector2 pos, engine::Color color,
                                  const std::string& icon, double text_duration,
                                  bool always_display, engine::Vector2 text_direction) {
    // The test lets the count reach MAX_TEXTS + 1. Texts with always_display pass the cap but are
    // still counted, so many of them hold the others back.
    if (current_nb_of_texts > MAX_TEXTS && !always_display) return;
    FloatingText* shown = rent_text(pos);
    shown->display(this, text, text_direction, text_duration, spread, color, true);
    // Must follow display, because the icon's place is measured from the width of the text just
    // set.
    if (!icon.empty()) shown->show_icon(texture(icon));
}

void FloatingTextManager::display_icon(
    int64_t value, const std::string& icon,
    const std::vector<std::shared_ptr<engine::AudioStream>>& pos_sounds,
    const std::vector<std::shared_ptr<engine::AudioStream>>& neg_sounds,
    std::optional<engine::Vector2> pos, std::optional<engine::Vector2> text_direction) {
    // A missing position falls back to the point above the player; if there is no player either,
    // neither text nor sound comes.
    if (!pos) pos = above_player();
    if (!pos) return;
    const double text_duration = duration * ICON_TEXT_DURATION_FACTOR;
    const engine::Vector2 moving = text_direction.value_or(direction);
    if (value > 0) {
        // to_string writes the minus sign itself but no plus, so 3 needs the added sign to read
        // "+3" while -3 already reads "-3".
        display("+" + std::to_string(value), *pos, Utils::GOLD_COLOR, icon, text_duration, false,
                moving);
        // Played whether or not display dropped the text at the cap.
        play_random(pos_sounds, POSITIVE_SOUND_DB);
    } else {
        display(std::to_string(value), *pos, RED, icon, text_duration, false, moving);
        play_random(neg_sounds, NEGATIVE_SOUND_DB);
    }
}

void FloatingTextManager::on_enemy_state_changed(Enemy* unit) {
    // The word is a key: FloatingText::display passes it through tr and then puts it in capitals.
    // "LEVEL_UP" and "DODGE" take the same way.
    if (unit) display("MUTATION", unit->get_global_position());
}

void FloatingTextManager::on_levelled_up() {
    const engine::Node2D* unit = player.get();
    if (!unit) return;
    display("LEVEL_UP", unit->get_global_position(), engine::colors::WHITE, "", duration, false,
            direction);
}

void FloatingTextManager::on_harvested(int64_t value) {
    const engine::Node2D* unit = player.get();
    if (!unit) return;
    // Starts on the player and moves down by PLAYER_TEXT_HEIGHT, away from the stat texts, which
    // start above the player.
    display_icon(value, harvesting_icon, harvest_pos_sounds, harvest_neg_sounds,
                 unit->get_global_position(), engine::Vector2{0, PLAYER_TEXT_HEIGHT});
}

void FloatingTextManager::on_stat_added(const std::string& stat, int64_t value) {
    // Without the item service the number still shows, only without its icon. No position is
    // passed, so display_icon places it above the player.
    const auto* items = service<ItemService>(*this);
    display_icon(value, items ? items->get_stat_icon(stat) : "", stat_pos_sounds, stat_neg_sounds);
}

void FloatingTextManager::_on_player_healed(Unit* unit, int64_t value) {
    if (value > 0 && unit) {
        display("+" + std::to_string(value), unit->get_global_position(), GREEN, "", duration,
                false, direction);
    }
}

void FloatingTextManager::_on_unit_took_damage(Unit* unit, int64_t value,
                                               engine::Vector2 /*knockback_direction*/,
                                               double /*knockback_amount*/, bool is_crit,
                                               bool /*is_miss*/, double /*effect_scale*/,
                                               HitType hit_type) {
    // The setting hides damage texts only; healing, stat, harvest and pickup texts don't ask for
    // it.
    if (!unit || !damage_display_.on(*this)) return;
    const std::string icon = hit_type != HitType::NORMAL ? gold_on_crit_kill_icon : "";
    const engine::Vector2 at = unit->get_global_position();
    // Texts about the player ignore the cap, so a hit or a dodge shows even in a crowd: 5 gives
    // "-5", and 0 or less gives the dodge word. Other units get the bare number, yellow for a
    // critical hit, and lose it when the cap is reached.
    if (dynamic_cast<const Player*>(unit)) {
        if (value > 0) {
            display("-" + std::to_string(value), at, RED, icon, duration, true, direction);
        } else {
            display("DODGE", at, engine::colors::WHITE, icon, duration, true, direction);
        }
        return;
    }
    display(std::to_string(value), at, is_crit ? YELLOW : engine::colors::WHITE, icon, duration,
            false, direction);
}

void FloatingTextManager::on_gold_picked_up(Item* gold) {
    // dynamic_cast gives null for a null pointer as well as for another type, so the one test of
    // `bolt` covers both. A boost of 1 shows nothing, a boost of 2 shows "x2".
    const auto* bolt = dynamic_cast<const Gold*>(gold);
    if (cleaning_up_ || !bolt || bolt->boosted <= 1) return;
    display("x" + std::to_string(bolt->boosted), bolt->get_global_position(), Utils::GOLD_COLOR, "",
            duration, false, direction);
}

void FloatingTextManager::on_gold_coin_picked_up(Item* gold_coin) {
    // Follows the rules for gold with its own type and colour: a coin boosted to 3 shows "x3", and
    // during the clean-up nothing appears.
    const auto* coin = dynamic_cast<const GoldCoin*>(gold_coin);
    if (cleaning_up_ || !coin || coin->boosted <= 1) return;
    display("x" + std::to_string(coin->boosted), coin->get_global_position(), COIN_COLOR, "",
            duration, false, direction);
}

}  // namespace game
