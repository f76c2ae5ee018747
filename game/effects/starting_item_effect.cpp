#include "game/effects/starting_item_effect.h"

#include "engine/engine.h"
#include "game/effects/effect_table_entries.h"
#include "game/items/json_fields.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"

namespace game {

std::shared_ptr<ItemParentData> StartingItemEffect::find_item(const engine::Node& any) const {
    if (item || saved_item_id.empty()) return item;
    const auto* catalogue = service<ItemService>(any);
    if (!catalogue) return nullptr;
    if (auto found = ItemService::get_element(catalogue->items, saved_item_id)) return found;
    return ItemService::get_element(catalogue->weapons, saved_item_id);
}

void StartingItemEffect::apply(RunData& run) {
    item = find_item(run);
    if (!item) {
        engine_of(run).log().error("starting item effect: no entry \"" + saved_item_id + "\"");
        return;
    }
    for (int64_t i = 0; i < value; ++i) effect_table::push(run, key, item);
}

void StartingItemEffect::unapply(RunData& run) {
    item = find_item(run);
    if (!item) return;
    for (int64_t i = 0; i < value; ++i) effect_table::erase(run, key, item);
}

std::vector<std::string> StartingItemEffect::get_args(const Text& text) const {
    const auto entry = find_item(text);
    return {std::to_string(value), entry ? text.text(entry->name) : ""};
}

engine::Dictionary StartingItemEffect::serialize() const {
    engine::Dictionary d = Effect::serialize();
    if (item) {
        d.set("item", item->my_id);
    } else if (!saved_item_id.empty()) {
        d.set("item", saved_item_id);
    }
    return d;
}

void StartingItemEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    Effect::deserialize_and_merge(saved);
    if (const auto* v = saved.find("item")) {
        item.reset();
        saved_item_id = v->to_string();
    }
}

void StartingItemEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    Effect::read_json(d, loader);
    item = json_fields::resource<ItemParentData>(d, "item", loader);
}

std::shared_ptr<Effect> StartingItemEffect::duplicate() const {
    auto copy = std::make_shared<StartingItemEffect>();
    copy_authored_fields(*copy);
    copy->item = item;
    copy->saved_item_id = saved_item_id;
    return copy;
}

}  // namespace game
