/*
 * Adds one line to the common node dialog that says why the node cannot be bought now. The label
 * is built once, and `show_node` picks its text afresh on each opening.
 */
#include "game/assets/ui_res/mastery_ui/stat_unlock_preview.h"

#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/mastery_manager.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"

namespace game {

StatUnlockPreview::StatUnlockPreview() : StatPreview(NAME, "MENU_OK") {
    tip_ = column()->add_new<engine::Label>("Tip");
    tip_->set_auto_translate(false);
    tip_->add_theme_font_size_override("font_size", 36);
    tip_->add_theme_color_override("font_color", panel_look::ACCENT);
    tip_->set_align(engine::HAlign::CENTER);
    tip_->set_autowrap(true);
    column()->move_child(tip_, button_row()->get_index());
}

void StatUnlockPreview::show_node() {
    engine::Translation& words = engine_of(*this).translation();
    auto* mastery = service<MasteryManager>(*this);
    const auto* players = service<PlayerData>(*this);
    const std::optional<MasteryNode> node =
        mastery ? mastery->get_node(row_, talent_, level_idx_) : std::nullopt;
    std::string tip;
    // The order of the tests decides the reason: a learnt node says so whatever its level.
    // Otherwise, with an unlock level of 10, a player at level 9 gets the level tip and one at
    // level 10 the order tip.
    if (node && mastery->is_gained(*node)) {
        tip = words.tr("TALENT_LEARNT");
    } else if (players && unlock_level_ > players->getPlayer().level) {
        std::string opens = words.tr("TALEN_UNLOCK_TIP");
        // Only the first placeholder is filled, its three characters replaced by the level; a
        // translation without one is shown unchanged.
        if (const size_t at = opens.find("{0}"); at != std::string::npos)
            opens.replace(at, 3, std::to_string(unlock_level_));
        tip = "(" + opens + ")";
    } else {
        tip = words.tr("TALENT_ORDER_TIP");
    }
    tip_->set_text(tip);
}

}  // namespace game
