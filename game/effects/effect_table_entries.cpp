#include "game/effects/effect_table_entries.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/io/log.h"
#include "game/effects/effect.h"
#include "game/effects/effects_table.h"
#include "game/effects/run_rules.h"
#include "game/items/stored_records.h"

namespace game::effect_table {

namespace {

void complain(const RunRules& run, std::string_view key, std::string_view shape) {
    run.log().error("effects table: \"" + std::string(key) + "\" holds no " + std::string(shape));
}

// The pair at `key` with room for `index`, or null (with a line).
engine::Variant* pair_slot(RunRules& run, std::string_view key, size_t index) {
    engine::Array* pair = list_at(run, key);
    if (!pair || index >= pair->size()) {
        complain(run, key, "pair");
        return nullptr;
    }
    return &(*pair)[index];
}

// The effect as a list element; null (with a line) when no shared pointer holds it.
std::shared_ptr<Effect> shared_effect(RunRules& run, Effect& effect) {
    std::shared_ptr<Effect> self = effect.weak_from_this().lock();
    if (!self) {
        run.log().error("effect " + effect.get_id() + " is not shared and cannot be listed");
    }
    return self;
}

// A value with its records, at any depth of its lists, in their stored forms.
engine::Variant stored_form(const engine::Variant& value) {
    if (!value.is_array()) return stored_record(value);
    engine::Array out;
    for (const engine::Variant& element : value.as_array()) out.push_back(stored_form(element));
    return out;
}

}  // namespace

engine::Array* list_at(RunRules& run, std::string_view key) {
    engine::Variant* slot = run.effects_table().find(key);
    return slot && slot->is_array() ? &slot->as_array() : nullptr;
}

void push(RunRules& run, std::string_view key, engine::Variant entry) {
    engine::Array* list = list_at(run, key);
    if (!list) {
        complain(run, key, "list");
        return;
    }
    list->push_back(std::move(entry));
}

bool erase(RunRules& run, std::string_view key, const engine::Variant& entry) {
    engine::Array* list = list_at(run, key);
    if (!list) {
        complain(run, key, "list");
        return false;
    }
    auto found = std::find(list->begin(), list->end(), entry);
    if (found == list->end()) {
        // A run laid back from its snapshot holds rebuilt copies of the records its effects
        // listed: an equal copy stands for the record.
        const engine::Variant stored = stored_form(entry);
        found = std::find_if(list->begin(), list->end(),
                             [&](const engine::Variant& e) { return stored_form(e) == stored; });
    }
    if (found == list->end()) return false;
    list->erase(found);
    return true;
}

void push_self(RunRules& run, std::string_view key, Effect& effect) {
    if (auto self = shared_effect(run, effect)) push(run, key, std::move(self));
}

bool erase_self(RunRules& run, std::string_view key, Effect& effect) {
    auto self = shared_effect(run, effect);
    return self && erase(run, key, self);
}

void add_to_pair(RunRules& run, std::string_view key, size_t index, int64_t delta) {
    if (engine::Variant* slot = pair_slot(run, key, index)) add_to_number(*slot, delta);
}

void set_in_pair(RunRules& run, std::string_view key, size_t index, engine::Variant value) {
    if (engine::Variant* slot = pair_slot(run, key, index)) *slot = std::move(value);
}

}  // namespace game::effect_table
