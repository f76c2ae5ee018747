/*
 * Fills a description card from an item resource: a header shared by every variant, then a body
 * that each variant lays out its own way. set_item stores the resource and runs fill_header and
 * then the virtual fill_body, so both can rely on a non-null item. Cards are refilled for items of
 * different kinds, which is why the body methods set visibility in both directions instead of
 * trusting the previous state. The effect and stats labels exist twice, and expand_indefinitely
 * decides which pair the getters return.
 */
#include "game/ui/menus/ingame/item_description.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_widget/label_auto_size.h"
#include "game/items/character_data.h"
#include "game/items/difficulty_data.h"
#include "game/items/item_data.h"
#include "game/items/upgrade_data.h"
#include "game/items/weapon_data.h"
#include "game/singletons/effect_context_source.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/ui/menus/ingame/effect_row.h"
#include "game/weapons/weapon_stats/weapon_scaling.h"
#include "game/weapons/weapon_stats/weapon_stats.h"

namespace game {

namespace {

constexpr engine::Color CATEGORY_COLOR = engine::Color::from_rgba8(170, 164, 180);

// The label takes its height from its text and its width from the parent, which owns it; callers
// keep just the raw pointer.
engine::RichTextLabel* body_label(engine::Node& parent, const char* name) {
    auto* label = parent.add_new<engine::RichTextLabel>(name);
    label->set_fit_content_height(true);
    label->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    return label;
}

}  // namespace

ItemDescription::ItemDescription(std::string name) : engine::VBoxContainer(std::move(name)) {
    add_theme_constant_override("separation", 16);
    auto* header = add_new<engine::HBoxContainer>("Header");
    header->add_theme_constant_override("separation", 20);
    auto* icon_panel = header->add_new<engine::Control>("IconPanel");
    icon_panel->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    background_ = icon_panel->add_new<engine::TextureRect>("Background");
    background_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    background_->set_expand(true);
    icon_ = icon_panel->add_new<engine::TextureRect>("Icon");
    icon_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT, 16);
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    auto* titles = header->add_new<engine::VBoxContainer>("Titles");
    titles->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    titles->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    // A long name wraps at its blanks; only a word too wide for the card shrinks the font.
    name_ = titles->add_new<LabelAutoSize>("Name");
    name_->add_theme_font_size_override("font_size", NAME_FONT_SIZE);
    name_->set_autowrap(true);
    category_ = titles->add_new<engine::Label>("Category");
    category_->add_theme_font_size_override("font_size", CATEGORY_FONT_SIZE);
    category_->add_theme_color_override("font_color", CATEGORY_COLOR);
    // fill_header hands this label finished text, already translated and with numbers filled in,
    // so it must not be looked up as a key again.
    category_->set_auto_translate(false);
    category_->set_autowrap(true);
    // The label has to receive the mouse for the two hover signals below to fire; PASS does that
    // and still lets the parent see the events.
    category_->set_mouse_filter(engine::MouseFilter::PASS);
    category_->mouse_entered.connect(this, [this] { mouse_hovered_category.emit(); });
    category_->mouse_exited.connect(this, [this] { mouse_exited_category.emit(); });

    body_ = this;
    growing_ = add_new<engine::VBoxContainer>("ScrollContainer2");
    scrolled_ = add_new<engine::ScrollContainer>("ScrollContainer");
    scrolled_->set_custom_minimum_size({0, 260});
    auto* scrolled_column = scrolled_->add_new<engine::VBoxContainer>("Column");
    scrolled_column->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    // Pass 0 fills the growing area and pass 1 the scrolled column. get_effects and
    // get_weapon_stats pick by the same index, so the order here and there must agree.
    for (int i = 0; i < 2; ++i) {
        engine::Node& area = i == 0 ? static_cast<engine::Node&>(*growing_) : *scrolled_column;
        effects_[i] = body_label(area, "Effects");
        stats_[i] = body_label(area, "WeaponStats");
    }
    growing_->hide();
    scrolled_->hide();
}

void ItemDescription::_enter_tree() {
    // The flag is read for the areas on tree entry, so set it before the card is added. The
    // getters read it on each call, and a later change would send text to the other pair of labels
    // without switching the areas here.
    growing_->set_visible(expand_indefinitely);
    scrolled_->set_visible(!expand_indefinitely);
}

engine::RichTextLabel* ItemDescription::get_effects() const {
    return effects_[expand_indefinitely ? 0 : 1];
}
engine::RichTextLabel* ItemDescription::get_weapon_stats() const {
    return stats_[expand_indefinitely ? 0 : 1];
}

void ItemDescription::set_item(std::shared_ptr<ItemParentData> item_data) {
    item = std::move(item_data);
    // A null resource clears the stored item but leaves the texts and pictures already on the
    // card.
    if (!item) return;
    fill_header();
    fill_body();
}

void ItemDescription::fill_header() {
    const Text* text = service<Text>(*this);
    const auto* items = service<ItemService>(*this);
    const int tier = static_cast<int>(item->tier);

    std::string category;
    // The first matching kind wins, with ItemData tested last. Among plain items unique comes
    // before the limit: a unique item with max_nb 3 reads UNIQUE, a non-unique one with max_nb 3
    // gets the LIMITED text with "3" filled in, and max_nb -1 means no limit and gives ITEM. The
    // variable plain stays in scope for the later branches and is null for a resource that is no
    // ItemData, which then also ends at ITEM.
    if (const auto* weapon = dynamic_cast<const WeaponData*>(item.get())) {
        category = items ? tr(items->get_weapon_classes_text(weapon->weapon_classes)) : "";
    } else if (dynamic_cast<const CharacterData*>(item.get())) {
        category = tr("CHARACTER");
    } else if (dynamic_cast<const UpgradeData*>(item.get())) {
        category = tr("UPGRADE");
    } else if (dynamic_cast<const DifficultyData*>(item.get())) {
        category = tr("DIFFICULTY");
    } else if (const auto* plain = dynamic_cast<const ItemData*>(item.get());
               plain && plain->unique) {
        category = tr("UNIQUE");
    } else if (plain && plain->max_nb != -1) {
        category = text ? text->text("LIMITED", {std::to_string(plain->max_nb)}) : "LIMITED";
    } else {
        category = tr("ITEM");
    }
    category_->set_text(category);

    if (dynamic_cast<const WeaponData*>(item.get()) ||
        dynamic_cast<const UpgradeData*>(item.get())) {
        const std::string numeral = ItemService::get_tier_number(tier);
        // The name is translated before the numeral is joined on, because the combined string
        // would no longer match a translation key. An empty numeral adds no trailing blank.
        name_->set_text(tr(item->name) + (numeral.empty() ? "" : " " + numeral));
    } else if (dynamic_cast<const DifficultyData*>(item.get())) {
        // The difficulty's value is filled into its name text as the argument; without the Text
        // service the raw name is shown.
        name_->set_text(text ? text->text(item->name, {std::to_string(item->value)}) : item->name);
    } else {
        name_->set_text(item->name);
    }

    auto& textures = engine_of(*this).textures();
    // An empty path sets a null texture, so the icon of the item shown before does not stay on the
    // card. The background below follows the same rule, also when ItemService is absent.
    icon_->set_texture(item->icon.empty() ? nullptr : textures.load(item->icon));
    name_->add_theme_color_override("font_color", ItemService::get_color_from_tier(tier));
    const std::string frame = items ? items->get_texture_from_tier(tier, true) : "";
    background_->set_texture(frame.empty() ? nullptr : textures.load(frame));
}

std::string ItemDescription::effects_text() const {
    const Text* text = service<Text>(*this);
    // Without a Text service or an item the result is empty, which the base fill_body takes as a
    // reason to hide the effects label.
    if (!text || !item) return {};
    return item->get_effects_text(effect_context(*text));
}

std::string ItemDescription::weapon_stats_text(const WeaponData& weapon, bool shortened) const {
    const Text* text = service<Text>(*this);
    if (!text) return {};
    // The shortened form names the two values that fill_weapon_boxes shows in boxes of their own.
    return shortened ? weapon.get_weapon_stats_text(effect_context(*text), {"damage", "critical"})
                     : weapon.get_weapon_stats_text(effect_context(*text));
}

void ItemDescription::fill_body() {
    if (const auto* weapon = dynamic_cast<const WeaponData*>(item.get())) {
        // An earlier item without weapon stats may have hidden this label, so a weapon has to show
        // it again.
        get_weapon_stats()->show();
        get_weapon_stats()->set_text(weapon_stats_text(*weapon, false));
    } else {
        get_weapon_stats()->hide();
    }
    get_effects()->set_text(effects_text());
    // The check reads the text back from the label, so it has to follow set_text. A hidden label
    // also takes no room in the column.
    get_effects()->set_visible(!get_effects()->get_text().empty());
}

new_item_description::new_item_description(std::string name) : ItemDescription(std::move(name)) {
    weapon_parametres_ = add_new<engine::HBoxContainer>("WeaponParametres");
    // The base constructor added the header as child 0, so index 1 puts the boxes directly below
    // it and above both body areas.
    move_child(weapon_parametres_, 1);
    // The first letter of the name decides which pointer is set: 'D' goes to damage_, anything
    // else to critical_. A further box in this list would overwrite one of the two.
    for (const char* box : {"Damage", "Critical"}) {
        auto* holder = weapon_parametres_->add_new<engine::MarginContainer>(box);
        holder->set_h_size_flags(engine::SIZE_EXPAND_FILL);
        auto* value = body_label(*holder, "Value");
        value->add_theme_font_size_override("font_size", text_size::HINT);
        (box[0] == 'D' ? damage_ : critical_) = value;
    }
    weapon_parametres_->hide();
    rows_area_ = add_new<engine::VBoxContainer>("RowsArea");
    effects_holder_ = rows_area_->add_new<engine::VBoxContainer>("EffectsHolder");
    effects_holder_->add_theme_constant_override("separation", 10);
    rows_area_->hide();
    reward_frame_ = add_new<engine::TextureRect>("RewardFrame");
    reward_frame_->hide();
}

void new_item_description::fill_weapon_boxes(const WeaponData& weapon) {
    const Text* text = service<Text>(*this);
    const auto* weapons = service<WeaponScaling>(*this);
    weapon_parametres_->show();
    get_weapon_stats()->show();
    get_weapon_stats()->set_text(weapon_stats_text(weapon, true));
    // The remaining stats above need only the Text service; the two boxes also need WeaponScaling
    // and the weapon's own stats.
    if (!text || !weapons || !weapon.stats) return;
    const EffectContext context = effect_context(*this);
    const auto stats = weapon.get_weapon_stats(*weapons, context.log);
    if (!stats) return;
    // Both the computed stats and the weapon's own stats go into the text.
    damage_->set_text("[center]" + stats->get_damage_text(context, *weapon.stats) + "[/center]");
    critical_->set_text("[right]" + stats->get_crit_chance_text(*weapon.stats) + "[/right] ");
}

void new_item_description::rebuild_rows() {
    get_effects()->hide();
    rows_area_->show();
    // Old rows go from the last to the first. remove_child hands back ownership and reset destroys
    // the row at once, so the count drops by one each round and the loop ends at zero.
    while (effects_holder_->get_child_count() > 0) {
        engine::Node* row = effects_holder_->get_child(effects_holder_->get_child_count() - 1);
        effects_holder_->remove_child(row).reset();
    }
    const Text* text = service<Text>(*this);
    // The old rows are already gone at this point, so without a Text service the list is empty and
    // not stale.
    if (!text) return;
    auto& textures = engine_of(*this).textures();
    for (const auto& effect : item->effects) {
        // Null entries in the effect list are skipped and get no row.
        if (!effect) continue;
        const std::string line = effect->alt_text_key.empty()
                                     ? effect->get_text(effect_context(*text))
                                     : effect->get_text(effect_context(*text), true, true);
        auto* row = effects_holder_->add_child(std::make_unique<EffectRow>());
        // An effect without an icon still gets its row, with a null texture.
        row->show_label_info(effect->icon.empty() ? nullptr : textures.load(effect->icon), line);
    }
}

// Starts with the effects label shown and the rows hidden, then each kind changes what it needs. A
// weapon ends with boxes and numbers only. An upgrade, or a difficulty with no effects, keeps the
// label and gets its text there. Everything else, including a difficulty that has effects, goes to
// rebuild_rows, which swaps the label for rows.
void new_item_description::fill_body() {
    rows_area_->hide();
    get_effects()->show();
    const auto* weapon = dynamic_cast<const WeaponData*>(item.get());
    if (weapon) {
        get_effects()->hide();
        fill_weapon_boxes(*weapon);
    } else {
        get_weapon_stats()->hide();
        weapon_parametres_->hide();
    }
    const auto* difficulty = dynamic_cast<const DifficultyData*>(item.get());
    if (difficulty && item->effects.empty()) {
        get_effects()->set_text(effects_text());
    } else if (dynamic_cast<const UpgradeData*>(item.get())) {
        get_effects()->set_text(effects_text());
    } else if (!weapon) {
        rebuild_rows();
    }
    reward_frame_->hide();
}

new_item_description2::new_item_description2(std::string name)
    : new_item_description(std::move(name)) {
    // This label is a child of the card itself, so hiding the growing area does not hide it.
    effect_details_ = body_label(*this, "EffectDetails");
    effect_details_->hide();
}

void new_item_description2::fill_body() {
    rows_area()->hide();
    effect_details_->set_visible(use_special_effects_view);
    get_effects()->set_visible(!use_special_effects_view);
    const auto* weapon = dynamic_cast<const WeaponData*>(item.get());
    const bool upgrade = dynamic_cast<const UpgradeData*>(item.get()) != nullptr;
    // A weapon or an upgrade after an item: its numbers and texts live in the growing area.
    if (weapon || upgrade) growing_area()->set_visible(expand_indefinitely);
    if (weapon) {
        fill_weapon_boxes(*weapon);
    } else {
        weapon_parametres()->hide();
        get_weapon_stats()->hide();
    }
    // Only a character with the flag on stops here, with its texts in the effect details. With the
    // flag on, any other item goes on and has that label hidden again below.
    if (use_special_effects_view && dynamic_cast<const CharacterData*>(item.get())) {
        get_effects()->hide();
        rows_area()->hide();
        effect_details_->set_text(effects_text());
        return;
    }
    get_effects()->show();
    effect_details_->hide();
    get_effects()->set_text(effects_text());
    // Plain items, and characters without the special view, use rows in place of the effects
    // label. The growing area is hidden along with its labels, which is why a weapon or upgrade
    // shown next must turn it back on above.
    if (!weapon && !upgrade) {
        get_effects()->hide();
        growing_area()->hide();
        rebuild_rows();
    }
}

}  // namespace game
