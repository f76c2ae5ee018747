#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/io/file_system.h"
#include "engine/io/log.h"
#include "engine/io/resource.h"
#include "engine/io/translation.h"
#include "engine/math/random.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/vibration.h"
#include "engine/render/display.h"
#include "engine/render/textures.h"
#include "engine/ui/gui.h"

namespace engine {

struct EngineOptions {
    std::filesystem::path res_dir;   // empty: KELB_RES_DIR, else found from the executable
    std::filesystem::path user_dir;  // empty: KELB_USER_DIR, else the platform's data folder
    std::optional<uint64_t> seed;    // seeds both random generators; empty: the clock
    bool quiet = false;              // no console output (lines can still be captured)
    // Sets the device clock to this reading (local date and time read as UTC, in seconds);
    // empty: it follows the system's clock.
    std::optional<int64_t> local_time;
};

// The engine root: owns everything the engine is made of, and nothing outlives it. Tests build
// a fresh one each; the game builds one in main.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    FileSystem& files() { return files_; }
    Log& log() { return log_; }
    ResourceLoader& resources() { return resources_; }
    Translation& translation() { return translation_; }
    SceneRegistry& scenes() { return scenes_; }
    Textures& textures() { return textures_; }
    // The window (or none, headless) and the world's view.
    Display& display() { return display_; }
    Input& input() { return input_; }
    // Overlap areas and bodies, stepped at the start of each physics step.
    PhysicsWorld& physics() { return physics_; }
    // Buses and sound players' backend: silent until `open_device`.
    Audio& audio() { return audio_; }
    Vibration& vibration() { return vibration_; }
    // The device's wall clock (local date and time); tests set it.
    LocalClock& clock() { return clock_; }
    // The interface: fonts, the default theme, input for controls.
    Gui& gui() { return gui_; }
    // The shared generator, and a second one for services that draw apart from it.
    RandomNumberGenerator& rng() { return rng_; }
    RandomNumberGenerator& second_rng() { return second_rng_; }
    SceneTree& tree() { return *tree_; }

    // One drawn frame of `real_delta` seconds: ended sounds and the queued input events, as
    // many fixed physics steps as the time calls for (at most a few, so a slow frame does not
    // snowball), then one idle step.
    void step_frame(double real_delta);
    // Ended sounds, the queued input events, one physics step and one idle step of a 60th of a
    // second: the headless game, tests and benchmarks step like this, as fast as they can.
    void step_fixed();

    // The "res" folder: KELB_RES_DIR, else the first folder named "res" holding project.json
    // above the executable or the working folder.
    static std::filesystem::path locate_res_dir();
    // The environment variable that moves the player's data folder.
    static constexpr const char* USER_DIR_VARIABLE = "KELB_USER_DIR";
    // The player's data folder: USER_DIR_VARIABLE, else the platform's folder for application
    // data.
    static std::filesystem::path default_user_dir();

private:
    // Settings of res://project.json that the engine reads: "input", the input map.
    void load_project_settings();

    EngineOptions options_;
    Log log_;
    FileSystem files_;
    ResourceLoader resources_;
    Translation translation_;
    SceneRegistry scenes_;
    Textures textures_;
    Display display_;
    Input input_;
    PhysicsWorld physics_;
    Audio audio_;
    Vibration vibration_;
    LocalClock clock_;
    Gui gui_;
    RandomNumberGenerator rng_;
    RandomNumberGenerator second_rng_;
    double physics_accumulator_ = 0.0;
    // Last, so that the tree (and every node's exit hooks) goes before the rest.
    std::unique_ptr<SceneTree> tree_;
};

}  // namespace engine
