// The prices, values and presentation of ItemService: what an offer costs at a wave, rerolls,
// recycling, and the colours, frames and texts of tiers and weapon classes.
//
// Percentages from the effects table are applied as whole percentages over 100 (value × (100 +
// p) / 100) rather than through factors such as 1.1, so that a price that is whole stays whole
// before a fraction is dropped or rounded up: 20 × 1.1 is 22.000000000000004 in doubles and would
// round up to 23.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/engine.h"
#include "engine/math/rounding.h"
#include "engine/ui/style_box.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"

namespace game {

// ---- prices and values --------------------------------------------------------------------------

int64_t ItemService::get_value(int64_t wave, int64_t base_value,
                               bool affected_by_items_price_stat) const {
    const RunData* run = run_.get(*this);
    const double inflation =
        affected_by_items_price_stat && run ? rule_number(run->effects, rules::INFLATION) : 0.0;
    const double base = static_cast<double>(base_value);
    const double w = static_cast<double>(wave);
    const double value = (base + w) + base * w * (10.0 + inflation) / 100.0;
    return engine::to_whole(std::max(1.0, value));
}

double ItemService::get_value_factor() const {
    const RunData* run = run_.get(*this);
    return 1.0 + (run ? rule_number(run->effects, rules::ITEMS_PRICE) : 0.0) / 100.0;
}

int64_t ItemService::get_offer_price(const ShopOffer& offer) const {
    if (!offer.item) return 0;
    const RunData* run = run_.get(*this);
    const double items_price = run ? rule_number(run->effects, rules::ITEMS_PRICE) : 0.0;
    const double value = static_cast<double>(get_value(offer.wave, offer.item->value));
    // A discount past -100 % makes the offer free, never paid for.
    return std::max<int64_t>(0, engine::to_whole(value * (100.0 + items_price) / 100.0));
}

int64_t ItemService::get_reroll_price(int64_t wave, int64_t last_reroll_value) {
    const double price =
        static_cast<double>(last_reroll_value) + std::max(1.0, static_cast<double>(wave) * 0.5);
    return std::max<int64_t>(1, engine::to_whole(price));
}

int64_t ItemService::get_recycling_value(int64_t wave, int64_t from_value) const {
    const RunData* run = run_.get(*this);
    const double gains = run ? rule_number(run->effects, rules::RECYCLING_GAINS) : 0.0;
    const double weapon_recycle = run ? run->get_stat("weapon_recycle_price") : 0.0;
    // The share: 25 % plus the gains, from 1 % to 100 %.
    const double share = engine::clampd(25.0 + gains, 1.0, 100.0);
    const double v =
        std::max(1.0, static_cast<double>(get_value(wave, from_value)) * share / 100.0);
    const double paid = std::ceil(std::trunc(v) * (100.0 + weapon_recycle) / 100.0);
    // A recycling value far enough below -100 % would ask the player to pay: it pays nothing.
    return std::max<int64_t>(0, engine::to_whole(paid));
}

// ---- tier presentation --------------------------------------------------------------------------

const QuailtyResConfig* ItemService::tier_record(int tier) const {
    for (const auto& record : quailtyRes) {
        if (static_cast<int>(record->tier) == tier) return record.get();
    }
    return nullptr;
}

std::string ItemService::get_texture_from_tier(int tier, bool inventory) const {
    const QuailtyResConfig* record = tier_record(tier);
    if (!record && !quailtyRes.empty()) record = quailtyRes.front().get();
    if (!record) return {};
    return inventory ? record->icon_bg : record->frame_bg;
}

std::string ItemService::get_item_frame_from_tier(int tier) const {
    const QuailtyResConfig* record = tier_record(tier);
    if (!record && !quailtyRes.empty()) record = quailtyRes.front().get();
    return record ? record->item_frame_bg : std::string();
}

std::string ItemService::get_sign_texture_from_tier(int tier) const {
    const QuailtyResConfig* record = tier_record(tier);
    return record ? record->hub_bg : std::string();
}

void ItemService::change_panel_stylebox_from_tier(engine::StyleBoxTexture& stylebox, int tier,
                                                  double) const {
    const std::string path = get_texture_from_tier(tier);
    if (!path.empty()) stylebox.set_texture(engine_of(*this).textures().load(path));
}

void ItemService::change_inventory_element_stylebox_from_tier(engine::StyleBoxTexture& stylebox,
                                                              int tier, double) const {
    const std::string path = get_texture_from_tier(tier, true);
    if (!path.empty()) stylebox.set_texture(engine_of(*this).textures().load(path));
}

std::string ItemService::get_tier_number(int tier) {
    if (tier <= 0) return "";
    if (tier == 1) return "II";
    if (tier == 2) return "III";
    return "IV";
}

std::string ItemService::get_tier_text(int tier) {
    if (tier <= 0) return "TIER_COMMON";
    if (tier == 1) return "TIER_UNCOMMON";
    if (tier == 2) return "TIER_RARE";
    return "TIER_LEGENDARY";
}

std::string ItemService::get_category_text(int category) {
    return category == static_cast<int>(Category::ITEM) ? "CATEGORY_ITEM" : "CATEGORY_WEAPON";
}

std::string ItemService::get_weapon_classes_text(
    const std::vector<WeaponClass>& weapon_classes) const {
    std::string out;
    for (size_t i = 0; i < weapon_classes.size(); ++i) {
        if (i > 0) out += ", ";
        out += engine_of(*this).translation().tr(
            get_weapon_class_text(static_cast<int>(weapon_classes[i])));
    }
    return out;
}

}  // namespace game
