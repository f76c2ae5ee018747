#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
#include "engine/platform/main_loop.h"
#include "engine/platform/vibration.h"
#include "engine/render/display.h"
#include "engine/render/textures.h"
#include "engine/ui/gui.h"

namespace engine {

struct EngineOptions {
    // The folders the game passes in: what "res://" reads and what "user://" writes (made when
    // missing); empty is the working folder.
    std::filesystem::path res_dir;
    std::filesystem::path user_dir;
    // A folder of font files searched after res://fonts and before the system's; empty: none.
    std::filesystem::path font_dir;
    std::optional<uint64_t> seed;  // seeds both random generators; empty: the clock
    bool quiet = false;            // no console output (lines can still be captured)
    // Sets the device clock to this reading (local date and time read as UTC, in seconds);
    // empty: it follows the system's clock.
    std::optional<int64_t> local_time;
    // Whether every save waits until it is on the disk. Tests, whose folders are thrown away,
    // turn it off: the write still replaces the old file whole.
    bool flush_writes = true;
};

// The engine root: owns everything the engine is made of, and nothing outlives it. Tests build
// a fresh one each; the game builds one in main.
class Engine final : public LoopedEngine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    FileSystem& files() { return files_; }
    Log& log() override { return log_; }
    ResourceLoader& resources() { return resources_; }
    Translation& translation() { return translation_; }
    SceneRegistry& scenes() { return scenes_; }
    Textures& textures() { return textures_; }
    // The window (or none, headless) and the world's view.
    Display& display() override { return display_; }
    Input& input() override { return input_; }
    // Overlap areas and bodies, stepped at the start of each physics step.
    PhysicsWorld& physics() { return physics_; }
    // Buses and sound players' backend: silent until `open_device`.
    Audio& audio() override { return audio_; }
    Vibration& vibration() override { return vibration_; }
    // The device's wall clock (local date and time); tests set it.
    LocalClock& clock() { return clock_; }
    // The interface: fonts, the default theme, input for controls.
    Gui& gui() { return gui_; }
    // The shared generator, and a second one for services that draw apart from it.
    RandomNumberGenerator& rng() { return rng_; }
    RandomNumberGenerator& second_rng() { return second_rng_; }
    SceneTree& tree() override { return *tree_; }

    // One drawn frame of `real_delta` seconds: ended sounds and the queued input events, as
    // many fixed physics steps as the time calls for (at most a few, so a slow frame does not
    // snowball), then one idle step.
    void step_frame(double real_delta) override;
    // Ended sounds, the queued input events, one physics step and one idle step of a 60th of a
    // second: the headless game, tests and benchmarks step like this, as fast as they can.
    void step_fixed() override;

    // Tears the tree down, as destroying the engine does, and tells what was still registered
    // with it or with the engine's own signals afterwards, one line each (see
    // SceneTree::tear_down). The last call before destroying the engine: tests fail on what it
    // names.
    std::vector<std::string> shut_down();

private:
    // Settings of res://project.json that the engine reads: "input", the input map.
    void load_project_settings();
    // What the engine's node types use, handed to the tree under the types they ask for.
    void provide_services();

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

// The engine of the tree `node` is in, for the game's own nodes: the game sits above the engine
// root and may use all of it (the engine's node types reach only the services they use, through
// Node::require). Only inside the tree.
inline Engine& engine_of(const Node& node) { return node.require<Engine>(); }

}  // namespace engine
