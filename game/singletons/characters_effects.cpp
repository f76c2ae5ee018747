// The characters' effects: a character's level and quality rows turned into the effects of its
// runs and the texts of its screens; the random draw of a character by the piece weights; and
// the lookup of a character's resource.
#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/effect_context_source.h"
#include "game/singletons/item_service.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/text.h"

namespace game {

std::shared_ptr<CharacterData> Characters::get_character_res(const GameDRCharacter& row) const {
    const auto* catalogue = service<ItemService>(*this);
    if (!catalogue) return nullptr;
    const std::string key = row.key;
    for (const auto& character : catalogue->characters) {
        // The link between table and resource is text: the row's `key` must equal the resource's
        // `my_id` exactly, including case. A mismatch gives null, not an error.
        if (character->my_id == key) return character;
    }
    return nullptr;
}

std::shared_ptr<CharacterData> Characters::get_character_res_by_id(int64_t id) const {
    const GameDRCharacter* row = config_ ? config_->DTCharacter.get(id) : nullptr;
    if (!row) {
        engine_of(*this).log().debug("id : " + std::to_string(id));
        return nullptr;
    }
    return get_character_res(*row);
}

// ---- character effects --------------------------------------------------------------------

bool Characters::is_effect_file_euqal(std::string_view effect_file,
                                      std::string_view resource_path) {
    const size_t slash = resource_path.find_last_of('/');
    const std::string_view file =
        slash == std::string_view::npos ? resource_path : resource_path.substr(slash + 1);
    if (effect_file.find('.') == std::string_view::npos) {
        return file == std::string(effect_file) + ".json";
    }
    return file == effect_file;
}

std::shared_ptr<Effect> Characters::createEffect(int64_t effect_id, size_t index,
                                                 const Gamestat_effect& entry) const {
    const std::string effect_file = entry.effect_file;
    const auto* catalogue = service<ItemService>(*this);
    // An entry that names no file, or a file that no catalogue effect matches, falls through to
    // the plain effect built at the end. The result is therefore never null, and callers use it
    // without a test.
    if (!effect_file.empty() && catalogue) {
        for (const auto& templ : catalogue->res_effects) {
            if (!is_effect_file_euqal(effect_file, templ->resource_path())) continue;
            // Every row gets its own copy: the template is shared, and writing a row's values
            // into it would change the effects already built from it, even those applied to
            // the run.
            auto effect = templ->duplicate();
            // The row supplies the numbers and texts; whatever else the effect has comes from the
            // template.
            effect->key = entry.key;
            effect->value = entry.key_value;
            effect->text_key = entry.text_key;
            effect->replace_file = entry.replace_file;
            effect->effect_file = effect_file;
            return effect;
        }
    }
    auto effect = std::make_shared<Effect>();
    effect->key = entry.key;
    effect->value = entry.key_value;
    effect->text_key = entry.text_key;
    effect->effect_sign = Sign::FROM_VALUE;
    // Without a template the effect gets a name made from its row and position: the first entry of
    // character 10001 at level 3 is "effect_1000103_1". Different entries of a table get different
    // names, so effects filed under them do not replace each other.
    effect->effect_file = "effect_" + std::to_string(effect_id) + "_" + std::to_string(index + 1);
    return effect;
}

Characters::Effects Characters::get_character_effects_of_level(int64_t character_id,
                                                               int64_t level) const {
    Effects out;
    // Character id times 100 plus level: 10001 at level 3 is row 1000103. Two digits are enough
    // because levels end at 50. Quality rows use the same formula in a table of their own.
    const int64_t row_id = get_character_effect_id(character_id, level);
    const GameDRCharacterLevel* row = config_ ? config_->DTCharacterLevel.get(row_id) : nullptr;
    if (!row) return out;
    for (size_t i = 0; i < row->effects.size(); ++i)
        out.push_back(createEffect(row_id, i, row->effects[i]));
    return out;
}

Characters::Effects Characters::get_character_all_level_effects(int64_t character_id) {
    Effects out;
    auto store = get_character_store(character_id);
    const int64_t level = store ? store->level : 0;
    // Starts at 1, so a character at level 0 has no level effects. A level without a row adds
    // nothing and the later ones still count, unlike the quality effects, where a gap empties the
    // whole result.
    for (int64_t l = 1; l <= level; ++l) {
        Effects of_level = get_character_effects_of_level(character_id, l);
        out.insert(out.end(), of_level.begin(), of_level.end());
    }
    return out;
}

std::optional<Characters::Effects> Characters::get_character_quality_effects(
    int64_t character_id, int64_t quality) const {
    const int64_t row_id = get_character_effect_id(character_id, quality);
    const GameDRQuality* row = config_ ? config_->DTQuality.get(row_id) : nullptr;
    if (!row) {
        engine_of(*this).log().print("Quality effect missed");
        // Null means that there is no row, while an empty list means a row without effects. The
        // line in the log appears only for the first case.
        return std::nullopt;
    }
    Effects out;
    for (size_t i = 0; i < row->effects.size(); ++i)
        out.push_back(createEffect(row_id, i, row->effects[i]));
    return out;
}

Characters::Effects Characters::get_character_quality_effects_to_level(int64_t character_id,
                                                                       int64_t quality) const {
    // A list of pairs instead of a map, so that the effects come out in the order in which their
    // names were first filed.
    std::vector<std::pair<std::string, std::shared_ptr<Effect>>> filed;
    for (int64_t q = 1; q <= quality; ++q) {
        std::optional<Effects> row = get_character_quality_effects(character_id, q);
        // One missing or empty row discards everything, including what lower qualities had filed:
        // at quality 3 with no row for 2, the result is empty. Every quality from 1 up therefore
        // needs a row with at least one effect.
        if (!row || row->empty()) {
            engine_of(*this).log().print("tmp_effects is null");
            return {};
        }
        for (const auto& effect : *row) {
            const std::string& name =
                effect->replace_file.empty() ? effect->effect_file : effect->replace_file;
            auto same = std::find_if(filed.begin(), filed.end(),
                                     [&](const auto& f) { return f.first == name; });
            if (same == filed.end()) {
                filed.emplace_back(name, effect);
            } else {
                // The new effect takes the old one's place and its value is not added. If quality
                // 1 files "a" with 5 and quality 2 replaces "a" with 8, the result holds 8 in the
                // first position. The entry keeps the name "a", so quality 3 can replace it again.
                same->second = effect;
            }
        }
    }
    Effects out;
    for (auto& [name, effect] : filed) out.push_back(std::move(effect));
    return out;
}

Characters::Effects Characters::get_character_all_quailty_effects(int64_t character_id) {
    auto store = get_character_store(character_id);
    // Quality 0, or no progress record, leaves the loop without a turn and gives no effects.
    return get_character_quality_effects_to_level(character_id, store ? store->quality : 0);
}

std::string Characters::get_character_quality_effect_text(int64_t character_id,
                                                          int64_t quality) const {
    const Text* text = service<Text>(*this);
    std::optional<Effects> row = get_character_quality_effects(character_id, quality);
    if (!text || !row) return {};
    std::string out;
    for (size_t i = 0; i < row->size(); ++i) {
        const std::string line = (*row)[i]->get_text(effect_context(*text), true);
        out += line;
        // An empty text adds no break of its own, so the texts "A", "" and "B" give two lines and
        // no blank one between them.
        if (!line.empty() && i + 1 < row->size()) out += "\n";
    }
    return out;
}

double Characters::get_character_level_stat_velue(std::string_view stat_key, int64_t character_id,
                                                  int64_t level) const {
    double sum = 0;
    for (const auto& effect : get_character_effects_of_level(character_id, level)) {
        // Entries with the same key add up within the row: 2 and 3 give 5. Lower levels are not
        // included.
        if (effect->key == stat_key) sum += static_cast<double>(effect->value);
    }
    return sum;
}

// ---- random characters ----------------------------------------------------------------------

int64_t Characters::character_of_draw(const std::vector<GameDRCharacter>& rows, uint32_t r) {
    // Only active rows are summed, and the second loop must skip the same rows; otherwise the
    // running sum would no longer match the total.
    int64_t total = 0;
    for (const GameDRCharacter& row : rows) {
        if (row.active) total += row.piece_weight;
    }
    if (total <= 0) return DEFAULT_CHARACTER_ID;
    // The cast to 64 bits keeps the draw from turning negative, so the remainder lies between 0
    // and total - 1. With weights 10, 30 and 60 and r = 135, the remainder is 35; the sums run 10,
    // 40, and the second row is chosen.
    const int64_t drawn = static_cast<int64_t>(r) % total;
    int64_t sum = 0;
    for (const GameDRCharacter& row : rows) {
        if (!row.active) continue;
        sum += row.piece_weight;
        // The comparison is strict so that each row gets exactly as many remainders as its weight:
        // 0 to 9 for a first weight of 10. A row of weight 0 is never drawn, because it does not
        // raise the sum.
        if (sum > drawn) return row.id;
    }
    return DEFAULT_CHARACTER_ID;
}

int64_t Characters::ran_character_piece() {
    if (!config_) return DEFAULT_CHARACTER_ID;
    // Takes one number from the engine's generator per draw. The choice itself is in the static
    // method, which gives the same character for the same rows and number.
    return character_of_draw(config_->DTCharacter.get_data_list(), engine_of(*this).rng().randi());
}

std::vector<std::pair<int64_t, int64_t>> Characters::generate_random_pieces(int64_t piece_count) {
    std::vector<std::pair<int64_t, int64_t>> counts;
    // Each piece is a separate draw, and the counts add up to `piece_count`. Draws of 10003, 10001
    // and 10003 give {10003, 2}, {10001, 1}; a count of 0 or less gives an empty list.
    for (int64_t i = 0; i < piece_count; ++i) {
        const int64_t id = ran_character_piece();
        auto same = std::find_if(counts.begin(), counts.end(),
                                 [id](const auto& entry) { return entry.first == id; });
        if (same == counts.end()) {
            counts.emplace_back(id, 1);
        } else {
            ++same->second;
        }
    }
    return counts;
}

void Characters::add_random_pieces(const std::vector<std::pair<int64_t, int64_t>>& piece_map) {
    for (const auto& [id, count] : piece_map) {
        // Writes to the records directly, since `add_chracter_pieces` would save and refresh the
        // red point once for every character in the list.
        if (auto store = get_character_store(id)) store->pieces += count;
    }
    save_player();
    check_character_redpoint();
}

}  // namespace game
