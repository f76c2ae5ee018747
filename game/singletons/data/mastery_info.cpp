/*
 * Holds mastery nodes in a keyed container whose text key is built from three numbers. A node has
 * to be created by check_mastery_item or loaded before set_gained has any effect on it. Nothing
 * here saves, so that is left to the caller.
 */
#include "game/singletons/data/mastery_info.h"

#include "game/data/record_fields.h"

namespace game {

namespace {

using M = MasteryItemInfo;

constexpr std::array<RecordField<M>, 4> FIELDS = {{
    whole_field<&M::id>("id"),
    whole_field<&M::mastery_id>("mastery_id"),
    whole_field<&M::index>("index"),
    flag_field<&M::gained>("gained"),
}};

}  // namespace

engine::Dictionary MasteryItemInfo::serialize() const { return serialize_fields(*this, FIELDS); }

void MasteryItemInfo::deserialize_and_merge(const engine::Dictionary& stored) {
    merge_fields(*this, stored, FIELDS);
}

std::string MasteryInfo::key_of(int64_t id, int64_t mastery_id, int64_t index) {
    // The numbers 3, 12 and 0 give "3_12_0". The separators keep 1, 23 apart from 12, 3. These
    // keys are also the stored ones, so another format would no longer find loaded records.
    return std::to_string(id) + "_" + std::to_string(mastery_id) + "_" + std::to_string(index);
}

void MasteryInfo::check_mastery_item(int64_t id, int64_t mastery_id, int64_t index) {
    const std::string key = key_of(id, mastery_id, index);
    // An existing record is left untouched, so asking about a bought node again does not clear its
    // gained flag.
    if (Dict.has(key)) return;
    auto item = std::make_shared<MasteryItemInfo>();
    item->id = id;
    item->mastery_id = mastery_id;
    item->index = index;
    Dict.set(key, item);
}

std::shared_ptr<MasteryItemInfo> MasteryInfo::get_mastery_item(int64_t id, int64_t mastery_id,
                                                               int64_t index) const {
    return Dict.find(key_of(id, mastery_id, index));
}

bool MasteryInfo::get_gained(int64_t id, int64_t mastery_id, int64_t index) const {
    auto item = get_mastery_item(id, mastery_id, index);
    return item && item->gained;
}

void MasteryInfo::set_gained(int64_t id, int64_t mastery_id, int64_t index, bool gained) {
    // The pointer is shared with the container, so this changes the held record itself and needs
    // no set afterwards.
    if (auto item = get_mastery_item(id, mastery_id, index)) item->gained = gained;
}

engine::Dictionary MasteryInfo::serialize() const {
    engine::Dictionary out;
    for (const auto& [key, item] : Dict) out.set(key, item->serialize());
    return out;
}

void MasteryInfo::deserialize_and_merge(const engine::Dictionary& stored) {
    // rebuild puts a held record back to its defaults before this fill runs. The stored key is
    // kept as it stands, not built again from the record's numbers.
    Dict.rebuild(stored, [](MasteryItemInfo& item, const engine::Variant& value) {
        item.deserialize_and_merge(value.as_dict());
    });
}

}  // namespace game
