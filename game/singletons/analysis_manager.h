#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace game {

// The analytics service. No analytics platform is reached from here: every event is built as
// the platform would receive it and written, one line each, to the logger "analytics"
// ("game_start_3_c_10002_lv_7", or with its value after a space). Callers never learn whether
// an event went anywhere.
class AnalysisManager : public engine::Node {
public:
    static constexpr std::string_view LOGGER = "analytics";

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

private:
    void send(const std::string& event, std::string_view value = {});
};

}  // namespace game
