#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace game {

// Chooses the panels that greet the player each time the title screen's home page shows, and
// hands them to UI's queue in a fixed order once the fade cover has left (or after a short wait
// when there is none): on a new morning outside a run's return the sign-in, the patrol and the
// daily pack (each while its module is open); the zone a run unlocked; the no-ads offer; a role
// pack, or else a zone pack after a lost run; the stat guide; the chest offer. At most two
// offers (no-ads, role pack, zone pack) are counted into one greeting.
//
// A greeting whose panel is not in the game yet is skipped with one line, and what it would
// have used up (a day's no-ads offer, the role packs' start, the chest offer) stays for later.
class PopupManager : public engine::Node {
public:
    // At most this many offers greet the player in one sequence.
    static constexpr int64_t MAX_COUNTED_POPUPS = 2;
    // The wait before the greetings when no fade cover shows.
    static constexpr double NO_COVER_WAIT = 0.888;
    // The runs after which the chest offer comes; taking it leaves the count at least here.
    static constexpr int64_t CHEST_OFFER_PLAY_COUNT = 2;
    static constexpr int64_t CHEST_OFFER_SETS_PLAY_COUNT = 3;

    PopupManager() : engine::Node("PopupManager") {}

    void check_pop_up();
    // Offers the no-ads pack when the day allows it (not bought, offers left today, two
    // interstitials since the last one): uses the offer up, queues it and counts it. True when
    // it was queued.
    bool check_no_ads();
    void add_popup_count() { ++_pop_count; }
    bool can_popup_count() const { return _pop_count < MAX_COUNTED_POPUPS; }
    int64_t pop_count() const { return _pop_count; }

    // The role packs were offered for the first time after a run.
    engine::Signal<> role_pack_unlock;

private:
    engine::Task<> pop_up_sequence();
    void check_login_popups();
    void check_zone_unlock();
    // A role pack after a run or once a day; true when one was queued.
    bool check_role_pack();
    void check_danger_pack();
    void check_properties_guide();
    void check_chest_offer();
    // Whether UI can open the panel; a missing one is told once in the log and skipped.
    bool has_panel(std::string_view name, std::string_view sub_dir = "/") const;
    bool enqueue(std::string_view name, std::string_view sub_dir = "/");

    int64_t _pop_count = 0;
};

}  // namespace game
