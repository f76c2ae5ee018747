#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/box_container.h"
#include "engine/ui/panel_container.h"
#include "game/items/item_enums.h"

namespace engine {
class Label;
class RichTextLabel;
}  // namespace engine

namespace game {

class ItemParentData;

// The set bonuses of one weapon class: one line per level, "(n) effects", the level that the
// held weapons of the class reach highlighted in the effects' colours, the others in white.
class SynergyPanel : public engine::PanelContainer {
public:
    static constexpr double MAX_PANEL_WIDTH = 350;

    SynergyPanel();

    void set_data(WeaponClass weapon_class);
    engine::Label* synergy_name() const { return name_; }
    engine::RichTextLabel* synergy_effects() const { return effects_; }

private:
    engine::Label* name_ = nullptr;
    engine::RichTextLabel* effects_ = nullptr;
};

// The set bonuses of a weapon, one panel per class, beside a card.
class SynergyContainer : public engine::VBoxContainer {
public:
    static constexpr double DIST = 5;
    static constexpr int PANELS = 3;  // no weapon has more classes

    SynergyContainer();

    std::vector<SynergyPanel*> synergy_panels;

    void set_synergies_text(const std::shared_ptr<ItemParentData>& item_data);
    // Beside a shop offer card whose position in its row is `index`: left of the third, right
    // of the others.
    void set_pos_from(const engine::Control& elt, int index);
};

}  // namespace game
