#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/node.h"

namespace game {

class ItemService;
struct WeaponData;

// The gold challenge: a run in the gold rush zone (999) for gold only, with the selected robot,
// enemies at two thirds of their health and damage, and starting weapons handed out at random
// instead of chosen. It costs no power: two tries a day, counted when the run loads its first
// wave, and one more a day for a rewarded advert. Between its waves the run goes through the
// pass-through scene instead of the shop; zone progress is not touched.
//
// The tier of each handed-out weapon is the item service's draw: common 60 %, uncommon 20 %,
// rare 15 %, legendary 5 %.
//
// Starts after App and the run, zone, item and music services.
class GoldChallenge : public engine::Node {
public:
    static constexpr int64_t MAX_GOLD_CHALLENGE_AD_COUNT = 1;

    GoldChallenge() : engine::Node("GoldChallenge") {}

    // A counted try is left today.
    bool can_start_gole_challenge() const;
    // The advert try is left today.
    bool has_ad_gold_challenge() const;
    // The counted tries left today: 2 minus those used.
    int64_t tries_left() const;

    // Starts a run on a counted try; false, starting nothing, when today's are used up (the
    // advert try starts by `start_ad_try`).
    bool new_gold_challenge();
    // The advert for the extra try has paid: the try is counted and saved, and the run starts.
    // Nothing when today's advert try was taken already.
    void start_ad_try();

    // `weapon` moved `steps` along its upgrade chain, stopping at the chain's last weapon.
    static std::shared_ptr<WeaponData> raised_by(std::shared_ptr<WeaponData> weapon, int steps);

private:
    bool start_run();
};

}  // namespace game
