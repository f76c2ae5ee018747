#include "game/effects/starting_item_effect.h"

#include "engine/io/log.h"
#include "game/effects/effect_table_entries.h"
#include "game/effects/run_rules.h"
#include "game/effects/text_formatter.h"
#include "game/items/item_catalogue.h"
#include "game/items/json_fields.h"

namespace game {

std::shared_ptr<ItemParentData> StartingItemEffect::find_item(const EffectContext& context) const {
    if (item || saved_item_id.empty()) return item;
    return context.items ? context.items->find_entry(saved_item_id) : nullptr;
}

void StartingItemEffect::apply(const EffectContext& context) {
    RunRules& run = *context.run;
    item = find_item(context);
    if (!item) {
        run.log().error("starting item effect: no entry \"" + saved_item_id + "\"");
        return;
    }
    for (int64_t i = 0; i < value; ++i) effect_table::push(run, key, item);
}

void StartingItemEffect::unapply(const EffectContext& context) {
    RunRules& run = *context.run;
    item = find_item(context);
    if (!item) return;
    for (int64_t i = 0; i < value; ++i) effect_table::erase(run, key, item);
}

std::vector<std::string> StartingItemEffect::get_args(const EffectContext& context) const {
    const TextFormatter& text = *context.text;
    const auto entry = find_item(context);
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
