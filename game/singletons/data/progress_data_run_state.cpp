// The run-state snapshot in the save file: replacing it, and its stored form on line 11.
#include "engine/engine.h"
#include "game/singletons/challenge_service.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/data/run_state_form.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

void ProgressData::save_run_state(const std::vector<ShopOffer>& shop_items, int64_t reroll_price,
                                  int64_t last_reroll_price, int64_t initial_free_rerolls,
                                  int64_t free_rerolls) {
    // Without a RunData service the old snapshot stays as it was, yet the save below still writes
    // the file.
    if (const auto* run = service<RunData>(*this)) {
        current_run_state = run->get_state(false, shop_items, reroll_price, last_reroll_price,
                                           initial_free_rerolls, free_rerolls);
    }
    save();
}

void ProgressData::reset_run_state() {
    // The whole dictionary is replaced, not just the flag, so no key of the earlier run is left in
    // the snapshot.
    current_run_state = {{"has_run_state", false}};
    settings.set("version", VERSION);
    // While saving is not allowed yet, this only logs a warning; the reset then holds in memory
    // alone.
    save();
}

// Called through file_lines() for each text written, so it must leave the live snapshot unchanged.
engine::Dictionary ProgressData::serialize_run_state() const {
    return stored_run_state(current_run_state);
}

// Changes no member itself: merge() lays the returned dictionary over current_run_state.
engine::Dictionary ProgressData::deserialize_run_state(const engine::Dictionary& stored) const {
    engine::Engine& eng = engine_of(*this);
    const auto* run = service<RunData>(*this);
    // The backgrounds are passed as a pointer into RunData, null when that service is absent.
    const RunStateSources sources(service<ItemService>(*this), service<ChallengeService>(*this),
                                  run ? &run->backgrounds : nullptr,
                                  StoredPaths(eng.scenes(), eng.files(), eng.log()));
    return rebuilt_run_state(stored, sources);
}

}  // namespace game
