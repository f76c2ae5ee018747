/*
 * Turns a unit's death into counts, on-death effects and scattered pickups, and a collected pickup
 * into gold, XP, coins or item effects. A kill enters at on_enemy_killed; spawn_loot rolls the
 * drops, scatter queues them and add_next_scattered puts them into the arena. Gold and coins come
 * from take_pickup, which prefers a kept instance to a new one. Gold that the player did not
 * attract fills the bonus pool that spawn_gold spends on later drops.
 */
#include "game/main/run_loot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "game/effects/effects_table.h"
#include "game/effects/item_exploding_effect.h"
#include "game/entities/units/player.h"
#include "game/entities/units/unit.h"
#include "game/global/entity_spawner.h"
#include "game/items/pickups/consumable.h"
#include "game/items/pickups/gold.h"
#include "game/main/run_scene.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/seven_day_manager.h"
#include "game/singletons/shipped_sounds.h"
#include "game/singletons/sound_manager.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/utils.h"
#include "game/ui/hud/hud.h"
#include "game/ui/hud/ui_counters.h"
#include "game/visual_effects/effects_manager.h"
#include "game/visual_effects/floating_text_manager.h"
#include "game/weapons/weapon_service.h"

namespace game {

namespace {

// A new pickup lands this far from the corpse at least, and at most this plus its gold spread.
constexpr double SCATTER_MIN = 50;
constexpr double SCATTER_MAX = 100;
// A gold that a merge adds value to grows this much on each axis per unit of value.
constexpr double MERGE_GROWTH_PER_VALUE = 0.05;
// A gold boosted by bonus gold shows so, and grows this much on each axis.
constexpr int64_t BONUS_BOOST = 2;
constexpr double BONUS_GROWTH = 0.25;
constexpr double GOLD_PICKUP_PITCH_RAND = 0.2;
constexpr double GOLD_ALT_PICKUP_DB = -5.0;
constexpr double PERCENT = 100.0;

// Drops the handles whose object is gone, and `also`, an object that still exists but no longer
// counts: a pickup in the middle of its picked_up signal is alive, so its handle alone would keep
// it in the list.
template <class T>
void forget_gone(std::vector<engine::Handle<T>>& list, const engine::Object* also = nullptr) {
    std::erase_if(list, [also](const engine::Handle<T>& h) {
        return !h.get() || static_cast<const engine::Object*>(h.get()) == also;
    });
}

// An instance of a pickup scene as `T`; null, with a line, when the scene makes none.
template <class T>
std::unique_ptr<T> instance_pickup(engine::Engine& eng, const std::string& scene) {
    std::unique_ptr<engine::Node> node = eng.scenes().instance(scene);
    // The type is tested before the release, so on a mismatch `node` still owns the instance and
    // frees it.
    if (!dynamic_cast<T*>(node.get())) {
        eng.log().error("run: no pickup scene at " + scene + "; nothing drops");
        return nullptr;
    }
    return std::unique_ptr<T>(static_cast<T*>(node.release()));
}

}  // namespace

RunLoot::RunLoot(RunScene& scene) : PickupKeeper("Loot"), scene_(scene) {}

// Gives a pickup ready to be filled in, reused or newly built. kept_names_ pairs the scene path
// asked for with the file path that its first built instance reported, and kept_pickups_ is
// searched by the latter; until one has been built there is nothing to search for.
template <class T>
std::unique_ptr<T> RunLoot::take_pickup(const std::string& scene) {
    std::unique_ptr<engine::Node> node;
    const auto named = std::find_if(kept_names_.begin(), kept_names_.end(),
                                    [&](const auto& names) { return names.first == scene; });
    if (named != kept_names_.end()) node = kept_pickups_.take(named->second);
    std::unique_ptr<T> made;
    // A kept node of another type is not handed out: it is freed with `node`, and a new pickup is
    // built instead.
    if (auto* kept = dynamic_cast<T*>(node.get())) {
        // The spawn methods add to the value and scale they find and connect picked_up anew, so
        // they count on this reset having undone the last use.
        kept->reset_for_reuse();
        made.reset(static_cast<T*>(node.release()));
    } else {
        made = instance_pickup<T>(engine_of(*this), scene);
        if (!made) return nullptr;
        if (named == kept_names_.end())
            kept_names_.emplace_back(scene, made->get_scene_file_path());
    }
    // Needed for new and reused pickups alike: without a keeper the pickup would be freed once
    // collected.
    made->set_keeper(this);
    return made;
}

bool RunLoot::keep_for_reuse(Item& pickup) {
    engine::Node* parent = pickup.get_parent();
    // A pickup without a parent has no owner here to take it from, and one queued for deletion is
    // about to be freed, so neither can be kept.
    if (!parent || pickup.is_queued_for_deletion()) return false;
    kept_pickups_.keep(parent->remove_child(&pickup));
    return true;
}

void RunLoot::load_loot_resources() {
    engine::Engine& eng = engine_of(*this);
    // Emptied first, so that loading again does not list each picture twice.
    gold_sprites.clear();
    for (std::string_view picture : GOLD_PICTURES)
        gold_sprites.push_back(eng.textures().load(picture));
    gold_pickup_sounds = {
        eng.resources().load_as<engine::AudioStream>(shipped_sounds::GOLD_PICKUP)};
    gold_alt_pickup_sounds = {
        eng.resources().load_as<engine::AudioStream>(shipped_sounds::GOLD_PICKUP_ALT)};
}

// ---- the collectors of leftovers -------------------------------------------------------------

engine::Node2D* RunLoot::add_collector(const std::string& scene, const char* name) {
    std::unique_ptr<engine::Node> node = engine_of(*this).scenes().instance(scene);
    if (!dynamic_cast<engine::Node2D*>(node.get())) {
        engine_of(*this).log().error("run: no collector scene at " + scene +
                                     "; leftovers are not gathered");
        // A plain node stands in, so that create_collectors still has something to hide, place and
        // hold a handle to.
        node = std::make_unique<engine::Node2D>(name);
    }
    return static_cast<engine::Node2D*>(scene_.add_child(std::move(node)));
}

void RunLoot::create_collectors() {
    auto* gold_bag = add_collector(gold_bag_scene, "GoldBag");
    auto* coin_bag = add_collector(gold_coin_bag_scene, "GoldCoinBag");
    coin_bag->hide();
    _gold_bag = engine::Handle<engine::Node2D>(gold_bag);
    _gold_coin_bag = engine::Handle<engine::Node2D>(coin_bag);
    place_collectors();
}

engine::Vector2 RunLoot::world_point_under(const engine::Control* marker) const {
    // The marker's centre, not its corner: a marker at (100, 20) of size (40, 40) gives (120, 40).
    const engine::Vector2 on_screen = marker->get_global_position() + marker->get_size() / 2;
    return require<engine::Screen>().screen_to_world(on_screen);
}

engine::Vector2 RunLoot::get_gold_bag_pos() const {
    return world_point_under(scene_.hud()->bonus_gold->marker());
}

engine::Vector2 RunLoot::get_gold_coin_bag_pos() const {
    return world_point_under(scene_.hud()->gold_coin->marker());
}

// May be called again whenever the markers or the view have moved; a collector that is gone is
// skipped.
void RunLoot::place_collectors() {
    if (auto* bag = _gold_bag.get()) bag->set_global_position(get_gold_bag_pos());
    if (auto* bag = _gold_coin_bag.get()) bag->set_global_position(get_gold_coin_bag_pos());
}

// ---- kills --------------------------------------------------------------------------------------

void RunLoot::on_enemy_killed(Unit& enemy, bool is_boss) {
    // Each service is looked up on its own, so a missing one skips its own count and the rest of
    // the kill still runs.
    if (auto* run = service<RunData>(*this)) run->add_killed_enemy(1);
    damage_random_enemy_from_luck(rules::DMG_WHEN_DEATH_FROM_LUCK);
    fire_projectiles_on_death(enemy);
    explode_on_death(enemy);
    spawn_loot(enemy, EntityType::ENEMY);
    if (auto* progress = service<ProgressData>(*this)) progress->add_data("enemies_killed");
    count_kill(is_boss);
}

void RunLoot::count_kill(bool is_boss) {
    auto* challenges = service<ChallengeManager>(*this);
    // A boss counts as "BOSS" only: the return keeps it out of the enemy challenge, the daily task
    // and the seven-day task.
    if (is_boss) {
        if (challenges) challenges->trigger_challenge_event("BOSS", 1, false);
        return;
    }
    if (challenges) {
        challenges->trigger_challenge_event("ENEMY", 1, false);
        challenges->trigger_task_daily_event("ENEMY", 1, false);
    }
    if (auto* seven_days = service<SevenDayManager>(*this))
        seven_days->trigger_task_event("ENEMY", 1, false);
}

// ---- on-death effects --------------------------------------------------------------------------

void RunLoot::damage_random_enemy_from_luck(PairRule pair) {
    const auto* run = service<RunData>(*this);
    const auto* utils = service<Utils>(*this);
    if (!run || !utils) return;
    const engine::Variant entry = run->effects.get(pair.key);
    // The entry holds a chance and a share of luck, both in percent; anything shorter means that
    // the effect is not held.
    if (entry.size() < 2) return;
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    // With a chance of 25 the draw must fall below 0.25. The >= makes a chance of 0 fail even on a
    // draw of 0.
    if (rng.randf() >= entry.at(0).to_real() / PERCENT) return;
    EntitySpawner& spawner = *scene_.spawner();
    // Cleaned before the draw, so that the index is picked among enemies that still exist.
    forget_gone(spawner.enemies);
    if (spawner.enemies.empty()) return;
    // A share of 50 with 30 luck gives 15; zero or negative luck is lifted to 1, so the hit does
    // not vanish or turn negative before get_dmg.
    const double amount =
        std::max(1.0, entry.at(1).to_real() / PERCENT * utils->get_stat("stat_luck"));
    const int64_t damage = run->get_dmg(static_cast<int64_t>(amount));
    Unit* target = spawner.enemies[rng.pick_index(spawner.enemies.size())].get();
    if (target) target->take_damage(damage);
}

void RunLoot::fire_projectiles_on_death(Unit& enemy) {
    const auto* run = service<RunData>(*this);
    auto* weapons = service<WeaponService>(*this);
    if (!run || !weapons) return;
    for (const ProjectileEntry& entry : rule_entries(run->effects, rules::PROJECTILES_ON_DEATH)) {
        if (!entry.stats) continue;
        // The lookup adds an empty entry the first time these stats are seen, and the next line
        // fills it through the reference. Later kills reuse the scaled numbers, so a change of the
        // player's stats does not reach them while the entry stays.
        std::shared_ptr<RangedWeaponStats>& numbers = _proj_on_death_stat_cache[entry.stats];
        if (!numbers) numbers = weapons->init_ranged_stats(entry.stats.get());
        for (int64_t i = 0; i < entry.count; ++i) {
            weapons->manage_special_spawn_projectile(enemy, *numbers, entry.auto_target,
                                                     scene_.spawner());
        }
    }
}

void RunLoot::explode_on_death(Unit& enemy) {
    const auto* run = service<RunData>(*this);
    auto* weapons = service<WeaponService>(*this);
    if (!run || !weapons) return;
    // Read in place: every kill passes here.
    const engine::Variant* slot = run->effects.find(rules::EXPLODE_ON_DEATH.key);
    if (!slot || !slot->is_array()) return;
    const engine::Array& entries = slot->as_array();
    // front() is undefined on an empty list, hence the test before it.
    const auto first = entries.empty() ? nullptr : entries.front().as<ItemExplodingEffect>();
    if (!first || !first->stats) return;
    // One draw against the first entry's chance decides for the whole list. With three entries and
    // a scaled damage of 10, the explosion then deals 30.
    if (engine_of(*this).rng().randf() >= first->chance) return;
    // More entries make the first one's explosion stronger, not more frequent.
    const int64_t damage =
        static_cast<int64_t>(entries.size()) * weapons->init_base_stats(*first->stats)->damage;
    // Accuracy, criticals and burning are the authored ones of the first entry; only the damage
    // has gone through init_base_stats.
    const RangedWeaponStats& stats = *first->stats;
    weapons->explode(*first, enemy.get_global_position(), damage, stats.accuracy, stats.crit_chance,
                     stats.crit_damage, stats.burning_data);
}

// ---- loot --------------------------------------------------------------------------------------

void RunLoot::spawn_loot(Unit& unit, EntityType entity_type) {
    if (!unit.can_drop_loot) return;
    // Consumables have a chance of their own and come before the zone's rate is drawn, so they can
    // fall on a kill that yields no gold.
    if (unit.stats->can_drop_consumables) spawn_consumables(unit);
    const auto* run = service<RunData>(*this);
    // With a rate of 0.7, a draw above 0.7 ends the drop with neither gold nor coins. Units of
    // other kinds are not held back by the rate.
    if (entity_type == EntityType::ENEMY && run &&
        engine_of(*this).rng().randf() > run->zone_drop_rate)
        return;
    // Without this, golds that are gone would count towards the cap, and the merge below could
    // pick an empty handle.
    forget_gone(_golds);
    // Tested once for each unit, not for each gold, so a unit worth several golds can carry the
    // list past the cap.
    if (static_cast<int64_t>(_golds.size()) > MAX_GOLDS) {
        // Past the cap a drop adds to a gold lying there, which grows to show its worth.
        Gold* gold = _golds[engine_of(*this).rng().pick_index(_golds.size())].get();
        const int64_t value = unit.stats->value;
        gold->value += value;
        // A unit worth 4 adds 4 to the gold's value and 0.2 to its scale on each axis.
        const double growth = static_cast<double>(value) * MERGE_GROWTH_PER_VALUE;
        gold->set_scale(gold->get_scale() + engine::Vector2{growth, growth});
    } else {
        spawn_gold(unit, entity_type);
    }
    // Coins drop in either case: the cap and the merge concern gold alone.
    spawn_gold_coin(unit, entity_type);
}

int64_t RunLoot::drop_count(const Unit& unit, EntityType entity_type) const {
    const int64_t value = unit.stats->value;
    if (entity_type != EntityType::NEUTRAL) return value;
    const auto* run = service<RunData>(*this);
    const double share = run ? rule_number(run->effects, rules::NEUTRAL_GOLD_DROPS) / PERCENT : 0.0;
    // The share is rounded to a whole multiple first: a value of 3 with a rule of 100 gives 3 + 3
    // * 1 = 6, and a share below one half adds nothing.
    return value + value * static_cast<int64_t>(std::round(share));
}

// Takes over the pickup and queues it. Callers fetch their raw pointer before handing it in; it
// stays valid, as only the ownership moves.
void RunLoot::scatter(std::unique_ptr<Item> pickup, const Unit& unit, engine::Node2D& container,
                      std::shared_ptr<engine::Texture> texture) {
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    const engine::Vector2 at = unit.get_global_position();
    // The reach bounds each axis, not the distance: with a gold_spread of 40 it lies between 50
    // and 140, and each coordinate then falls anywhere from -reach to reach.
    const double reach =
        rng.randf_range(SCATTER_MIN, SCATTER_MAX + static_cast<double>(unit.stats->gold_spread));
    // The pickup has no parent yet, so its place is given in the container's own coordinates,
    // while the destination below stays in world coordinates.
    pickup->set_position(container.to_local(at));
    pickup->push_back_destination =
        at + engine::Vector2{rng.randf_range(-reach, reach), rng.randf_range(-reach, reach)};
    // Drops come from inside overlap callbacks: the pickup joins the arena at the frame's end,
    // each in its own deferred call, in the order they dropped.
    scattered_.push_back(Scattered{std::move(pickup), engine::Handle<engine::Node2D>(&container),
                                   std::move(texture)});
    call_deferred([this] { add_next_scattered(); });
}

// Takes one entry for each deferred call. next_scattered_ walks along the queue instead of erasing
// its front, which would shift all the rest; after the last entry both start over.
void RunLoot::add_next_scattered() {
    if (next_scattered_ >= scattered_.size()) return;
    // Moved into a local, so that nothing here refers into scattered_ once it is cleared or grows
    // through new drops.
    Scattered next = std::move(scattered_[next_scattered_++]);
    if (next_scattered_ == scattered_.size()) {
        scattered_.clear();
        next_scattered_ = 0;
    }
    engine::Node2D* parent = next.into.get();
    // When the container has gone since the drop, the pickup is freed along with `next`.
    if (!parent || !next.pickup) return;
    auto* added = static_cast<Item*>(parent->add_child(std::move(next.pickup)));
    // A null texture leaves the pickup with the picture it already has.
    if (next.texture) added->set_texture(next.texture);
}

void RunLoot::spawn_gold(Unit& unit, EntityType entity_type) {
    engine::Engine& eng = engine_of(*this);
    auto* run = service<RunData>(*this);
    auto* tutorials = service<TutorialManager>(*this);
    const double instant_chance =
        run ? rule_number(run->effects, rules::INSTANT_GOLD_ATTRACTING) / PERCENT : 0.0;
    const int64_t count = drop_count(unit, entity_type);
    for (int64_t i = 0; i < count; ++i) {
        std::unique_ptr<Gold> gold = take_pickup<Gold>(gold_scene);
        // A scene that makes no pickup now would hardly make one on the next turn, so the whole
        // drop ends.
        if (!gold) return;
        if (run && run->bonus_gold > 0) {
            // Read before the boost, because the pool pays for the gold's plain value. With a
            // value of 1 and 5 in the pool, the gold becomes worth 2 and the pool is charged 1.
            const int64_t own = gold->value;
            gold->value += std::min(own, run->bonus_gold);
            gold->boosted = BONUS_BOOST;
            gold->set_scale(gold->get_scale() + engine::Vector2{BONUS_GROWTH, BONUS_GROWTH});
            run->remove_bonus_gold(own);
        }
        gold->set_rotation(eng.rng().randf_range(0, 2 * std::numbers::pi));
        std::shared_ptr<engine::Texture> picture;
        if (!gold_sprites.empty()) {
            // Only as many pictures as GOLD_PICTURES names are drawn from, even if the list holds
            // more behind them.
            const size_t shapes = std::min<size_t>(gold_sprites.size(), GOLD_PICTURES.size());
            picture = gold_sprites[eng.rng().pick_index(shapes)];
        }
        gold->picked_up.connect(this, &RunLoot::on_gold_picked_up);
        // The feedback listens after the scene, so it sees the boost the scene sets.
        gold->picked_up.connect(scene_.effects_manager(), &EffectsManager::on_gold_picked_up);
        gold->picked_up.connect(scene_.floating_text_manager(),
                                &FloatingTextManager::on_gold_picked_up);
        // Taken before the move, after which `gold` is null; the pickup itself lives on in the
        // queue, so the handle, the attraction and the tutorial can use it at once.
        Gold* raw = gold.get();
        scatter(std::move(gold), unit, *scene_.items(), std::move(picture));
        _golds.emplace_back(raw);
        // Drawn for each gold separately; without a player nothing is drawn or attracted.
        if (scene_._player && eng.rng().randf() < instant_chance)
            raw->attract_to(scene_._player.get());
        if (tutorials) tutorials->show_panel_by_control(raw, TutorialManager::COLLECT_GOLD);
    }
}

// Follows the path of spawn_gold without the bonus pool, the instant attraction or the tutorial
// panel.
void RunLoot::spawn_gold_coin(Unit& unit, EntityType entity_type) {
    engine::Engine& eng = engine_of(*this);
    const auto* run = service<RunData>(*this);
    const double double_chance = run ? run->get_stat("stat_double_coin_chance") / PERCENT : 0.0;
    const int64_t count = drop_count(unit, entity_type);
    for (int64_t i = 0; i < count; ++i) {
        std::unique_ptr<GoldCoin> coin = take_pickup<GoldCoin>(gold_coin_scene);
        if (!coin) return;
        // The doubling is settled at the drop and carried in the coin's value, so collecting it
        // needs no further draw.
        if (eng.rng().randf() < double_chance) coin->value *= 2;
        coin->picked_up.connect(this, &RunLoot::on_gold_coin_picked_up);
        coin->picked_up.connect(scene_.effects_manager(), &EffectsManager::on_gold_coin_picked_up);
        coin->picked_up.connect(scene_.floating_text_manager(),
                                &FloatingTextManager::on_gold_coin_picked_up);
        GoldCoin* raw = coin.get();
        scatter(std::move(coin), unit, *scene_.items(), nullptr);
        _gold_coins.emplace_back(raw);
    }
}

double RunLoot::consumable_drop_chance(const Unit& unit) const {
    const auto* run = service<RunData>(*this);
    const auto* utils = service<Utils>(*this);
    const double luck = utils ? utils->get_stat("stat_luck") / PERCENT : 0.0;
    // Luck scales the unit's own chance, while the stat is added unscaled: a base of 0.05 with 50
    // luck and a stat of 5 gives 0.05 * 1.5 + 0.05 = 0.125.
    return unit.stats->base_drop_chance * (1 + luck) +
           (run ? run->get_stat("stat_base_drop_chance") / PERCENT : 0.0);
}

double RunLoot::item_box_drop_chance(const Unit& unit) const {
    const auto* run = service<RunData>(*this);
    const auto* utils = service<Utils>(*this);
    const double luck = utils ? utils->get_stat("stat_luck") / PERCENT : 0.0;
    // Each box already counted lowers the unit's part: 0.1 without luck becomes 0.05 after one box
    // and about 0.033 after two. The stat's part is not divided.
    return unit.stats->item_drop_chance * (1 + luck) /
               static_cast<double>(1 + _items_spawned_this_wave) +
           (run ? run->get_stat("stat_item_drop_chance") / PERCENT : 0.0);
}

// Draws twice: first whether the unit drops anything, then what. A diamond box or an item box
// comes first, and a consumable of a random tier takes its place when neither is won.
void RunLoot::spawn_consumables(Unit& unit) {
    engine::Engine& eng = engine_of(*this);
    engine::RandomNumberGenerator& rng = eng.rng();
    const auto* catalogue = service<ItemService>(*this);
    const auto* run = service<RunData>(*this);
    if (!catalogue || rng.randf_inclusive() > consumable_drop_chance(unit)) return;
    std::shared_ptr<ConsumableData> data;
    // Such a unit does not roll for an item box: when the diamond chance fails, it goes on to the
    // ordinary consumables.
    if (unit.drops_diamond_boxes) {
        const double chance = run ? run->get_stat("stat_diamond_drop_chance") / PERCENT : 0.0;
        if (rng.randf() < chance) data = catalogue->diamond_box;
    } else if (rng.randf_inclusive() <= item_box_drop_chance(unit)) {
        data = catalogue->item_box;
        // Makes item_box_drop_chance smaller for the kills that follow.
        ++_items_spawned_this_wave;
    }
    if (!data) {
        const int64_t tier = rng.randi_range(static_cast<int64_t>(unit.stats->min_consumable_tier),
                                             static_cast<int64_t>(unit.stats->max_consumable_tier));
        // A tier with nothing unlocked to drop drops nothing, quietly: it may come at every kill.
        const auto& rows = catalogue->tier_rows();
        const auto row = static_cast<size_t>(tier);
        // The range tests must stay in front, since rows[row] is read only once they have passed.
        if (tier < 0 || row >= rows.size() ||
            rows[row].pools[static_cast<size_t>(TierData::CONSUMABLES)].empty())
            return;
        data = catalogue->get_consumable_to_drop(static_cast<Tier>(tier));
    }
    if (!data) return;
    // Built directly and given no keeper, unlike gold and coins, so nothing here brings a
    // consumable back for reuse.
    std::unique_ptr<Consumable> consumable = instance_pickup<Consumable>(eng, consumable_scene);
    if (!consumable) return;
    consumable->consumable_data = data;
    consumable->sound_player = service<SoundManager>(*this);
    consumable->picked_up.connect(this, &RunLoot::on_consumable_picked_up);
    Consumable* raw = consumable.get();
    std::shared_ptr<engine::Texture> icon =
        data->icon.empty() ? nullptr : eng.textures().load(data->icon);
    scatter(std::move(consumable), unit, *scene_.consumables(), std::move(icon));
    _consumables.emplace_back(raw);
}

// ---- pickups -----------------------------------------------------------------------------------

void RunLoot::play_gold_pickup_sound() {
    auto* sounds = service<SoundManager>(*this);
    const auto* progress = service<ProgressData>(*this);
    if (!sounds) return;
    // Without progress data the ordinary sounds play.
    const bool alt = progress && progress->settings.get("alt_gold_sounds").to_bool();
    const auto& list = alt ? gold_alt_pickup_sounds : gold_pickup_sounds;
    if (list.empty()) return;
    const auto& sound = list[engine_of(*this).rng().pick_index(list.size())];
    // The alternative sounds play 5 dB quieter; the random pitch applies to both kinds.
    if (sound) sounds->play(sound, alt ? GOLD_ALT_PICKUP_DB : 0.0, GOLD_PICKUP_PITCH_RAND);
}

void RunLoot::on_gold_picked_up(Item* item) {
    auto* gold = dynamic_cast<Gold*>(item);
    // Comes before the type test, so the item leaves the list whatever it turns out to be.
    forget_gone(_golds, item);
    if (!gold) return;
    play_gold_pickup_sound();
    auto* run = service<RunData>(*this);
    if (!run) return;
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    // The doublings below work on this copy and leave the gold's own value alone; `boosted` is
    // changed on the gold, where later listeners can read it.
    int64_t value = gold->value;
    if (rng.randf() < rule_number(run->effects, rules::CHANCE_DOUBLE_GOLD) / PERCENT) {
        value *= 2;
        gold->boosted *= 2;
    }
    // Stacks with the doubling above: a gold worth 2 that wins the draw in a gold challenge pays
    // 8.
    if (run->is_gold_challenge) {
        value *= 2;
        gold->boosted *= 2;
    }
    // Drawn before the player's golds are told from the rest, so gold gathered by the collector
    // can heal too.
    if (rng.randf() < rule_number(run->effects, rules::HEAL_WHEN_PICKUP_GOLD) / PERCENT)
        run->healing_effect.emit(1);
    // Without the test of _player, two null pointers would compare equal, and a gold attracted by
    // nobody would count as the player's.
    const bool by_player = scene_._player && gold->attracted_by().get() == scene_._player.get();
    if (!by_player) {
        // Gathered by the collector at the wave's end: it boosts the next wave's golds.
        run->add_bonus_gold(value);
        // Gold for the pool brings no XP, progress or challenge event.
        return;
    }
    damage_random_enemy_from_luck(rules::DMG_WHEN_PICKUP_GOLD_FROM_LUCK);
    run->add_gold(value);
    // XP gets the doubled value as well, while the challenge event below counts 1 for each gold
    // whatever its worth.
    run->add_xp(value);
    if (auto* progress = service<ProgressData>(*this)) progress->add_data("materials_collected");
    if (auto* challenges = service<ChallengeManager>(*this))
        challenges->trigger_challenge_event("MATERIAL", 1, false);
}

void RunLoot::on_gold_coin_picked_up(Item* item) {
    auto* coin = dynamic_cast<GoldCoin*>(item);
    forget_gone(_gold_coins, item);
    if (!coin) return;
    play_gold_pickup_sound();
    // Who attracted the coin makes no difference here, unlike for gold: it is paid out in full
    // either way.
    if (auto* run = service<RunData>(*this)) run->add_gold_coin(coin->value);
}

void RunLoot::on_consumable_picked_up(Item* item) {
    auto* consumable = dynamic_cast<Consumable*>(item);
    forget_gone(_consumables, item);
    auto* run = service<RunData>(*this);
    if (!consumable || !consumable->consumable_data || !run) return;
    // A shared pointer of its own, as the data may wait in _consumables_to_process long after the
    // pickup is gone.
    const std::shared_ptr<ConsumableData> data = consumable->consumable_data;
    const bool diamond_box = data->my_id == "consumable_diamond_box";
    if (diamond_box) run->add_diamond(1);
    if (data->my_id == "consumable_item_box") {
        // Paid at the pickup itself, even when the box then waits for the end of the wave.
        const auto gold = static_cast<int64_t>(rule_number(run->effects, rules::ITEM_BOX_GOLD));
        if (gold != 0) run->add_gold(gold);
    }
    // A diamond box is settled on the spot even when its data is marked for the end of the wave.
    // Other marked consumables are queued and announced, and their effects are not applied here.
    if (data->to_be_processed_at_end_of_wave && !diamond_box) {
        _consumables_to_process.push_back(data);
        consumable_to_process_added.emit(data);
    }
    run->apply_item_effects(data.get());
}

}  // namespace game
