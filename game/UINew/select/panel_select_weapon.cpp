/*
 * Lets the player pick a starting weapon and takes the run from there into the game scene. _ready
 * fills the header from the run's character and the player's record, and focus keeps
 * _current_weapon in step with the base's selection. OK then takes a random draw, the chosen
 * weapon or an ad; the ad's answer comes back later through on_ad_handler. These paths set
 * weapon_added, add the weapon and end in start_game, a coroutine that pays for the run and waits
 * for the fade. The flag keeps a second press or a late reward from adding another weapon.
 */
#include "game/UINew/select/panel_select_weapon.h"

#include <algorithm>
#include <tuple>

#include "engine/engine.h"
#include "engine/input/input_event.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/UINew/select/character_info_panel.h"
#include "game/UINew/select/select_inventory_element.h"
#include "game/items/character_data.h"
#include "game/items/weapon_data.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/fade_cover.h"
#include "game/singletons/item_service.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/music_manager.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/power.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/singletons/utils.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/ingame/item_description.h"
#include "game/ui/menus/ingame/item_panel_ui.h"

namespace game {

PanelSelectWeapon::PanelSelectWeapon()
    : PanelSelectCharacter("PanelSelectWeapon"), ad_place_id(AdManager::AD_MINIGUN_OFFER) {
    auto* card_row = header()->add_new<engine::HBoxContainer>("CharacterRow");
    card_row->set_alignment(engine::BoxContainer::Alignment::CENTER);
    card_row->add_theme_constant_override("separation", 24);
    auto* frame_box = card_row->add_new<engine::VBoxContainer>("Quality");
    quality_frame_ = frame_box->add_new<engine::TextureRect>("QualityFrame");
    quality_frame_->set_custom_minimum_size({FRAME_SIZE, FRAME_SIZE});
    quality_frame_->set_expand(true);
    quality_frame_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    // The robot inside its quality's frame.
    character_icon_ = quality_frame_->add_new<engine::TextureRect>("CharacterIcon");
    // The offset is the rim's width on each side: 150 * 0.15 = 22.5, which leaves the picture a
    // square of 105.
    character_icon_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT,
                                                    FRAME_SIZE * FRAME_RIM);
    character_icon_->set_expand(true);
    character_icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    level_label_ = frame_box->add_new<engine::Label>("LevelLabel");
    // Translation is off because _show_character_level sets a finished text, not a key.
    level_label_->set_auto_translate(false);
    level_label_->add_theme_font_size_override("font_size", text_size::BODY);
    level_label_->add_theme_color_override("font_color", panel_look::TEXT);
    level_label_->set_align(engine::HAlign::CENTER);
    character_card_ = card_row->add_child(
        std::make_unique<ItemPanelUI>(std::make_unique<ItemDescription>(), "CharacterCard"));
    role_tip_ = header()->add_new<engine::Label>("RoleTip");
    role_tip_->set_auto_translate(false);
    role_tip_->set_autowrap(true);
    role_tip_->add_theme_font_size_override("font_size", text_size::LABEL);
    role_tip_->add_theme_color_override("font_color", panel_look::ACCENT);
    role_tip_->set_align(engine::HAlign::CENTER);
    role_tip_->hide();
}

void PanelSelectWeapon::_ready() {
    // Resolved ahead of the base's _ready, so the lent weapon is known while that runs. One that
    // is already set is kept.
    if (!ad_weapon_data) {
        if (const auto* items = service<ItemService>(*this))
            ad_weapon_data = ItemService::get_element(items->weapons, DEFAULT_AD_WEAPON);
    }
    PanelSelectCharacter::_ready();
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &PanelSelectWeapon::on_ad_handler);
    if (auto* app = service<App>(*this)) app->change_from_weapon_select(false);
    if (const auto* run = service<RunData>(*this); run && run->current_character) {
        character_card_->set_data(run->current_character);
        const std::string& icon = run->current_character->icon;
        character_icon_->set_texture(icon.empty() ? nullptr
                                                  : engine_of(*this).textures().load(icon));
    }
    _show_character_level();
    _show_role_tip();
    info_panel()->hide();
    const auto* ui = service<UI>(*this);
    // The screen must exceed the default height by more than 250 for the list to get 750 instead
    // of 500; at exactly 250 it stays at 500.
    const bool tall = ui && ui->window_logic_size.y > UI::DEFAULT_HEIGHT + TALL_SCREEN_EXTRA;
    // Its width is the screen's between the margins; more weapons than a row holds wrap.
    scroll()->set_custom_minimum_size({0, tall ? TALL_LIST_HEIGHT : LIST_HEIGHT});
}

// Two different ids are in play: progress is searched by weapon_id, while the list handed back
// holds my_id. The result keeps the order of the character's starting weapons and leaves out null
// entries.
std::vector<std::string> PanelSelectWeapon::get_elements_unlocked() {
    std::vector<std::string> ids;
    const auto* run = service<RunData>(*this);
    const auto* progress = service<ProgressData>(*this);
    if (!run || !run->current_character || !progress) return ids;
    const auto& unlocked = progress->weapons_unlocked;
    for (const auto& weapon : run->current_character->starting_weapons) {
        if (weapon &&
            std::find(unlocked.begin(), unlocked.end(), weapon->weapon_id) != unlocked.end())
            ids.push_back(weapon->my_id);
    }
    return ids;
}

std::vector<std::shared_ptr<ItemParentData>> PanelSelectWeapon::get_all_possible_elements() {
    const auto* run = service<RunData>(*this);
    if (!run || !run->current_character) return {};
    const auto& weapons = run->current_character->starting_weapons;
    return {weapons.begin(), weapons.end()};
}

void PanelSelectWeapon::on_element_focused(InventoryElement* element) {
    PanelSelectCharacter::on_element_focused(element);
    // Copied after the base has handled the focus, so that it takes the base's new selection and
    // not the previous one.
    _current_weapon = _current_element;
}

void PanelSelectWeapon::_show_character_level() {
    auto* characters = service<Characters>(*this);
    const auto* players = service<PlayerData>(*this);
    const auto* text = service<Text>(*this);
    if (!characters || !players) return;
    const CharacterRecord record =
        characters->get_character_by_id(players->getPlayer().character_id);
    // Without a stored record for the player's character, the label and the frame stay as they
    // were built.
    if (!record.store) return;
    const std::string level = std::to_string(record.store->level);
    level_label_->set_text(text ? text->text("SELECT_LEVEL", {level}) : "Lv." + level);
    const auto* items = service<ItemService>(*this);
    // A negative quality is raised to 0 before the cast; cast directly, -1 would become a huge
    // index and fail the check below. With five frames, qualities 0 to 4 load a picture and 5
    // leaves the frame without one.
    const auto quality = static_cast<size_t>(std::max<int64_t>(record.store->quality, 0));
    if (items && quality < items->roleQualityRes.size()) {
        quality_frame_->set_texture(
            engine_of(*this).textures().load(items->roleQualityRes[quality]));
    }
}

// Shows the tip the first time only, with the character's item id as the tutorial id. It is marked
// complete before the text is looked up, so a character without a tip text is marked as well.
void PanelSelectWeapon::_show_role_tip() {
    role_tip_->hide();
    const auto* run = service<RunData>(*this);
    const auto* characters = service<Characters>(*this);
    auto* tutorials = service<TutorialManager>(*this);
    if (!run || !run->current_character || !characters || !tutorials) return;
    const GameDRCharacter* row = characters->get_character_by_myId(run->current_character->my_id);
    if (!row) return;
    const int64_t tip_id = row->character_item_id;
    if (tutorials->is_complete_tutorial(tip_id)) return;
    tutorials->tutorial_complete_type(tip_id);
    const std::string key = row->name + "_WEAPON_TIP";
    const std::string translated = engine_of(*this).translation().tr(key);
    // A key without a translation comes back unchanged, so an equal string means there is no tip
    // to show.
    if (translated == key) return;
    role_tip_->set_text(translated);
    role_tip_->show();
}

// The copies are separate add_weapon calls with the same weapon data: six in a gold challenge,
// otherwise one.
void PanelSelectWeapon::add_copies(const std::shared_ptr<WeaponData>& weapon) {
    auto* run = service<RunData>(*this);
    if (!run || !weapon) return;
    const int copies = run->is_gold_challenge ? GOLD_CHALLENGE_COPIES : 1;
    for (int i = 0; i < copies; ++i) run->add_weapon(weapon, true);
}

// Only checks; the power is spent later in start_game. Exactly START_GAME_POWER is enough, and
// without player data a normal run is refused.
bool PanelSelectWeapon::has_power_for_run() const {
    const auto* run = service<RunData>(*this);
    if (run && run->is_gold_challenge) return true;
    const auto* players = service<PlayerData>(*this);
    return players && players->get_power_info().power >= Power::START_GAME_POWER;
}

void PanelSelectWeapon::_on_OKButton_pressed() {
    // Short of power nothing is added, so the run state stays as the player left it.
    if (weapon_added || !_current_weapon || !has_power_for_run()) return;
    if (_current_weapon->is_random) {
        const auto* utils = service<Utils>(*this);
        const auto* drawn = utils ? utils->get_rand_element(available_elements) : nullptr;
        auto weapon = drawn ? std::dynamic_pointer_cast<WeaponData>(*drawn) : nullptr;
        // Returns before weapon_added is set, so an empty draw leaves OK usable.
        if (!weapon) return;
        weapon_added = true;
        add_copies(weapon);
        start(start_game());
    } else if (_current_weapon->is_locked_cell()) {
        return;
    } else if (_current_weapon->is_ad_weapon()) {
        // Nothing is added and weapon_added stays false here, because on_ad_handler must still get
        // past that flag when the reward arrives. An ad that gives nothing leaves the screen as it
        // was.
        if (auto* ads = service<AdManager>(*this)) ads->show_reward(ad_place_id);
    } else {
        auto weapon = std::dynamic_pointer_cast<WeaponData>(_current_weapon->item);
        if (!weapon) return;
        weapon_added = true;
        add_copies(weapon);
        start(start_game());
    }
}

// Ad events of other placements are filtered out by id. The flag, the selection and the power are
// checked again because they may have changed since the ad was asked for.
void PanelSelectWeapon::on_ad_handler(const std::string& place_id, bool given) {
    if (place_id != ad_place_id || !given || weapon_added || !_current_weapon ||
        !has_power_for_run())
        return;
    auto weapon = std::dynamic_pointer_cast<WeaponData>(_current_weapon->item);
    if (!weapon) return;
    weapon_added = true;
    add_copies(weapon);
    start(start_game());
}

engine::Task<> PanelSelectWeapon::start_game() {
    auto* run = service<RunData>(*this);
    auto* app = service<App>(*this);
    if (!run || !app) co_return;
    run->add_starting_items();
    // The power, the play count and the revives; a gold challenge spends no power.
    if (run->is_gold_challenge) {
        if (auto* players = service<PlayerData>(*this)) {
            ++players->getPlayer().play_count;
            players->save();
        }
        if (auto* counters = service<CustomData>(*this)) counters->revives_count.set_value(0);
    } else if (auto* power = service<Power>(*this); !power || !power->begin_power_run()) {
        co_return;
    }
    if (auto* music = service<MusicManager>(*this)) music->tween(0);
    auto* ui = service<UI>(*this);
    // The cast gives null if there is no UI or the opened panel is no FadeCover; the wait is then
    // skipped and the run starts without a fade.
    auto* cover = ui ? dynamic_cast<FadeCover*>(ui->open(FadeCover::PANEL_NAME)) : nullptr;
    if (cover) {
        cover->play_anim_in();
        // A cover freed before it covered the screen wakes this "gone": the run starts anyway.
        co_await cover->animation_in_completed;
    }
    if (const auto* progress = service<ProgressData>(*this)) {
        if (const auto* scaling = progress->settings.find("enemy_scaling");
            scaling && scaling->is_dictionary())
            run->current_run_accessibility_settings = scaling->as_dict();
    }
    // Clears what _on_returnBtn2_pressed sets with true, so that entering the run does not count
    // as a return from this screen.
    app->change_from_weapon_select(false);
    if (const auto* menus = service<MenuData>(*this)) change_scene(menus->game_scene);
}

void PanelSelectWeapon::on_return_pressed() { _on_returnBtn2_pressed(); }

void PanelSelectWeapon::_on_returnBtn2_pressed() {
    // The run's selection is undone first, and only then is the app told of the return.
    if (auto* run = service<RunData>(*this)) run->apply_weapon_selection_back();
    if (auto* app = service<App>(*this)) app->change_from_weapon_select(true);
}

// Events other than a ui_cancel press are ignored. The press undoes the run's selection as the
// return button does, but does not call the app.
void PanelSelectWeapon::manage_back(const engine::InputEvent& event) {
    if (!event.is_action_pressed("ui_cancel")) return;
    if (auto* run = service<RunData>(*this)) run->apply_weapon_selection_back();
}

}  // namespace game
