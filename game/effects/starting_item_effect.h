#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/fielded_effect.h"
#include "game/items/item_parent_data.h"

namespace game {

// Queues `item` (an item or a weapon) value times in the list at `key` ("starting_item"),
// which the run adds to the loadout when it starts.
class StartingItemEffect : public FieldedEffect<StartingItemEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<StartingItemEffect>> fields();
    static constexpr std::string_view ID = "starting_item";

    std::shared_ptr<ItemParentData> item;  // an ItemData or a WeaponData; none until authored
    // Not authored: the entry's id read back from a stored form, looked up in the catalogue when
    // the entry is first needed.
    std::string saved_item_id;

    std::string get_id() const override { return std::string(ID); }
    void apply(const EffectContext& context) override;
    void unapply(const EffectContext& context) override;
    // The value, the entry's name.
    std::vector<std::string> get_args(const EffectContext& context) const override;

    // `item`, or else the catalogue's entry with `saved_item_id`: among the items first, then
    // among the weapons. Null when there is none.
    std::shared_ptr<ItemParentData> find_item(const EffectContext& context) const;
};

}  // namespace game
