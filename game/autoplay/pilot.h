#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "game/autoplay/choices.h"
#include "game/autoplay/finger.h"
#include "game/autoplay/run_report.h"
#include "game/autoplay/steering.h"

namespace game {

// The autoplay pilot: from launch it plays one whole run as a player would, and quits the game
// once the run's end-of-run screen is claimed and the title screen shows again. It taps every
// tutorial hint where it points, answers every panel and screen by its own buttons (choices.h)
// with its finger, and in a wave walks by the move actions (steering.h). It tells each wave's
// end and the run's end on the console (run_report.h).
//
// Short of power for a run and of crystals to buy it with, it waits on the title screen for the
// power to come back, as a player would; headless, the device clock runs ahead meanwhile.
//
// A run that makes no progress (no wave begun or ended, no end told or claimed) for HANG_SECONDS of
// game time hangs: the pilot says where it is stuck in an error line and quits with exit code 1.
//
// Added to the tree's root beside the services; it acts while the tree is paused too (the
// movement hint pauses it until tapped).
class Pilot : public engine::Node {
public:
    static constexpr const char* NAME = "Pilot";
    // Physics frames from a tap to the next: time for a panel to answer and come in.
    static constexpr uint64_t TAP_GAP_FRAMES = 20;
    static constexpr double HANG_SECONDS = 600;
    // Headless, how far the device clock runs ahead each frame while the pilot waits for power:
    // a point comes back every POWER_RECOVERY_DURATION seconds.
    static constexpr int64_t WAIT_SECONDS_A_FRAME = 60;

    Pilot();

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    void _exit_tree() override;

private:
    // The button to tap now, or null.
    engine::BaseButton* next_button(engine::Node& scene);
    // Walks when a wave is being fought, else stands.
    void walk(engine::Node& scene);
    // On the title screen short of power, lets the time pass until it has come back.
    void wait_for_power(engine::Node& scene);
    void watch_progress(engine::Node& scene);
    // Where the pilot stands, for the hang's line.
    std::string whereabouts(engine::Node& scene) const;

    std::unique_ptr<Finger> finger_;
    std::unique_ptr<Steering> steering_;
    std::unique_ptr<RunReport> report_;
    ChoiceMemory memory_;
    uint64_t frames_to_next_tap_ = 0;
    std::string last_refusal_;
    bool claimed_ = false;
    bool done_ = false;
    struct Progress {
        int64_t wave = -1;
        int64_t waves_told = 0;
        bool ended = false;
        bool claimed = false;
        bool operator==(const Progress&) const = default;
    };
    Progress progress_mark_;
    uint64_t frames_without_progress_ = 0;
};

}  // namespace game
