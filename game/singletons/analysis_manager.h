#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "game/scripts/sdk/analytics_file.h"

namespace game {

// The analytics service. No analytics platform is linked: every event is built as the platform
// would receive it and appended as one JSON line ({"event", "value" when it has one, "time" on
// the meta clock}) to the bounded file FILE of the player's folder (see AnalyticsFile), and
// traced on the logger "analytics" ("game_start_3_c_10002_lv_7", or with its value after a
// space). No key or secret is ever written. Callers never learn whether an event went anywhere;
// without a writable folder the events are only traced.
class AnalysisManager : public engine::Node {
public:
    static constexpr std::string_view LOGGER = "analytics";
    static constexpr const char* FOLDER = "user://analytics";
    static constexpr const char* FILE = "user://analytics/events.jsonl";

    AnalysisManager() : engine::Node("AnalysisManager") {}

    void game_start(int64_t zone_id, int64_t character_id, int64_t character_level);
    void game_end(int64_t zone_id, bool won, int64_t wave, int64_t enemies);
    void pass_wave(int64_t zone_id, int64_t wave);
    void unlock_module(std::string_view module_name);
    // An in-run tutorial step shown: its type's name and value ("in_game_tutorial_LEVEL_UP_3").
    void in_game_tutoria(std::string_view type_name, int64_t type);
    void play_ad_clicked(std::string_view placement);
    void play_ad(std::string_view placement);
    void play_ad_reward_given(std::string_view placement);
    void play_inter_ad_clicked(std::string_view placement);
    void play_inter_ad(std::string_view placement);

    // The events' file; null without a writable folder.
    const AnalyticsFile* file() const { return file_.get(); }

protected:
    void _ready() override;

private:
    void send(const std::string& event, std::string_view value = {});

    std::unique_ptr<AnalyticsFile> file_;
};

}  // namespace game
