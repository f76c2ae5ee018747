#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "game/singletons/service_access.h"

namespace game {

class DebugService;

// Builds the game's global services into an engine's scene tree, in their start-up order, after
// loading the content types and the translation table. The tree owns the services for its
// lifetime; nothing of the game's state lives anywhere else, so a fresh engine with a fresh
// GameRoot is a fresh game. Build one per engine.
class GameRoot {
public:
    static constexpr const char* TRANSLATIONS_PATH = "res://translations/texts.csv";
    // Sets developer switches before any other service starts (development and tests).
    using SetSwitches = std::function<void(DebugService&)>;

    explicit GameRoot(engine::Engine& engine, const SetSwitches& set_switches = {});
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;

    // Why the game cannot start (no resources folder, a broken content file or configuration
    // table), or empty.
    // Services that need the tables are not built then; without resources, none is.
    const std::string& problem() const { return problem_; }

    template <class T>
    T& get() const {
        return *engine_.tree().service<T>();
    }

private:
    engine::Engine& engine_;
    std::string problem_;
};

}  // namespace game
