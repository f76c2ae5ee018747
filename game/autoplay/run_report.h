#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Log;
class Node;
}  // namespace engine

namespace game {

class RunScene;

// The pilot's account of its run on the console: a line as each wave ends, with the run's
// gold, level and kills and the player's health, and for the run's end a line of what the
// player held (items, the character among them, and weapons) and one saying won or lost at which
// wave. A seeded run tells the same lines every time.
class RunReport {
public:
    explicit RunReport(engine::Log& log) : log_(log) {}

    // Looks at the current scene: a wave just ended gives its line, the end-of-run screen the
    // run's line; each once.
    void look(engine::Node& scene);
    // Whether the run's end was told.
    bool run_ended() const { return ended_; }
    // How many wave lines were told.
    int64_t waves_told() const { return waves_told_; }

    static std::string wave_line(int64_t wave, int64_t gold, int64_t level, int64_t kills,
                                 int64_t health, int64_t max_health);
    static std::string end_line(bool won, int64_t wave);
    static std::string held_line(const std::vector<std::string>& items,
                                 const std::vector<std::string>& weapons);

private:
    void tell_wave(const RunScene& scene);

    engine::Log& log_;
    engine::Handle<const RunScene> told_;  // the wave whose line is out
    int64_t waves_told_ = 0;
    bool ended_ = false;
};

}  // namespace game
