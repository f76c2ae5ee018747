#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"
#include "game/singletons/panel_look.h"

namespace engine {
class Control;
class Label;
class RichTextLabel;
class ScrollContainer;
class TextureRect;
}  // namespace engine

namespace game {

class ItemParentData;
class WeaponData;

// The description of one thing the player can own or choose, on a card: its icon in its
// tier's cell, its name in the tier's colour (weapons and upgrades with the tier's numeral),
// its kind, and a body. This one's body is the effect texts, and for a weapon its numbers too.
// The body goes into the growing area, or with `expand_indefinitely` cleared into the
// scrolled one.
class ItemDescription : public engine::VBoxContainer {
public:
    static constexpr double ICON_SIZE = 128;
    static constexpr int NAME_FONT_SIZE = text_size::BODY;
    static constexpr int CATEGORY_FONT_SIZE = text_size::CAPTION;

    explicit ItemDescription(std::string name = "ItemDescription");

    bool expand_indefinitely = true;
    std::shared_ptr<ItemParentData> item;

    // Fills the whole card from the resource, replacing what it showed.
    void set_item(std::shared_ptr<ItemParentData> item_data);
    engine::RichTextLabel* get_effects() const;
    engine::RichTextLabel* get_weapon_stats() const;

    engine::Signal<> mouse_hovered_category;
    engine::Signal<> mouse_exited_category;

    engine::TextureRect* icon() const { return icon_; }
    engine::TextureRect* background() const { return background_; }
    engine::Label* name_label() const { return name_; }
    engine::Label* category_label() const { return category_; }
    engine::Control* growing_area() const { return growing_; }
    engine::ScrollContainer* scrolled_area() const { return scrolled_; }

protected:
    void _enter_tree() override;
    virtual void fill_body();
    // The effect texts, each followed by a line break; a danger level without effects has
    // none to show.
    std::string effects_text() const;
    std::string weapon_stats_text(const WeaponData& weapon, bool shortened) const;

    engine::VBoxContainer* body_ = nullptr;  // where variants add their pieces, below the areas

private:
    void fill_header();

    engine::TextureRect* icon_ = nullptr;
    engine::TextureRect* background_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* category_ = nullptr;
    engine::VBoxContainer* growing_ = nullptr;
    engine::ScrollContainer* scrolled_ = nullptr;
    engine::RichTextLabel* effects_[2] = {nullptr, nullptr};  // growing, scrolled
    engine::RichTextLabel* stats_[2] = {nullptr, nullptr};
};

// A card whose body lists effects one per row with their icons; a weapon shows its damage and
// critical chance in two boxes over the rest of its numbers, and no effect text.
class new_item_description : public ItemDescription {
public:
    explicit new_item_description(std::string name = "ItemDescription");

    engine::Control* rows_area() const { return rows_area_; }
    engine::VBoxContainer* effects_holder() const { return effects_holder_; }
    engine::Control* weapon_parametres() const { return weapon_parametres_; }
    engine::RichTextLabel* damage_value() const { return damage_; }
    engine::RichTextLabel* critical_value() const { return critical_; }
    engine::TextureRect* reward_frame() const { return reward_frame_; }

protected:
    void fill_body() override;
    void fill_weapon_boxes(const WeaponData& weapon);
    void rebuild_rows();

private:
    engine::Control* rows_area_ = nullptr;
    engine::VBoxContainer* effects_holder_ = nullptr;
    engine::Control* weapon_parametres_ = nullptr;
    engine::RichTextLabel* damage_ = nullptr;
    engine::RichTextLabel* critical_ = nullptr;
    engine::TextureRect* reward_frame_ = nullptr;
};

// The rows card of the selection screens: weapons show the two boxes, the rest of their
// numbers and their effect texts; with `use_special_effects_view` a robot lists its effects at
// its first quality in the effect details.
class new_item_description2 : public new_item_description {
public:
    explicit new_item_description2(std::string name = "ItemDescription");

    bool use_special_effects_view = false;
    engine::RichTextLabel* effect_details() const { return effect_details_; }

protected:
    void fill_body() override;

private:
    engine::RichTextLabel* effect_details_ = nullptr;
};

}  // namespace game
