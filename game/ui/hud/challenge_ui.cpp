/*
 * Builds a fixed card in its constructor, a picture beside two stacked labels, and later swaps
 * only the two texts through set_data2. One card can thus serve goal after goal without rebuilding
 * its nodes.
 */
#include "game/ui/hud/challenge_ui.h"

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/data/text_colors.h"
#include "game/scripts/gen/config_records.h"
#include "game/singletons/panel_look.h"

namespace game {

namespace {
constexpr double CARD_WIDTH = 640;
constexpr double ICON_SIZE = 96;
}  // namespace

ChallengeUI::ChallengeUI() : engine::PanelContainer("ChallengeUI") {
    add_theme_stylebox_override("panel", panel_look::board(panel_look::BOARD, 20));
    // A height of 0 leaves the height to the content, while the width gives the wrapping
    // description room to break its lines.
    set_custom_minimum_size({CARD_WIDTH, 0});
    set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* row = add_new<engine::HBoxContainer>("Row");
    row->add_theme_constant_override("separation", 20);
    icon_ = row->add_new<engine::TextureRect>("Icon");
    icon_->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    auto* texts = row->add_new<engine::VBoxContainer>("Texts");
    texts->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    name_ = texts->add_new<engine::Label>("Name");
    name_->add_theme_font_size_override("font_size", text_size::DESCRIPTION);
    name_->add_theme_color_override("font_color", text_colors::SECONDARY_FONT);
    desc_ = texts->add_new<engine::Label>("Desc");
    desc_->add_theme_font_size_override("font_size", text_size::SMALL_BODY);
    desc_->add_theme_color_override("font_color", panel_look::TEXT);
    desc_->set_autowrap(true);
}

void ChallengeUI::set_data2(const ItemConditionItem& condition_config) {
    // The card keeps the address, not a copy: the row must live as long as achievement_data is
    // read.
    achievement_data_ = &condition_config;
    name_->set_text(condition_config.name);
    desc_->set_text(condition_config.desc);
}

}  // namespace game
