#include "engine/engine.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/io/json.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

fs::path resolve_res(const EngineOptions& o) {
    return o.res_dir.empty() ? Engine::locate_res_dir() : o.res_dir;
}

fs::path resolve_user(const EngineOptions& o) {
    return o.user_dir.empty() ? Engine::default_user_dir() : o.user_dir;
}

fs::path find_res_above(fs::path start) {
    std::error_code ec;
    for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_regular_file(dir / "res" / "project.json", ec)) return dir / "res";
        if (dir == dir.parent_path()) break;
    }
    return {};
}

}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      files_(resolve_res(options_), resolve_user(options_)),
      resources_(files_, log_),
      textures_(resources_, files_, log_),
      display_(textures_, files_, log_),
      input_(log_),
      audio_(resources_, files_, log_),
      vibration_(log_),
      clock_(options_.local_time),
      gui_(display_, files_, log_),
      rng_(options_.seed.value_or(0)),
      second_rng_(options_.seed.value_or(0) ^ 0x9e3779b97f4a7c15ULL) {
    if (!options_.seed) {
        rng_.randomize();
        second_rng_.randomize();
    }
    log_.set_console_enabled(!options_.quiet);
    files_.make_dir_recursive("user://");
    load_project_settings();
    tree_ = std::make_unique<SceneTree>(*this);
    tree_->set_physics_stepper(&physics_);
    input_.attach(tree_.get());
    gui_.attach(tree_.get());
}

void Engine::load_project_settings() {
    std::string text;
    if (files_.read_text("res://project.json", text) != Error::OK) return;
    Variant project;
    if (json::parse(text, project) != Error::OK) {
        log_.error("res://project.json is not valid JSON: the project's settings are not read");
        return;
    }
    if (project.has("input")) input_.map().load(project.get("input"), log_);
}

Engine::~Engine() {
    gui_.attach(nullptr);
    tree_.reset();
    input_.attach(nullptr);
}

void Engine::step_frame(double real_delta) {
    constexpr int kMaxStepsPerFrame = 4;
    audio_.update(real_delta);
    input_.flush_events();
    physics_accumulator_ += real_delta;
    int steps = 0;
    while (physics_accumulator_ >= SceneTree::PHYSICS_DELTA && steps < kMaxStepsPerFrame) {
        tree_->physics_step();
        physics_accumulator_ -= SceneTree::PHYSICS_DELTA;
        ++steps;
    }
    if (steps == kMaxStepsPerFrame) physics_accumulator_ = 0.0;
    tree_->idle_step(real_delta);
}

void Engine::step_fixed() {
    audio_.update(SceneTree::PHYSICS_DELTA);
    input_.flush_events();
    tree_->physics_step();
    tree_->idle_step(SceneTree::PHYSICS_DELTA);
}

fs::path Engine::locate_res_dir() {
    if (const char* env = std::getenv("KELB_RES_DIR"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        if (auto found = find_res_above(exe.parent_path()); !found.empty()) return found;
    }
    if (auto found = find_res_above(fs::current_path(ec)); !found.empty()) return found;
    return fs::path("res");
}

fs::path Engine::default_user_dir() {
    if (const char* env = std::getenv(USER_DIR_VARIABLE); env && *env) return env;
    if (char* pref = SDL_GetPrefPath("Morquell", "Kelb")) {
        fs::path p(pref);
        SDL_free(pref);
        return p;
    }
    return fs::current_path() / "user_data";
}

}  // namespace engine
