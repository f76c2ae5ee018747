/*
 * Turns what the pilot sees of the current scene into log lines, each told once although look runs
 * every frame. A handle to the last told wave scene and a flag for the run's end stop repeats. The
 * wave count and that flag also serve the pilot as signs of progress.
 */
#include "game/autoplay/run_report.h"

#include <algorithm>

#include "engine/io/log.h"
#include "game/UINew/game_end/game_end.h"
#include "game/entities/units/player.h"
#include "game/main/run_scene.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

// Health below zero after a killing blow is shown as 0: -5 of 80 gives "health 0/80".
std::string RunReport::wave_line(int64_t wave, int64_t gold, int64_t level, int64_t kills,
                                 int64_t health, int64_t max_health) {
    return "wave " + std::to_string(wave) + ": gold " + std::to_string(gold) + ", level " +
           std::to_string(level) + ", kills " + std::to_string(kills) + ", health " +
           std::to_string(std::max<int64_t>(health, 0)) + "/" + std::to_string(max_health);
}

std::string RunReport::end_line(bool won, int64_t wave) {
    return std::string("run ") + (won ? "won" : "lost") + " at wave " + std::to_string(wave);
}

// Two empty lists still give "held: items, weapons".
std::string RunReport::held_line(const std::vector<std::string>& items,
                                 const std::vector<std::string>& weapons) {
    std::string line = "held: items";
    for (const auto& id : items) line += " " + id;
    line += ", weapons";
    for (const auto& id : weapons) line += " " + id;
    return line;
}

void RunReport::look(engine::Node& scene) {
    if (const auto* wave = dynamic_cast<const RunScene*>(&scene)) {
        // A wave has ended once its room is being cleared: by its clock, its bosses or a death.
        if (wave->_cleaning_up && told_.get() != wave) tell_wave(*wave);
        return;
    }
    if (dynamic_cast<const GameEnd*>(&scene) && !ended_) {
        const auto* run = service<RunData>(scene);
        // Leaves ended_ unset, so the next frame tries again.
        if (!run) return;
        std::vector<std::string> items;
        // An empty slot keeps its place in the line as "-".
        for (const auto& item : run->items) items.push_back(item ? item->my_id : "-");
        std::vector<std::string> weapons;
        for (const auto& weapon : run->weapons) weapons.push_back(weapon ? weapon->my_id : "-");
        log_.print(held_line(items, weapons));
        log_.print(end_line(run->run_won, run->current_wave));
        ended_ = true;
    }
}

void RunReport::tell_wave(const RunScene& scene) {
    // Marked before the early return below, so each wave gets one attempt; without run data it
    // prints nothing and is not counted.
    told_ = &scene;
    const auto* run = service<RunData>(scene);
    if (!run) return;
    // A player already gone is told as "health 0/0".
    int64_t health = 0;
    int64_t max_health = 0;
    if (const Player* player = scene._player.get()) {
        health = player->current_stats.health;
        max_health = player->max_stats.health;
    }
    log_.print(wave_line(run->current_wave, run->gold, run->current_level, run->kill_enemies,
                         health, max_health));
    ++waves_told_;
}

}  // namespace game
