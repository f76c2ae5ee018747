/*
 * Lays out the whole block once in the constructor, and show_info then fills it and switches its
 * parts on or off from the robot's config and saved record. That record stays in c_config, which
 * the select and detail handlers read, so they act on the robot shown last. A quality above zero
 * counts as built, and together with the config's active flag it decides between the effect list,
 * the upgrade group and the disabled notice.
 */
#include "game/ui/menus/role_upgrades/role_info_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/tween.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "game/effects/effect.h"
#include "game/items/character_data.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/role_upgrades/effect_details.h"
#include "game/ui/menus/role_upgrades/quality_stars.h"
#include "game/ui/menus/role_upgrades/role_upgrade_stat.h"

namespace game {

namespace {

// Ordered by quality, starting at 1: quality_look reads entry quality - 1, so the order of the
// rows matters.
constexpr RoleInfoPanel::QualityLook QUALITY_LOOKS[] = {
    {"Common", "#00ff00"}, {"Great", "#80d0ff"},     {"Epic", "#cd00ff"},
    {"Rare", "#ff0000"},   {"Legendary", "#feff00"},
};
constexpr const char* SELECTED_MARK = "res://ui/panels/unlocked_icon.svg";
constexpr double POP_SECONDS = 0.13;

// Translation is off by default because most of these labels get numbers or finished text; a label
// that holds a translation key turns it on again.
engine::Label* info_label(engine::Node* parent, const char* name, int size,
                          engine::Color colour = panel_look::TEXT) {
    auto* label = parent->add_new<engine::Label>(name);
    label->set_auto_translate(false);
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", colour);
    label->set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

MyMenuButton* info_button(engine::Node* parent, const char* name, const char* key) {
    auto* button = parent->add_new<MyMenuButton>(name, key);
    button->add_theme_font_size_override("font_size", text_size::BODY);
    button->set_custom_minimum_size({0, 96});
    return button;
}

}  // namespace

// Quality 1 gives "Common" and 5 gives "Legendary"; 0, which a robot not yet built has, and 6 both
// fall back to "Common".
RoleInfoPanel::QualityLook RoleInfoPanel::quality_look(int64_t quality) {
    if (quality < 1 || quality > static_cast<int64_t>(std::size(QUALITY_LOOKS)))
        return QUALITY_LOOKS[0];
    return QUALITY_LOOKS[quality - 1];
}

RoleInfoPanel::RoleInfoPanel() : engine::HBoxContainer("RoleInfo") {
    add_theme_constant_override("separation", 30);
    auto* left = add_new<engine::VBoxContainer>("Left");
    left->set_custom_minimum_size({360, 0});
    left->add_theme_constant_override("separation", 14);
    role_container_ = left->add_new<engine::TextureRect>("RoleContainer");
    role_container_->set_custom_minimum_size({360, 300});
    role_container_->set_expand(true);
    role_container_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    role_container_->set_mouse_filter(engine::MouseFilter::IGNORE);
    // The rarity plate sits under the picture with the robot's tag word beside it.
    role_tag_ = role_container_->add_new<engine::TextureRect>("RoleTag");
    // The plate ends at 240 + 60 = 300, the foot of the picture area.
    role_tag_->set_position({0, 240});
    role_tag_->set_size({120, 60});
    role_tag_->set_expand(true);
    role_tag_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    role_tag_->set_mouse_filter(engine::MouseFilter::IGNORE);
    tag_label_ = info_label(role_tag_, "Label", text_size::SMALL_BODY, panel_look::ACCENT);
    // Starts 10 past the 120 wide plate and ends at 130 + 230 = 360, the right edge of the picture
    // area.
    tag_label_->set_position({130, 0});
    tag_label_->set_size({230, 60});
    tag_label_->set_valign(engine::VAlign::CENTER);
    icon_selected_ = role_container_->add_new<engine::TextureRect>("IconSelected");
    icon_selected_->set_position({290, 230});
    icon_selected_->set_size({64, 64});
    // Half of the 64 size, so the pop in pop_in_selected scales the mark about its centre.
    icon_selected_->set_pivot_offset({32, 32});
    icon_selected_->set_expand(true);
    icon_selected_->set_mouse_filter(engine::MouseFilter::IGNORE);
    icon_selected_->hide();
    name1_ = info_label(left, "Name1", text_size::HINT, panel_look::ACCENT);
    name1_->set_text("LOCKED");
    name1_->set_auto_translate(true);
    name1_->set_align(engine::HAlign::CENTER);
    select_ = info_button(left, "ButtonSelect", "ROLE_SELECT");
    unlock_ = info_button(left, "ButtonUnlock", "ROLE_UNLOCK");
    detail_ = info_button(left, "DetailButton", "ROLE_DETAIL");

    auto* right = add_new<engine::VBoxContainer>("Right");
    right->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    right->add_theme_constant_override("separation", 14);
    name_label1_ = info_label(right, "NameLabel1", text_size::TITLE, panel_look::ACCENT);
    quality_text_ = info_label(right, "QualityText", text_size::DESCRIPTION);
    effect_details_ = right->add_child(std::make_unique<EffectDetails>("EffectDeatils"));
    unlocked_ = right->add_new<engine::VBoxContainer>("Unlocked");
    unlocked_->add_theme_constant_override("separation", 12);
    // The name shows once, above; this copy is kept for the layouts that show it here.
    name_label2_ = info_label(unlocked_, "NameLabel2", text_size::LABEL);
    name_label2_->hide();
    stars_ = unlocked_->add_child(std::make_unique<QualityStars>(52));
    level_label_ = info_label(unlocked_, "LevelLabel", text_size::BODY);
    level_progress_ = unlocked_->add_new<engine::ProgressBar>("LevelProgress");
    level_progress_->set_show_percentage(false);
    level_progress_->set_custom_minimum_size({0, 30});
    // The bar runs in whole levels, so show_info can set the level as its value with no
    // conversion.
    level_progress_->set_max(static_cast<double>(Characters::MAX_CHARACTER_LEVEL));
    stat1_ = unlocked_->add_child(std::make_unique<RoleUpgradeStat>("RoleStat1"));
    stat2_ = unlocked_->add_child(std::make_unique<RoleUpgradeStat>("RoleStat2"));
    disabled_ = info_label(right, "Disabled", text_size::DESCRIPTION);
    disabled_->set_text("ROLE_DISABLED");
    disabled_->set_auto_translate(true);

    select_->pressed.connect(this, &RoleInfoPanel::on_select_pressed);
    detail_->pressed.connect(this, &RoleInfoPanel::on_detail_pressed);
    // Passed on as a signal, as this block does not unlock anything itself.
    unlock_->pressed.connect(this, [this] { direct_unlock_pressed.emit(); });
}

int64_t RoleInfoPanel::lit_stars() const { return stars_->lit(); }

// Refills every part for the given robot. It returns early if the characters service, the config
// or the saved record is missing, and what was on screen then stays.
void RoleInfoPanel::show_info(int64_t character_id) {
    auto* characters = service<Characters>(*this);
    if (!characters) return;
    // Stored before the check below, so after a lookup without a config the button handlers find
    // none and do nothing.
    c_config = characters->get_character_by_id(character_id);
    if (!c_config.config || !c_config.store) return;
    const GameDRCharacter& row = *c_config.config;
    const CharacterGrow& store = *c_config.store;
    const bool unlocked = store.quality > 0;
    const bool active = row.active;
    // Must come before show_next_level, which reads the current stat values from the run data.
    characters->add_temp_character(character_id);

    // A temporary pick wins over the saved one; 0 means there is none. With a temporary pick of 4
    // and a current robot of 2, robot 4 carries the mark and robot 2 offers Select.
    const int64_t chosen = characters->temp_select_character_id != 0
                               ? characters->temp_select_character_id
                               : characters->get_current_character_id();
    const bool is_selected = chosen == character_id;
    select_->set_visible(unlocked && !is_selected);
    // Read before the visibility changes, so the pop plays when the mark appears and not on each
    // refill while it stays.
    const bool was_shown = icon_selected_->is_visible();
    icon_selected_->set_visible(is_selected && unlocked);
    if (!was_shown && icon_selected_->is_visible()) pop_in_selected();
    name1_->set_visible(!unlocked);
    // The block's own unlock button is hidden on every fill.
    unlock_->hide();

    engine::Engine& eng = engine_of(*this);
    const auto resource = characters->get_character_res_by_id(character_id);
    // Without a resource the name is empty and the picture keeps its last texture.
    const std::string name = resource ? eng.translation().tr(resource->name) : std::string();
    if (resource) role_container_->set_texture(eng.textures().load(resource->icon));
    if (auto* resources = service<ResourceManager>(*this)) {
        role_tag_->set_texture(resources->get_character_tag_quality_texture(row.role_quality));
    }
    tag_label_->set_text(row.role_tag);
    detail_->set_visible(active && unlocked);

    // An active robot shows either the effect list (not built) or the upgrade group (built); an
    // inactive one shows neither, and the disabled notice below takes their place.
    effect_details_->set_visible(!unlocked && active);
    name_label1_->set_text(name);
    // Quality 1 is the first step a robot reaches when built, so the list shows what building it
    // grants.
    if (!unlocked && active) effect_details_->show_info(character_id, 1);
    unlocked_->set_visible(unlocked && active);
    if (unlocked && active) {
        name_label2_->set_text(name);
        stars_->show_quality(store.quality);
        // At the top level the text is "MAX"; below it, it is the level and the limit with a slash
        // between them.
        level_label_->set_text(store.level >= Characters::MAX_CHARACTER_LEVEL
                                   ? std::string("MAX")
                                   : std::to_string(store.level) + "/" +
                                         std::to_string(Characters::MAX_CHARACTER_LEVEL));
        level_progress_->set_value(static_cast<double>(store.level));
        show_next_level(*characters, character_id, store.level);
    }
    const QualityLook look = quality_look(store.quality);
    quality_text_->set_text(look.text);
    quality_text_->add_theme_color_override("font_color", engine::Color::from_string(look.colour));
    disabled_->set_visible(!active);
    icon_selected_->set_texture(eng.textures().load(SELECTED_MARK));
}

// Fills the two stat rows with the present value of each stat and what the next level gives.
// Effects past the second have no row and are not shown.
void RoleInfoPanel::show_next_level(Characters& characters, int64_t id, int64_t level) {
    // At the top level the next level is clamped to the top one, so the lookup stays within the
    // levels.
    const int64_t next = std::min<int64_t>(Characters::MAX_CHARACTER_LEVEL, level + 1);
    const Characters::Effects effects = characters.get_character_effects_of_level(id, next);
    if (effects.empty()) return;  // the rows keep what they showed
    const auto* run = service<RunData>(*this);
    RoleUpgradeStat* rows[] = {stat1_, stat2_};
    for (size_t i = 0; i < 2; ++i) {
        // A level row with a single effect shows it alone.
        rows[i]->set_visible(i < effects.size() && effects[i]);
        if (!rows[i]->is_visible()) continue;
        const std::string& key = effects[i]->key;
        // Drops the fraction, so 12.7 shows as 12; without run data the value is 0.
        const double value = run ? std::trunc(run->get_stat(key)) : 0.0;
        rows[i]->show_stat(key, value, characters.get_character_level_stat_velue(key, id, next));
    }
}

// Starts the mark at twice its size and shrinks it to normal within POP_SECONDS. The tween reads
// and writes the scale through the two lambdas, so the starting scale has to be set first.
void RoleInfoPanel::pop_in_selected() {
    icon_selected_->set_scale({2, 2});
    auto tween = create_tween();
    tween->set_ease(engine::EaseType::IN);
    tween->tween_property<engine::Vector2>(
        icon_selected_, [this] { return icon_selected_->get_scale(); },
        [this](const engine::Vector2& s) { icon_selected_->set_scale(s); }, {1, 1}, POP_SECONDS);
}

// Moves the guide on from the CURRENCY2 tutorial to the first character upgrade one. It does
// nothing outside CURRENCY2, so callers may run it after any unlock.
void RoleInfoPanel::check_show_select_tutorial() {
    auto* tutorials = service<TutorialManager>(*this);
    if (!tutorials || !tutorials->in_tutorial(TutorialManager::CURRENCY2)) return;
    tutorials->set_module_unlock(TutorialManager::CHARACTER_UPGRADE_1);
    tutorials->complete_moduel_tutorial(TutorialManager::CURRENCY2);
    tutorials->set_external_type(TutorialManager::CHARACTER_UPGRADE_1);
    // Select is hidden for a robot that is locked or already chosen; there is then nothing to
    // point at, but the tutorial state above has moved on all the same.
    if (select_->is_visible())
        tutorials->show_external_tutorial_simple(select_, [this] { on_select_pressed(); });
}

void RoleInfoPanel::on_select_pressed() {
    auto* app = service<App>(*this);
    auto* characters = service<Characters>(*this);
    if (!app || !characters || !c_config.config) return;
    const int64_t id = c_config.config->id;
    // While there is a game to continue the choice is made as a temporary one, which show_info
    // prefers over the current robot; otherwise it becomes the selection directly.
    if (app->can_continue_game()) {
        characters->character_select_temp(id);
    } else {
        characters->character_select(id);
    }
}

void RoleInfoPanel::on_detail_pressed() {
    auto* ui = service<UI>(*this);
    if (!ui || !c_config.config) return;
    // The panel learns which robot to show from this message alone.
    engine::Dictionary msg;
    msg.set("character_id", c_config.config->id);
    ui->open(DETAIL_PANEL, msg, DETAIL_SUB_DIR);
}

}  // namespace game
