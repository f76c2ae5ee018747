/*
 * Builds the engine's parts, joins them to the scene tree, drives them frame by frame and takes
 * them apart again. Construction reads the project's input map, then makes the tree and attaches
 * physics, input and interface to it. Each frame runs in a fixed order (audio, queued input,
 * physics, idle), so that a step sees the input queued before it. Shutdown also runs from the
 * destructor and does its work only once.
 */
#include "engine/engine.h"

#include <tuple>

namespace engine {

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      files_(options_.res_dir, options_.user_dir, options_.flush_writes),
      resources_(files_, log_),
      textures_(resources_, files_, log_),
      display_(textures_, files_, log_),
      input_(log_),
      audio_(resources_, files_, log_),
      vibration_(log_),
      clock_(options_.local_time),
      gui_(display_, files_, log_, options_.font_dir),
      rng_(options_.seed.value_or(0)),
      second_rng_(options_.seed.value_or(0) ^ 0x9e3779b97f4a7c15ULL) {
    // Tests whether a seed was given, not its value: a seed of 0 still fixes both generators.
    if (!options_.seed) {
        rng_.randomize();
        second_rng_.randomize();
    }
    log_.set_console_enabled(!options_.quiet);
    // A folder that cannot be made is told by the game's save services, which know what can
    // then not be kept; the engine itself stores nothing there.
    std::ignore = files_.make_dir_recursive("user://");
    load_project_settings();
    tree_ = std::make_unique<SceneTree>(scenes_, log_);
    provide_services();
    tree_->set_physics_stepper(&physics_);
    input_.attach(tree_.get());
    gui_.attach(tree_.get());
}

void Engine::provide_services() {
    Interfaces& services = tree_->interfaces();
    services.provide<Engine>(*this);
    services.provide<Screen>(display_);
    services.provide<Textures>(textures_);
    services.provide<Translation>(translation_);
    services.provide<Audio>(audio_);
    services.provide<Input>(input_);
    services.provide<PhysicsWorld>(physics_);
    services.provide<Gui>(gui_);
}

void Engine::load_project_settings() {
    std::shared_ptr<const Variant> project;
    Error err = files_.read_json("res://project.json", project);
    if (err == Error::PARSE_ERROR) {
        log_.error("res://project.json is not valid JSON: the project's settings are not read");
    }
    // Any other failure to read the file ends here without a log line, and no input map is loaded.
    if (err != Error::OK) return;
    if (project->has("input") && input_.map().load(project->get("input"), log_) != Error::OK)
        log_.error("res://project.json: \"input\" is not a map of actions: no action is bound");
}

Engine::~Engine() { shut_down(); }

std::vector<std::string> Engine::shut_down() {
    if (!tree_) return {};
    gui_.attach(nullptr);
    std::vector<std::string> left = tree_->tear_down();
    tree_.reset();
    input_.attach(nullptr);
    // Counted only once the tree is gone, so that what is still connected to these longer-lived
    // signals is reported as left over.
    SceneTree::note_connections_left(left, "the input's gamepad_connection_changed",
                                     input_.gamepad_connection_changed.connection_count());
    SceneTree::note_connections_left(left, "the translation's locale_changed",
                                     translation_.locale_changed.connection_count());
    return left;
}

void Engine::step_frame(double real_delta) {
    constexpr int MAX_STEPS_PER_FRAME = 4;
    audio_.update(real_delta);
    input_.flush_events();
    physics_accumulator_ += real_delta;
    int steps = 0;
    while (physics_accumulator_ >= SceneTree::PHYSICS_DELTA && steps < MAX_STEPS_PER_FRAME) {
        tree_->physics_step();
        physics_accumulator_ -= SceneTree::PHYSICS_DELTA;
        ++steps;
    }
    // From an empty accumulator, a frame of 0.1 s calls for about six steps of a 60th: four run
    // and the rest of the time is dropped. Otherwise the backlog would carry over into the next
    // frame.
    if (steps == MAX_STEPS_PER_FRAME) physics_accumulator_ = 0.0;
    tree_->idle_step(real_delta);
}

void Engine::step_fixed() {
    audio_.update(SceneTree::PHYSICS_DELTA);
    input_.flush_events();
    tree_->physics_step();
    tree_->idle_step(SceneTree::PHYSICS_DELTA);
}

}  // namespace engine
