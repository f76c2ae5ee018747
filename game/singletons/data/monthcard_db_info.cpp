/*
 * Tracks month cards by product id: opening, daily collection and the notice shown after expiry.
 * The methods that change a card from play write its entry and then save through the host, whereas
 * get_info and loading only touch memory. Some checks take a timestamp from the caller, while the
 * remaining time and the pending notice use the host's clock, which reads 0 without a host.
 */
#include "game/singletons/data/monthcard_db_info.h"

#include "engine/io/json.h"
#include "game/data/stored_fields.h"

namespace game {

engine::Dictionary MonthCardDbStruct::serialize() const {
    return {{"open_time", open_time},
            {"last_collect_time", last_collect_time},
            {"is_pop_timeout_tip", is_pop_timeout_tip}};
}

void MonthCardDbStruct::deserialize_and_merge(const engine::Dictionary& stored) {
    stored_fields::take_whole(stored, "open_time", open_time);
    stored_fields::take_whole(stored, "last_collect_time", last_collect_time);
    stored_fields::take_flag(stored, "is_pop_timeout_tip", is_pop_timeout_tip);
}

MonthCardDbStruct& MonthcardDbInfo::get_info(std::string_view iapid) {
    // The reference points into a shared record, not into the container's vector, so adding other
    // cards does not invalidate it.
    return *month_card_infos.get_or_add(iapid);
}

int64_t MonthcardDbInfo::get_remain_duration(std::string_view iapid) const {
    const auto card = month_card_infos.find(iapid);
    if (!card || card->open_time <= 0) return 0;
    // Opened at 1000000 and read at 3000000, a card has 1000000 + 2592000 - 3000000 = 592000
    // seconds left.
    return card->open_time + MONTH_CARD_DURATION - now();
}

bool MonthcardDbInfo::is_can_collect(std::string_view iapid, int64_t timestamp) const {
    const auto card = month_card_infos.find(iapid);
    // The comparison is strict, so the exact second of the stamp is still too early. A card
    // without an entry compares with 0.
    return timestamp > (card ? card->last_collect_time : 0);
}

void MonthcardDbInfo::monthcard_open(std::string_view iapid, int64_t timestamp) {
    MonthCardDbStruct& card = get_info(iapid);
    // Opening a card again re-arms the notice, which may have been switched off after the previous
    // expiry. last_collect_time stays as it was.
    card.is_pop_timeout_tip = true;
    card.open_time = timestamp;
    save();
}

bool MonthcardDbInfo::is_time_out(const MonthCardDbStruct& info, int64_t timestamp) {
    // At exactly MONTH_CARD_DURATION no time remains, yet the card counts as run out only one
    // second later. A card never opened does not run out.
    return info.open_time > 0 && timestamp - info.open_time > MONTH_CARD_DURATION;
}

bool MonthcardDbInfo::check_pop_timeout_tip() const {
    const int64_t at = now();
    for (const auto& [id, card] : month_card_infos) {
        if (is_time_out(*card, at) && card->is_pop_timeout_tip) return true;
    }
    return false;
}

void MonthcardDbInfo::set_pop_timeout_tip(int64_t timestamp) {
    for (const auto& [id, card] : month_card_infos) {
        if (is_time_out(*card, timestamp)) card->is_pop_timeout_tip = false;
    }
    save();
}

void MonthcardDbInfo::collect_reward_perday(std::string_view iapid, int64_t timestamp) {
    get_info(iapid).last_collect_time = timestamp;
    save();
}

void MonthcardDbInfo::finished(std::string_view iapid) {
    if (month_card_infos.has(iapid)) save();
}

engine::Dictionary MonthcardDbInfo::serialize() const {
    engine::Dictionary out;
    for (const auto& [id, card] : month_card_infos) {
        // Each card is stored as a string of JSON inside the outer dictionary, which is why
        // loading parses every value once more.
        out.set(id, engine::json::stringify(card->serialize()));
    }
    return out;
}

void MonthcardDbInfo::deserialize_and_merge(const engine::Dictionary& stored) {
    for (const auto& [id, text] : stored) {
        engine::Variant card;
        if (!text.is_string() || engine::json::parse(text.as_string(), card) != engine::Error::OK ||
            !card.is_dictionary()) {
            continue;  // a card that cannot be read leaves its entry as it is
        }
        // Filling a fresh struct puts members missing from the stored card at their defaults;
        // merging into the existing entry would keep its old values instead.
        MonthCardDbStruct read;
        read.deserialize_and_merge(card.as_dict());
        get_info(id) = read;
    }
}

}  // namespace game
