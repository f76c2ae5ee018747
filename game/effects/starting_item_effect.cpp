/*
 * Queues an item or weapon in a list of the effects table, once per unit of value. The entry is
 * held either as an object or, after loading, as a bare id that is resolved through the catalogue
 * on first use. Applying and taking off both resolve it first and keep the result.
 */
#include "game/effects/starting_item_effect.h"

#include "engine/io/log.h"
#include "game/data/json_fields.h"
#include "game/effects/effect_table_entries.h"
#include "game/effects/run_rules.h"
#include "game/effects/text_formatter.h"
#include "game/items/item_catalogue.h"

namespace game {

namespace {

using S = StartingItemEffect;

// "item": authored as the entry itself, stored as its id; an id read back stays an id until the
// entry is looked up.
constexpr RecordField<S> item_field() {
    RecordField<S> f;
    f.key = "item";
    f.write = [](const S& r, engine::Dictionary& out, std::string_view k) {
        if (r.item) {
            // The object's id wins over a saved one. An id not looked up yet is written back
            // unchanged, so saving before first use loses nothing; with neither, the key is left
            // out.
            out.set(k, r.item->my_id);
        } else if (!r.saved_item_id.empty()) {
            out.set(k, r.saved_item_id);
        }
    };
    f.take = [](S& r, const engine::Variant& v) {
        // The old object is dropped, since it would otherwise take precedence over the id just
        // read.
        r.item.reset();
        r.saved_item_id = v.to_string();
    };
    f.read = [](S& r, const S&, const engine::Dictionary& d, std::string_view k,
                engine::ResourceLoader& loader) {
        r.item = json_fields::resource<ItemParentData>(d, k, loader);
    };
    f.copy = [](const S& from, S& to) {
        to.item = from.item;
        to.saved_item_id = from.saved_item_id;
    };
    return f;
}

}  // namespace

std::span<const RecordField<S>> StartingItemEffect::fields() {
    static constexpr RecordField<S> FIELDS[] = {item_field()};
    return FIELDS;
}

std::shared_ptr<ItemParentData> StartingItemEffect::find_item(const EffectContext& context) const {
    // Without an id this returns the null `item`, and the catalogue is not asked.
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
    // A value of 2 queues the same object twice; 0 or less queues nothing.
    for (int64_t i = 0; i < value; ++i) effect_table::push(run, key, item);
}

void StartingItemEffect::unapply(const EffectContext& context) {
    RunRules& run = *context.run;
    item = find_item(context);
    // An entry that cannot be found was not queued by `apply` either, which has already logged it.
    if (!item) return;
    for (int64_t i = 0; i < value; ++i) effect_table::erase(run, key, item);
}

std::vector<std::string> StartingItemEffect::get_args(const EffectContext& context) const {
    const TextFormatter& text = *context.text;
    // Looked up without being kept, as this method is const.
    const auto entry = find_item(context);
    return {std::to_string(value), entry ? text.text(entry->name) : ""};
}

}  // namespace game
