/*
 * Shows, next to a weapon's card, what each of its classes grants as more weapons of that class
 * are held. The container owns a fixed pool of panels; for each weapon it hides them all, then
 * fills and shows one per class. A panel takes the levels from ItemService and the held count from
 * RunData's active sets, and rebuilds its text from scratch. The container is placed in a separate
 * step, after its contents are set.
 */
#include "game/ui/menus/ingame/synergy.h"

#include <algorithm>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "game/items/set_data.h"
#include "game/items/weapon_data.h"
#include "game/singletons/effect_context_source.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"

namespace game {

SynergyPanel::SynergyPanel() : engine::PanelContainer("SynergyPanel") {
    add_theme_stylebox_override("panel", panel_look::board(panel_look::OUTLINE, 18));
    auto* column = add_new<engine::VBoxContainer>("Column");
    name_ = column->add_new<engine::Label>("SynergyName");
    name_->add_theme_color_override("font_color", panel_look::ACCENT);
    effects_ = column->add_new<engine::RichTextLabel>("SynergyEffects");
    effects_->set_fit_content_height(true);
    effects_->add_theme_font_size_override("font_size", panel_look::SMALL_BODY_FONT);
}

void SynergyPanel::set_data(WeaponClass weapon_class) {
    const auto* items = service<ItemService>(*this);
    const RunData* run = service<RunData>(*this);
    const Text* text = service<Text>(*this);
    // Without these services the panel keeps its former text.
    if (!items || !text) return;
    const auto set = items->get_set(weapon_class);
    // Stays 0 outside a run or when the class is not among the active sets, and then no level is
    // highlighted.
    int64_t held = 0;
    if (run) {
        for (const auto& [cls, count] : run->active_sets) {
            if (cls == weapon_class) held = count;
        }
    }
    const int64_t levels = static_cast<int64_t>(set->set_bonuses.size());
    // The first level needs two weapons, so level i needs i + 2 and the last one levels + 1. With
    // 5 levels, 8 held weapons are capped to 6 and light up "(6)"; without the cap no line would
    // match. One held weapon gives 1, below the first line's 2.
    const int64_t in_force = std::min(levels + 1, held);
    name_->set_text(ItemService::get_weapon_class_text(static_cast<int>(weapon_class)));
    std::string lines;
    for (int64_t i = 0; i < levels; ++i) {
        // Equality, not "at least": the lower levels stay white once a higher one is reached.
        const bool applied = i + 2 == in_force;
        std::string line = "(" + std::to_string(i + 2) + ") ";
        const auto& bonus = set->set_bonuses[static_cast<size_t>(i)];
        for (size_t k = 0; k < bonus.size(); ++k) {
            if (k > 0) line += ", ";
            if (bonus[k]) line += bonus[k]->get_text(effect_context(*text), applied);
        }
        if (!applied) line = "[color=#ffffff]" + line + "[/color]";
        if (i > 0) lines += "\n";
        lines += line;
    }
    effects_->set_text(lines);
    // Set again on each fill because set_synergies_text() zeroes the minimum size first.
    set_custom_minimum_size({MAX_PANEL_WIDTH, 0});
}

SynergyContainer::SynergyContainer() : engine::VBoxContainer("SynergyContainer") {
    // The tree owns the panels; the vector only keeps plain pointers to them, in class order.
    for (int i = 0; i < PANELS; ++i) {
        synergy_panels.push_back(add_child(std::make_unique<SynergyPanel>()));
        synergy_panels.back()->hide();
    }
}

void SynergyContainer::set_synergies_text(const std::shared_ptr<ItemParentData>& item_data) {
    // Sizes left from the last weapon are dropped first, so a shorter text does not sit in a
    // taller box.
    set_size({0, 0});
    for (auto* panel : synergy_panels) {
        panel->set_size({0, 0});
        panel->set_custom_minimum_size({0, 0});
        panel->hide();
    }
    const auto* weapon = dynamic_cast<const WeaponData*>(item_data.get());
    // A null item or one that is not a weapon ends here, with all panels hidden.
    if (!weapon) return;
    for (size_t i = 0; i < weapon->weapon_classes.size() && i < synergy_panels.size(); ++i) {
        synergy_panels[i]->set_data(weapon->weapon_classes[i]);
        synergy_panels[i]->show();
    }
}

// A card at x 600 with index 2 and a container 350 wide puts it at 250; a card ending at 400 with
// index 0 puts it at 405. The left side depends on the container's width, so the contents must be
// in place before this is called.
void SynergyContainer::set_pos_from(const engine::Control& elt, int index) {
    const engine::Rect2 card = elt.get_global_rect();
    const double x = index >= 2 ? card.position.x - get_size().x : card.end().x + DIST;
    set_global_position({x, card.position.y});
}

}  // namespace game
