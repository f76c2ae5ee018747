#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/variant.h"
#include "game/singletons/data/keyed_records.h"
#include "game/singletons/data/other_data_host.h"

namespace game {

// One month card: when it was opened, when its daily diamonds were last collected, and whether
// its expiry notice is still to be shown.
struct MonthCardDbStruct {
    int64_t open_time = 0;
    int64_t last_collect_time = 0;
    bool is_pop_timeout_tip = true;

    engine::Dictionary serialize() const;
    // Takes the stored members; a missing one keeps its value.
    void deserialize_and_merge(const engine::Dictionary& stored);
};

// The month cards by product id (line 9 of the other-data file). A card lasts
// MONTH_CARD_DURATION from its opening. The operations marked "saves" save the file afterwards.
class MonthcardDbInfo {
public:
    static constexpr int64_t MONTH_CARD_DURATION = 2592000;

    explicit MonthcardDbInfo(OtherDataHost* host = nullptr) : host_(host) {}

    // The card's entry, made at its defaults when absent (not saved).
    MonthCardDbStruct& get_info(std::string_view iapid);
    // Seconds left on the card now (negative after its end); 0 for a card never opened.
    int64_t get_remain_duration(std::string_view iapid) const;
    // Whether the card may collect at `timestamp`: a collection lasts until the stamp it set
    // (the next 06:00).
    bool is_can_collect(std::string_view iapid, int64_t timestamp) const;
    void monthcard_open(std::string_view iapid, int64_t timestamp);  // saves
    static bool is_time_out(const MonthCardDbStruct& info, int64_t timestamp);
    // Whether some card has run out by now and its notice is still to be shown.
    bool check_pop_timeout_tip() const;
    // The notice of every card run out by `timestamp` counts as shown. Saves.
    void set_pop_timeout_tip(int64_t timestamp);
    void collect_reward_perday(std::string_view iapid, int64_t timestamp);  // saves
    // A card ended: saves when it has an entry; the entry keeps its stamps.
    void finished(std::string_view iapid);

    // Product id to the JSON text of its card.
    engine::Dictionary serialize() const;
    // Each stored card replaces or adds the entry of its product id (a member it lacks is at
    // its default); the others stay.
    void deserialize_and_merge(const engine::Dictionary& stored);

private:
    void save() const {
        if (host_) host_->save();
    }
    int64_t now() const { return host_ ? host_->now() : 0; }

    KeyedRecords<MonthCardDbStruct> month_card_infos;
    OtherDataHost* host_;
};

}  // namespace game
