/*
 * Turns game moments into event names and passes them all through send(), which traces the event
 * and, if a file is open, appends a JSON record to it. The public methods only format their
 * arguments into a name and sometimes a value. The one piece of state is file_, set in _ready(),
 * so an event sent before that is traced but not written.
 */
#include "game/singletons/analysis_manager.h"

#include "engine/engine.h"
#include "engine/io/json.h"
#include "game/singletons/data/save_folder.h"
#include "game/singletons/meta_clock.h"
#include "game/singletons/service_access.h"

namespace game {

namespace {

// The prefix keeps the value non-empty even for an empty placement, so ad records always carry
// "value".
std::string ad_value(std::string_view placement) { return "adPlacement=" + std::string(placement); }

}  // namespace

void AnalysisManager::_ready() {
    auto* folder = service<SaveFolder>(*this);
    // On either failure file_ stays null, which send() takes as trace only.
    if (!folder || folder->open(FOLDER) != FolderAccess::WRITABLE) return;
    file_ = std::make_unique<AnalyticsFile>(engine_of(*this).files().globalize(FILE));
}

void AnalysisManager::send(const std::string& event, std::string_view value) {
    std::string line = event;
    // The space joins name and value in the trace only; the record keeps them as separate fields.
    if (!value.empty()) line += " " + std::string(value);
    engine_of(*this).log().get(LOGGER).debug(line);
    if (!file_) return;
    engine::Dictionary record{{"event", event}};
    if (!value.empty()) record.set("value", std::string(value));
    // Without a clock the record is still written, just with no "time".
    if (const auto* clock = service<MetaClock>(*this)) record.set("time", clock->now());
    file_->append(engine::json::stringify(record));
}

void AnalysisManager::game_start(int64_t zone_id, int64_t character_id, int64_t character_level) {
    send("game_start_" + std::to_string(zone_id) + "_c_" + std::to_string(character_id) + "_lv_" +
         std::to_string(character_level));
}

void AnalysisManager::game_end(int64_t zone_id, bool won, int64_t wave, int64_t enemies) {
    // Zone 3 won at wave 20 with 57 enemies gives the name "game_end_3_w_True_wv_20" and the value
    // "value=57".
    send("game_end_" + std::to_string(zone_id) + "_w_" + (won ? "True" : "False") + "_wv_" +
             std::to_string(wave),
         "value=" + std::to_string(enemies));
}

void AnalysisManager::pass_wave(int64_t zone_id, int64_t wave) {
    send("pass_wave_z_" + std::to_string(zone_id) + "_w_" + std::to_string(wave));
}

void AnalysisManager::unlock_module(std::string_view module_name) {
    send("unlock_module_" + std::string(module_name));
}

void AnalysisManager::in_game_tutoria(std::string_view type_name, int64_t type) {
    send("in_game_tutorial_" + std::string(type_name) + "_" + std::to_string(type));
}

void AnalysisManager::play_ad_clicked(std::string_view placement) {
    send("RewardedVideo_Clicked", ad_value(placement));
}

void AnalysisManager::play_ad(std::string_view placement) {
    send("RewardedVideo_Show", ad_value(placement));
}

void AnalysisManager::play_ad_reward_given(std::string_view placement) {
    send("RewardedVideo_RewardReceived", ad_value(placement));
}

void AnalysisManager::play_inter_ad_clicked(std::string_view placement) {
    send("Interstitial_Clicked", ad_value(placement));
}

void AnalysisManager::play_inter_ad(std::string_view placement) {
    send("Interstitial_Show", ad_value(placement));
}

}  // namespace game
