/*
 * Plays a run from one physics callback: each frame it lifts the finger, lets the report look at
 * the scene, ends the game if the run is finished or stuck, then taps a wanted button or walks. A
 * wanted button wins over walking, so the move actions are let go while one is pending. The
 * report's counters feed the finish test and the hang test, and memory_ carries the last tap to
 * the shop's choice.
 */
#include "game/autoplay/pilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/base_button.h"
#include "game/UINew/game_end/game_end.h"
#include "game/entities/units/unit.h"
#include "game/global/entity_spawner.h"
#include "game/main/run_scene.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/title_screen/title_screen.h"

namespace game {

namespace {

// The spawner's lists keep the handles of what the wave's end freed: only the living count.
template <class T>
size_t living(const std::vector<engine::Handle<T>>& handles) {
    return static_cast<size_t>(std::count_if(handles.begin(), handles.end(),
                                             [](const auto& handle) { return handle.is_valid(); }));
}

}  // namespace

Pilot::Pilot() : engine::Node(NAME) {
    // The movement hint pauses the tree until it is tapped.
    set_process_mode(engine::ProcessMode::ALWAYS);
    set_physics_process(true);
}

void Pilot::_ready() {
    engine::Engine& eng = engine_of(*this);
    finger_ = std::make_unique<Finger>(eng);
    steering_ = std::make_unique<Steering>(eng.input());
    report_ = std::make_unique<RunReport>(eng.log());
}

void Pilot::_exit_tree() {
    // Actions stay pressed until their source lets go, so leaving in mid-walk must release them;
    // steering_ is null if _ready never ran.
    if (steering_) steering_->release();
}

void Pilot::_physics_process(double /*delta*/) {
    engine::SceneTree* tree = get_tree();
    engine::Node* scene = tree ? tree->current_scene() : nullptr;
    // A touch lasts one frame: the lift follows the frame after it went down.
    finger_->lift();
    if (done_ || !scene) return;

    // Must run before the tests below, which read run_ended and waves_told.
    report_->look(*scene);
    // Remembered, because the end screen is gone by the time the title shows.
    if (const auto* end = dynamic_cast<const GameEnd*>(scene); end && end->claimed())
        claimed_ = true;
    // The title screen also shows at launch; the claim and the told end tell the finish from the
    // start.
    if (claimed_ && report_->run_ended() && dynamic_cast<const TitleScreen*>(scene)) {
        done_ = true;
        steering_->release();
        tree->quit(0);
        return;
    }
    watch_progress(*scene);
    if (done_) return;

    // A tap on frame N sets 20, so frame N + 20 is the first that can tap again.
    if (frames_to_next_tap_ > 0) --frames_to_next_tap_;
    engine::BaseButton* button = next_button(*scene);
    if (!button) {
        wait_for_power(*scene);
        walk(*scene);
        return;
    }
    steering_->release();
    if (frames_to_next_tap_ > 0) return;
    // Kept rather than logged, for whereabouts to quote if the pilot hangs here.
    last_refusal_ = finger_->why_not(*button);
    if (last_refusal_.empty() && finger_->tap(*button)) {
        frames_to_next_tap_ = TAP_GAP_FRAMES;
        memory_.last_tap = button;
    } else if (!last_refusal_.empty()) {
        last_refusal_ = "\"" + button->get_name() + "\": " + last_refusal_;
    }
}

// The first source with a button wins: tutorial hint, panel, popup, then the scene itself. A panel
// with no answer yet, such as a revive offer still counting, falls through to the later ones.
engine::BaseButton* Pilot::next_button(engine::Node& scene) {
    if (const auto* tutorials = service<TutorialManager>(*this)) {
        if (engine::BaseButton* hint = tutorial_tap(*tutorials)) return hint;
    }
    if (const auto* ui = service<UI>(*this)) {
        if (engine::BaseButton* answer = panel_answer(*ui)) return answer;
    }
    if (engine::BaseButton* cancel = popup_answer(*get_tree()->root())) return cancel;
    return scene_choice(scene, memory_);
}

// Looks and steers afresh each frame. Outside a wave, during its clearing or without a player it
// lets go, so no earlier direction stays pressed.
void Pilot::walk(engine::Node& scene) {
    const auto* wave = dynamic_cast<const RunScene*>(&scene);
    if (!wave || wave->_cleaning_up || !wave->_player.get()) {
        steering_->release();
        return;
    }
    steering_->press(Steering::way(Steering::look(*wave)));
}

// Reached when no button is wanted. At 60 seconds a frame, sixty headless frames pass an hour on
// the device clock.
void Pilot::wait_for_power(engine::Node& scene) {
    if (!dynamic_cast<const TitleScreen*>(&scene) || power_pays_a_run(scene)) return;
    engine::Engine& eng = engine_of(*this);
    // Nobody watches a headless game: the wait need not take real time.
    if (!eng.display().has_window()) eng.clock().advance(WAIT_SECONDS_A_FRAME);
}

void Pilot::watch_progress(engine::Node& scene) {
    // Progress is the run's: a wave begun or ended, the run's end told, its rewards claimed.
    // Scenes that only come and go make none.
    const auto* run = service<RunData>(*this);
    // The default mark has wave -1 and a missing run gives 0, so even then the first look counts
    // as progress.
    const Progress mark{run ? run->current_wave : 0, report_->waves_told(), report_->run_ended(),
                        claimed_};
    if (mark != progress_mark_) {
        progress_mark_ = mark;
        frames_without_progress_ = 0;
        return;
    }
    const auto most =
        static_cast<uint64_t>(std::llround(HANG_SECONDS / engine::SceneTree::PHYSICS_DELTA));
    // At a step of 1/60 second, 600 seconds make 36000 frames; the 36000th unchanged frame in a
    // row gives up.
    if (++frames_without_progress_ < most) return;
    engine_of(*this).log().error("autoplay: no progress for " +
                                 std::to_string(static_cast<int64_t>(HANG_SECONDS)) +
                                 " seconds of game time; stuck " + whereabouts(scene));
    // Stops the caller in this same frame and in later ones, so the error is written once.
    done_ = true;
    steering_->release();
    get_tree()->quit(1);
}

std::string Pilot::whereabouts(engine::Node& scene) const {
    std::string where = "on \"" + scene.get_name() + "\"";
    if (const auto* run = service<RunData>(*this))
        where += " at wave " + std::to_string(run->current_wave);
    if (const auto* ui = service<UI>(*this)) {
        std::string panels;
        for (const UI::UI_LAYER which : {UI::UI_LAYER::NORMAL, UI::UI_LAYER::MIDDLE}) {
            const engine::CanvasLayer* layer = ui->layer(which);
            if (!layer) continue;
            for (const engine::Node* panel : layer->get_children())
                panels += (panels.empty() ? "" : ", ") + panel->get_name();
        }
        if (!panels.empty()) where += ", panels open: " + panels;
    }
    if (const auto* wave = dynamic_cast<const RunScene*>(&scene); wave && wave->spawner()) {
        const EntitySpawner& spawner = *wave->spawner();
        where += ", " + std::to_string(living(spawner.enemies)) + " enemies, " +
                 std::to_string(living(spawner.bosses)) + " bosses";
        // A boss that never falls says whether it is being hurt at all.
        std::string health;
        // Handles of freed bosses give null and are passed over; two living ones read as "(health
        // 300/900, 50/400)".
        for (const auto& handle : spawner.bosses) {
            if (const Unit* boss = handle.get()) {
                health += (health.empty() ? "" : ", ") +
                          std::to_string(boss->current_stats.health) + "/" +
                          std::to_string(boss->max_stats.health);
            }
        }
        if (!health.empty()) where += " (health " + health + ")";
        where += ", " + std::to_string(living(spawner.births) + spawner.queue_to_spawn.size()) +
                 " to be born";
    }
    if (!last_refusal_.empty()) where += ", cannot tap " + last_refusal_;
    return where;
}

}  // namespace game
