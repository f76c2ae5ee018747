#include "game/singletons/app.h"

#include <algorithm>

#include "engine/core/number_format.h"
#include "engine/engine.h"
#include "game/singletons/config_file_loader.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

App::App() : engine::Node("App") {
    auto timer = std::make_unique<engine::Timer>("GlobalTimer");
    timer->wait_time = GLOBAL_TICK;
    timer->autostart = true;
    global_timer_ = add_child(std::move(timer));
}

void App::_ready() {
    LoadedConfig loaded = load_config_tables(engine_of(*this).files());
    config_ = std::move(loaded.types);
    config_problem_ = std::move(loaded.problem);
    if (!config_) return;
    test_init();
    refresh_today_data();
    character_init();
    game_zone_init();
    global_timer_->timeout.connect(this, &App::on_time_interval);
}

void App::test_init() {
    if (auto* other = other_data()) test_data_ = &other->get_TestInfo();
    auto* players = service<PlayerData>(*this);
    if (!players) return;
    PlayerInfo& player = players->getPlayer();
    if (player.data_refresh_time == 0) player.diamond = config_->DTGlobal.DefaultDiamond().to_int();
}

// ---- characters ---------------------------------------------------------------------------

void App::character_init() {
    auto* players = service<PlayerData>(*this);
    if (!players) return;
    PlayerInfo& player = players->getPlayer();
    if (player.character_id == 0) {
        player.character_id = static_cast<int64_t>(DEFAULT_CHARACTER_ID);
        auto store = players->getCharacterGrow(DEFAULT_CHARACTER_ID);
        store->quality = 1;
        store->level = 0;
    }
}

int64_t App::get_current_character_id() const {
    const auto* players = service<PlayerData>(*this);
    return players ? players->getPlayer().character_id : 0;
}

CharacterRecord App::get_character_by_id(double id) {
    for (const auto& [cached_id, record] : character_map_) {
        if (cached_id == id) return record;
    }
    CharacterRecord record;
    if (config_) record.config = config_->DTCharacter.get(id);
    record.store = get_character_store(id);
    character_map_.emplace_back(id, record);
    return record;
}

std::shared_ptr<CharacterGrow> App::get_character_store(double id) {
    auto* players = service<PlayerData>(*this);
    return players ? players->getCharacterGrow(id) : nullptr;
}

std::shared_ptr<CharacterData> App::get_character_res(const GameDRCharacter& row) const {
    const auto* catalogue = service<ItemService>(*this);
    if (!catalogue) return nullptr;
    const std::string key = row.key.to_string();
    for (const auto& character : catalogue->characters) {
        if (character->my_id == key) return character;
    }
    return nullptr;
}

std::shared_ptr<CharacterData> App::get_character_res_by_id(double id) const {
    const GameDRCharacter* row = config_ ? config_->DTCharacter.get(id) : nullptr;
    if (!row) {
        engine_of(*this).log().print("id : " + engine::format_number(id));
        return nullptr;
    }
    return get_character_res(*row);
}

void App::add_temp_character(double id) {
    auto* run = service<RunData>(*this);
    if (!run) return;
    auto character = get_character_res_by_id(id);
    run->reset();
    run->set_zone_drop_rate(get_current_zone_drop_rate());
    run->add_character(character, id);
}

// ---- character effects --------------------------------------------------------------------

bool App::is_effect_file_euqal(std::string_view effect_file, std::string_view resource_path) {
    const size_t slash = resource_path.find_last_of('/');
    const std::string_view file =
        slash == std::string_view::npos ? resource_path : resource_path.substr(slash + 1);
    if (effect_file.find('.') == std::string_view::npos) {
        return file == std::string(effect_file) + ".json";
    }
    return file == effect_file;
}

std::shared_ptr<Effect> App::createEffect(double effect_id, size_t index,
                                          const Gamestat_effect& entry) const {
    const std::string effect_file = entry.effect_file.to_string();
    const auto* catalogue = service<ItemService>(*this);
    if (!effect_file.empty() && catalogue) {
        for (const auto& templ : catalogue->res_effects) {
            if (!is_effect_file_euqal(effect_file, templ->resource_path())) continue;
            // Every row gets its own copy: the template is shared, and writing a row's values
            // into it would change the effects already built from it, even those applied to
            // the run.
            auto effect = templ->duplicate();
            effect->key = entry.key.to_string();
            effect->value = entry.key_value.to_int();
            effect->text_key = entry.text_key.to_string();
            effect->replace_file = entry.replace_file.to_string();
            effect->effect_file = effect_file;
            return effect;
        }
    }
    auto effect = std::make_shared<Effect>();
    effect->key = entry.key.to_string();
    effect->value = entry.key_value.to_int();
    effect->text_key = entry.text_key.to_string();
    effect->effect_sign = Sign::FROM_VALUE;
    effect->effect_file =
        "effect_" + engine::format_number(effect_id) + "_" + std::to_string(index + 1);
    return effect;
}

App::Effects App::get_character_effects_of_level(double character_id, int64_t level) const {
    Effects out;
    const double row_id = get_character_effect_id(character_id, level);
    const GameDRCharacterLevel* row = config_ ? config_->DTCharacterLevel.get(row_id) : nullptr;
    if (!row) return out;
    for (size_t i = 0; i < row->effects.size(); ++i)
        out.push_back(createEffect(row_id, i, row->effects[i]));
    return out;
}

App::Effects App::get_character_all_level_effects(double character_id) {
    Effects out;
    auto store = get_character_store(character_id);
    const int64_t level = store ? store->level : 0;
    for (int64_t l = 1; l <= level; ++l) {
        Effects of_level = get_character_effects_of_level(character_id, l);
        out.insert(out.end(), of_level.begin(), of_level.end());
    }
    return out;
}

std::optional<App::Effects> App::get_character_quality_effects(double character_id,
                                                               int64_t quality) const {
    const double row_id = get_character_effect_id(character_id, quality);
    const GameDRQuality* row = config_ ? config_->DTQuality.get(row_id) : nullptr;
    if (!row) {
        engine_of(*this).log().print("Quality effect missed");
        return std::nullopt;
    }
    Effects out;
    for (size_t i = 0; i < row->effects.size(); ++i)
        out.push_back(createEffect(row_id, i, row->effects[i]));
    return out;
}

App::Effects App::get_character_quality_effects_to_level(double character_id,
                                                         int64_t quality) const {
    std::vector<std::pair<std::string, std::shared_ptr<Effect>>> filed;
    for (int64_t q = 1; q <= quality; ++q) {
        std::optional<Effects> row = get_character_quality_effects(character_id, q);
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
                same->second = effect;
            }
        }
    }
    Effects out;
    for (auto& [name, effect] : filed) out.push_back(std::move(effect));
    return out;
}

App::Effects App::get_character_all_quailty_effects(double character_id) {
    auto store = get_character_store(character_id);
    return get_character_quality_effects_to_level(character_id, store ? store->quality : 0);
}

}  // namespace game
