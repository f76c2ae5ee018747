/*
 * Loads the challenge resources named in one JSON file and answers lookups over them. `_ready`
 * fills the list in file order, and the methods here then walk it front to back, so the first
 * match wins. If the JSON cannot be read the list stays empty and lookups give null. The counter
 * check compares `ProgressData` with the goals and hands reached challenges to
 * `complete_challenge`, whose body is empty.
 */
#include "game/singletons/challenge_service.h"

#include "engine/engine.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/service_access.h"

namespace game {

void ChallengeService::_ready() {
    engine::Engine& eng = engine_of(*this);
    std::shared_ptr<const engine::Variant> list;
    if (eng.files().read_json(LIST_PATH, list) != engine::Error::OK) {
        eng.log().error("challenge list: cannot read " + std::string(LIST_PATH));
        return;
    }
    for (const engine::Variant& path : list->get("challenges").as_array()) {
        // An entry that does not load as a `ChallengeData` is left out and the rest still load.
        if (auto c = eng.resources().load_field_as<ChallengeData>(path, "challenge list")) {
            challenges.push_back(std::move(c));
        }
    }
}

std::shared_ptr<ChallengeData> ChallengeService::get_chal(std::string_view my_id) const {
    for (const auto& c : challenges) {
        if (c->my_id == my_id) return c;
    }
    return nullptr;
}

std::shared_ptr<ChallengeData> ChallengeService::find_challenge_from_reward(
    RewardType reward_type, const ItemParentData& reward) const {
    for (const auto& c : challenges) {
        if (c->reward_type == reward_type && c->reward && c->reward->my_id == reward.my_id)
            return c;
    }
    return nullptr;
}

void ChallengeService::complete_challenge(std::string_view) const {}

void ChallengeService::complete_all_challenges() const {
    for (const auto& c : challenges) complete_challenge(c->my_id);
}

void ChallengeService::check_counted_challenges() const {
    const auto& progress = required_service<ProgressData>(*this);
    const std::pair<std::string_view, std::string_view> counted[] = {
        {"CHAL_SURVIVOR", "enemies_killed"},
        {"CHAL_GATHERER", "materials_collected"},
        {"CHAL_LUMBERJACK", "trees_killed"},
    };
    for (const auto& c : challenges) {
        for (const auto& [name, counter] : counted) {
            // Matches on `name`, not `my_id`. Reaching the goal exactly is enough: 300 kills meet
            // a `value` of 300.
            if (c->name == name && progress.data.get(counter).to_int() >= c->value) {
                complete_challenge(c->my_id);
            }
        }
    }
}

}  // namespace game
