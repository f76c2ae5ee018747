/*
 * Lays out one robot's picture, tag, effects and sixteen stat rows, and fills them when the panel
 * is opened with a character id. The constructor builds empty widgets and stores the rows in
 * all_stats; open() looks up the record and passes it on to the effect list and to each row. A row
 * reads its number from RunData rather than from the robot's record, so the values follow the run
 * state at the moment of opening. Nothing here listens for changes: a later change shows after
 * another open() or update_stat().
 */
#include "game/assets/ui_res/role_upgrades/role_upgrade_detail.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/items/character_data.h"
#include "game/singletons/app.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/ui/menus/role_upgrades/effect_details.h"

namespace game {

namespace {

// Both lists must keep the same length, now eight: the constructor walks either one with the size
// of LEFT_STATS, so a shorter right list would be read past its end. The keys serve as node names
// and titles, and in lower case as lookup names.
constexpr const char* LEFT_STATS[] = {
    "STAT_MAX_HP",       "STAT_HP_REGENERATION", "STAT_LIFESTEAL",        "STAT_PERCENT_DAMAGE",
    "STAT_MELEE_DAMAGE", "STAT_RANGED_DAMAGE",   "STAT_ELEMENTAL_DAMAGE", "STAT_ATTACK_SPEED"};
constexpr const char* RIGHT_STATS[] = {"STAT_CRIT_CHANCE", "STAT_ENGINEERING", "STAT_RANGE",
                                       "STAT_ARMOR",       "STAT_DODGE",       "STAT_SPEED",
                                       "STAT_LUCK",        "STAT_HARVESTING"};
// A health cap from this on is no cap worth showing.
constexpr double NO_HP_CAP = 9999;
const engine::Color GAIN = engine::Color::from_rgba8(0, 255, 0);
const engine::Color LOSS = engine::Color::from_rgba8(255, 60, 60);

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string lower_case(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Cuts toward zero instead of rounding: 7.9 gives "7" and -3.7 gives "-3".
std::string whole(double v) { return std::to_string(static_cast<int64_t>(std::trunc(v))); }

engine::Label* stat_label(engine::Node* parent, const char* name) {
    auto* label = parent->add_new<engine::Label>(name);
    label->add_theme_font_size_override("font_size", 32);
    label->set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

}  // namespace

// The base is initialised before the member, so stat_key is still intact when it names the node
// and is moved into key afterwards.
EffectStatContainer::EffectStatContainer(std::string stat_key)
    : engine::HBoxContainer(stat_key), key(std::move(stat_key)) {
    add_theme_constant_override("separation", 10);
    icon_ = add_new<engine::TextureRect>("Icon");
    icon_->set_custom_minimum_size({40, 40});
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    title_ = stat_label(this, "Title");
    title_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    value_ = stat_label(this, "Value");
    // The value is a number, or two with a bar between them, not a translation key; the title
    // keeps its key and leaves translation to the label.
    value_->set_auto_translate(false);
}

void EffectStatContainer::show_stat(double character_id, int64_t level) {
    c_id = character_id;
    c_level = level;
    update_stat();
}

void EffectStatContainer::update_stat() {
    const std::string lower = lower_case(key);
    const auto* run = service<RunData>(*this);
    const auto* items = service<ItemService>(*this);
    // Without RunData the row reads 0 in white, and the cap checks below are skipped.
    const double v = run ? run->get_stat(lower) : 0.0;
    std::string text = whole(v);
    // The dodge cap appears just when it cuts something off: 75 with a cap of 60 reads "75 | 60",
    // while 60 with the same cap reads "60".
    if (run && lower == "stat_dodge") {
        const double cap = run->effects.get("dodge_cap").to_real();
        if (v > cap) text += " | " + whole(cap);
    }
    // Health differs from dodge: a cap below NO_HP_CAP is shown even when the value is under it,
    // so 30 with a cap of 100 reads "30 | 100".
    if (run && lower == "stat_max_hp") {
        const double cap = run->effects.get("hp_cap").to_real();
        if (cap < NO_HP_CAP) text += " | " + whole(cap);
    }
    const std::string icon = items ? items->get_stat_small_icon(lower) : std::string();
    // An empty path clears the picture, so a stat without an icon, or a missing ItemService,
    // leaves the space blank.
    icon_->set_texture(icon.empty() ? nullptr : engine_of(*this).textures().load(icon));
    title_->set_text(key);
    value_->set_text(text);
    // The colour follows the uncut value, so 0.4 is written as "0" but is still green.
    const engine::Color colour = v > 0 ? GAIN : v < 0 ? LOSS : engine::colors::WHITE;
    title_->add_theme_color_override("font_color", colour);
    value_->add_theme_color_override("font_color", colour);
}

RoleUpgradeDetail::RoleUpgradeDetail() : BoardPanel(NAME) {
    // The board's text line isn't used here; the blocks added to the column take its place.
    text_label()->hide();
    auto* info = column()->add_new<engine::HBoxContainer>("RoleInfo");
    auto* left = info->add_new<engine::VBoxContainer>("Left");
    role_container_ = left->add_new<engine::TextureRect>("RoleContainer");
    role_container_->set_custom_minimum_size({220, 220});
    role_container_->set_expand(true);
    role_container_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    role_tag_ = left->add_new<engine::TextureRect>("RoleTag");
    role_tag_->set_custom_minimum_size({120, 60});
    role_tag_->set_expand(true);
    role_tag_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    tag_label_ = left->add_new<engine::Label>("TagLabel");
    tag_label_->set_auto_translate(false);
    tag_label_->set_align(engine::HAlign::CENTER);
    tag_label_->add_theme_font_size_override("font_size", 30);
    tag_label_->add_theme_color_override("font_color", panel_look::ACCENT);
    effect_details_ = info->add_child(std::make_unique<EffectDetails>());
    auto* stats = column()->add_new<engine::HBoxContainer>("StatsContainer");
    stats->add_theme_constant_override("separation", 30);
    // Each pair holds a pointer to the first key of its list and no length, which is why the inner
    // loop takes its count from LEFT_STATS. all_stats ends up with the left side first, then the
    // right.
    for (auto [name, keys] :
         {std::pair{"Left", std::begin(LEFT_STATS)}, std::pair{"Right", std::begin(RIGHT_STATS)}}) {
        auto* side = stats->add_new<engine::VBoxContainer>(name);
        side->set_h_size_flags(engine::SIZE_EXPAND_FILL);
        for (size_t i = 0; i < std::size(LEFT_STATS); ++i)
            all_stats.push_back(side->add_child(std::make_unique<EffectStatContainer>(keys[i])));
    }
    // The button row is already in the column when the blocks above are added, so it has to be
    // moved behind them to stay at the bottom.
    column()->move_child(button_row(), column()->get_child_count() - 1);
    close_ = add_button("CloseButton", "MENU_CLOSE");
    close_->pressed.connect(this, &BoardPanel::close_panel);
}

engine::BaseButton* RoleUpgradeDetail::close_control() const { return close_; }

void RoleUpgradeDetail::open(const engine::Dictionary& msg) {
    auto& app = required_service<App>(*this);
    detail_character_id = msg.get("character_id").to_real();
    const CharacterRecord record = app.get_character_by_id(detail_character_id);
    // Without both the table row and the player's record nothing is filled in, and the widgets
    // keep what they held before.
    if (!record.config || !record.store) return;
    engine::Engine& eng = engine_of(*this);
    if (const auto resource = app.get_character_res_by_id(detail_character_id)) {
        role_container_->set_texture(eng.textures().load(resource->icon));
        title_label()->set_text(eng.translation().tr(resource->name));
    }
    if (auto* resources = service<ResourceManager>(*this)) {
        role_tag_->set_texture(
            resources->get_character_tag_quality_texture(record.config->role_quality.to_int()));
    }
    tag_label_->set_text(record.config->role_tag.to_string());
    // A stored quality of 0 is raised to 1, so the effect list is asked for at least the first
    // quality.
    effect_details_->show_info(detail_character_id, std::max<int64_t>(record.store->quality, 1));
    for (EffectStatContainer* row : all_stats)
        row->show_stat(detail_character_id, record.store->level);
}

}  // namespace game
