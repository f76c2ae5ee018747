/*
 * Builds a hidden board that fills its parent and refills its row of cards on each `show_cards`.
 * Old cards are only queued for deletion, so for a while they sit in the row before the new ones;
 * `card_count` and `card` pass over them to speak of the current cards alone. Since null entries
 * get no card, a card's index can be lower than its entry's.
 */
#include "game/ui/menus/ingame/choice_board.h"

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/center_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_look.h"

namespace game {

ChoiceBoard::ChoiceBoard(std::string name, std::string title_key)
    : engine::Control(std::move(name)) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* centre = add_new<engine::CenterContainer>("Centre");
    centre->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* board = centre->add_new<engine::PanelContainer>("Board");
    board->add_theme_stylebox_override("panel", panel_look::board());
    auto* column = board->add_new<engine::VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 24);
    title_ = column->add_new<engine::Label>("Title", std::move(title_key));
    title_->add_theme_font_size_override("font_size", 56);
    title_->add_theme_color_override("font_color", panel_look::ACCENT);
    title_->set_align(engine::HAlign::CENTER);
    cards_ = column->add_new<engine::HBoxContainer>("Cards");
    cards_->add_theme_constant_override("separation", 20);
    hide();
}

void ChoiceBoard::show_cards(const std::vector<std::shared_ptr<ItemParentData>>& entries) {
    for (engine::Node* old : cards_->get_children()) old->queue_free();
    for (const auto& entry : entries) {
        if (!entry) continue;
        auto* card = cards_->add_new<engine::PanelContainer>("Card");
        card->add_theme_stylebox_override("panel", panel_look::board(panel_look::OUTLINE, 16));
        card->set_custom_minimum_size({CARD_WIDTH, 0});
        auto* column = card->add_new<engine::VBoxContainer>("Column");
        auto* icon = column->add_new<engine::TextureRect>("Icon");
        icon->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
        icon->set_expand(true);
        icon->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
        // An entry without an icon path still gets the empty picture square, so its name stays
        // level with those of the other cards.
        if (!entry->icon.empty()) icon->set_texture(engine_of(*this).textures().load(entry->icon));
        auto* name = column->add_new<engine::Label>("Name", entry->name);
        name->add_theme_font_size_override("font_size", 32);
        name->add_theme_color_override("font_color", panel_look::TEXT);
        name->set_align(engine::HAlign::CENTER);
        // CARD_WIDTH is only a minimum, so without wrapping a long name would widen its card.
        name->set_autowrap(true);
    }
    // Reached for an empty list too, which leaves the title over an empty row.
    show();
}

// Right after a refill from three entries to two, the row has five children and this gives 2.
size_t ChoiceBoard::card_count() const {
    size_t count = 0;
    for (const engine::Node* card : cards_->get_children())
        count += card->is_queued_for_deletion() ? 0 : 1;
    return count;
}

// With two queued cards followed by three new ones, index 0 gives the third child and index 3
// gives null.
engine::Control* ChoiceBoard::card(size_t index) const {
    size_t at = 0;
    for (engine::Node* card : cards_->get_children()) {
        if (card->is_queued_for_deletion()) continue;
        if (at++ == index) return dynamic_cast<engine::Control*>(card);
    }
    return nullptr;
}

}  // namespace game
