#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/core/node.h"
#include "engine/core/task.h"
#include "game/items/item_data.h"
#include "game/items/upgrade_data.h"

namespace game {

class Entity;
class RunData;
class RunScene;

// The end of a wave and of the run, owned by the run scene (its node "WaveEnd"): the clock's
// end clears the room, the end-of-wave delay follows, then what the wave earned is offered (the
// materials offer, the item boxes, the level-ups) and the run goes on to the shop, or in the
// gold challenge to its pass-through scene. The player's death for good, or the fall of the
// last wave's bosses, ends the run into the end-of-run scene after the delay. The scene wires
// its timers, the bosses' births and falls and the choice panels to it.
class WaveEnd : public engine::Node {
public:
    // The end-of-wave delay after an ordinary wave.
    static constexpr double END_WAVE_DELAY = 1.5;
    // The end-of-wave delay after the player's death and after the last wave's bosses.
    static constexpr double LOST_END_WAVE_DELAY = 2.5;
    static constexpr double WON_END_WAVE_DELAY = 3.0;

    explicit WaveEnd(RunScene& scene);

    // ---- set in the scene
    std::vector<std::shared_ptr<engine::AudioStream>> end_wave_sounds;
    std::vector<std::shared_ptr<engine::AudioStream>> run_won_sounds;
    std::vector<std::shared_ptr<engine::AudioStream>> run_lost_sounds;
    void load_wave_end_sounds();

    // ---- the wave's state
    bool _is_run_lost = false;
    bool _is_all_boss_died = false;
    bool _end_wave_timer_timedout = false;
    // The levels gained this wave, whose choices wait for the wave's end.
    std::vector<int64_t> _upgrades_to_process;
    int64_t _nb_bosses_borned_this_wave = 0;
    int64_t _all_bosssed_killed_this_wave = 0;
    int64_t _nb_bosses_killed_this_wave = 0;

    // ---- bosses
    void on_boss_born() { ++_nb_bosses_borned_this_wave; }
    // A boss fell: the wave clock runs out 0.1 second later (with "double_boss", from the
    // second boss on).
    void on_boss_killed();
    // Once every boss born this wave has fallen, the wave ends at once; on the last wave that
    // wins the run.
    void end_wave_if_every_boss_fell();

    // ---- the wave's end
    // The wave clock ran out; the last wave ends with its bosses, not with its clock.
    void _on_WaveTimer_timeout();
    // The wave-end routine; it runs once per wave, whoever calls it (the clock, the last boss,
    // a developer key), and not at all once the run is lost.
    void do_WaveTimer_timeout();
    void clean_up_room(bool is_last_wave = false, bool is_run_lost = false);
    // The harvest of the wave's end, as gold and experience.
    void manage_harvesting();
    // The player died for good (after the revive offer): the run is lost.
    void _on_player_died(Entity* player);
    void _on_EndWaveTimer_timeout();
    void _on_HarvestingTimer_timeout();
    // Every boss of the last wave is dead and the player lives.
    bool is_run_won() const;
    // Ends the run as won, into the end-of-run scene.
    void win_run();
    // The developer key: the run is won at once.
    void win_now();

    // ---- choice handlers
    void on_upgrade_selected(const std::shared_ptr<UpgradeData>& upgrade_data);
    void on_upgrade_selected_all(const std::vector<std::shared_ptr<UpgradeData>>& upgrade_datas);
    void on_item_box_take_button_pressed(const std::shared_ptr<ItemData>& item_data);
    void on_item_box_discard_button_pressed(const std::shared_ptr<ItemData>& item_data);
    void on_item_box_ad_discard_button_pressed(const std::shared_ptr<ItemData>& item_data,
                                               int64_t multi);

private:
    void add_stats_end_of_wave(RunData& run);
    // Each conversion in list order: whole chunks of the share that may be converted.
    void convert_stats_end_of_wave(RunData& run);
    // An endless run's best wave with this character in this zone.
    void record_endless_wave(RunData& run);
    // The wave's pickups left on the ground go to their collectors or to the player.
    void gather_leftovers();
    void play_one_of(const std::vector<std::shared_ptr<engine::AudioStream>>& sounds,
                     double volume_db);
    // The hand-over after the end-of-wave delay.
    engine::Task<> hand_over();
    void change_to_end_of_run();

    RunScene& scene_;
    // The wave-end routine has run.
    bool wave_ended_ = false;
};

}  // namespace game
