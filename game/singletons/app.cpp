#include "game/singletons/app.h"

#include <algorithm>

#include "engine/core/number_format.h"
#include "engine/engine.h"
#include "engine/input/input_event.h"
#include "game/scripts/sdk/simple_native_sdk.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/config_file_loader.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

App::App() : engine::Node("App") {
    auto timer = std::make_unique<engine::Timer>("GlobalTimer");
    timer->wait_time = GLOBAL_TICK;
    timer->autostart = true;
    global_timer_ = add_child(std::move(timer));
    set_process_input(true);
}

void App::_ready() {
    const auto* progress = service<ProgressData>(*this);
    if (!progress || !progress->is_loaded()) {
        config_problem_ = "app -> the save file is not loaded: the save service starts before App";
        return;
    }
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &App::on_ad_event_handler);
    engine_of(*this).log().print("app -> ready ");
    LoadedConfig loaded = load_config_tables(engine_of(*this).files());
    config_ = std::move(loaded.types);
    config_problem_ = std::move(loaded.problem);
    if (!config_) return;
    // The player record is PlayerData's own, read in place (`getPlayer`).
    test_init();
    refresh_today_data();
    power_init();
    unlock_partrol();
    load_translation_text();
    character_init();
    purchase_init();
    game_zone_init();
    global_timer_->timeout.connect(this, &App::on_time_interval);
}

void App::test_init() {
    if (auto* other = other_data()) test_data_ = &other->get_TestInfo();
    auto* players = service<PlayerData>(*this);
    if (!players) return;
    PlayerInfo& player = players->getPlayer();
    if (player.data_refresh_time == 0) player.diamond = config_->DTGlobal.DefaultDiamond().to_int();
    if (is_test_mode()) {
        if (auto* ui = service<UI>(*this)) ui->open("ui_test", {}, "/ui_test/");
    }
}

bool App::is_test_mode() const { return config_ && config_->DTGlobal.TestMode().to_bool(); }

void App::unlock_partrol() {
    const auto* players = service<PlayerData>(*this);
    const int64_t start = players ? players->getPlayer().partrol_start_time : 0;
    engine_of(*this).log().print("player_data.partrol_start_time " + std::to_string(start));
}

void App::purchase_init() {
    if (auto* other = other_data()) one_times_iap_info_ = &other->get_OneTimesIapInfo();
    auto* store = service<PuchaseManager>(*this);
    if (!store) return;
    month_card_iapids = {std::string(PuchaseManager::iapId_monthcard1),
                         std::string(PuchaseManager::iapId_monthcard2)};
    store->purchase_event.connect(this, &App::on_purchase_handler);
}

void App::on_purchase_handler(const std::string& iap_id) {
    OtherData* other = other_data();
    if (!other) return;
    if (iap_id == GROWTH_GIFT || iap_id == GROWTH_GIFT_2) other->get_FundInfo().set_gained(iap_id);
    if (iap_id == PuchaseManager::iapId_noads) {
        if (auto* ui = service<UI>(*this))
            ui->show_tip_message(engine_of(*this).translation().tr("NO_ADS_PURCHASED"));
        other->get_GiftDBInfo().puchased_no_ads = true;
    }
    other->save();
}

void App::on_ad_event_handler(const std::string& /*place*/, bool given) {
    if (!given || !config_) return;
    bool counted = false;
    for (const GameDRCharacter& row : config_->DTCharacter.get_data_list()) {
        if (row.unlock_type.to_int() != static_cast<int64_t>(Gameunlock_enum::AD)) continue;
        auto store = get_character_store(row.id.to_real());
        const engine::Array& needed = row.quality_pieces.as_array();
        const int64_t views = needed.empty() ? 0 : needed.front().to_int();
        if (!store || store->quality != 0 || store->unlock_nums >= views) continue;
        ++store->unlock_nums;
        counted = true;
    }
    if (counted) {
        if (auto* players = service<PlayerData>(*this)) players->save();
    }
}

void App::_input(engine::InputEvent& event) {
    const auto* click = event.as<engine::MouseButtonEvent>();
    if (!click) return;
    if (auto* sdk = service<SimpleNativeSdk>(*this))
        sdk->dispatchTouchEvent(click->position.x, click->position.y);
}

// ---- the soft pause and the flow ------------------------------------------------------------

void App::pause() {
    is_app_paused = true;
    paused.emit();
    if (auto* progress = service<ProgressData>(*this)) progress->update_mouse_cursor(true);
}

void App::unpause() {
    is_app_paused = false;
    if (auto* progress = service<ProgressData>(*this)) progress->update_mouse_cursor(false);
    unpaused.emit();
}

int64_t App::get_play_count() const {
    const auto* players = service<PlayerData>(*this);
    return players ? players->getPlayer().play_count : 0;
}

int64_t App::get_game_end_count() const {
    const auto* players = service<PlayerData>(*this);
    return players ? players->getPlayer().game_end_count : 0;
}

const ItemRewardItem* App::get_rewardItem_byId(double id) const {
    if (!config_) return nullptr;
    for (const ItemRewardItem& row : config_->TbRewardItem.get_data_list()) {
        if (row.id.to_real() == id) return &row;
    }
    return nullptr;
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
