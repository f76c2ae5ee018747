#include "game/effects/starting_item_effect.h"

#include "engine/engine.h"
#include "game/effects/effect_table_entries.h"
#include "game/items/json_fields.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"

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
            out.set(k, r.item->my_id);
        } else if (!r.saved_item_id.empty()) {
            out.set(k, r.saved_item_id);
        }
    };
    f.take = [](S& r, const engine::Variant& v) {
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

}  // namespace game
