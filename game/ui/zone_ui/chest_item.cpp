/*
 * Builds the fixed layout of one crate card and fills it from a reward table row. The constructor
 * creates the frame, the picture and two labels, the last three hidden; set_chest then supplies
 * the data and reveals them. It can be called again on the same card, as the crate panel does to
 * turn a card to its claimed look.
 */
#include "game/ui/zone_ui/chest_item.h"

#include <string>
#include <utility>

#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"

namespace game {

namespace {

constexpr double PICTURE = 230;

// Leaves the label hidden until set_chest has a text for it. The box is 12 pixels taller than the
// font size, so the title at y 262 with size 40 ends at 314, just above the description at 318.
engine::Label* card_label(engine::Control* parent, const char* name, int size, double y) {
    auto* label = parent->add_new<engine::Label>(name);
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", panel_look::TEXT);
    label->set_align(engine::HAlign::CENTER);
    label->set_position({0, y});
    label->set_size({ChestItem::WIDTH, static_cast<double>(size) + 12});
    label->set_mouse_filter(engine::MouseFilter::IGNORE);
    label->hide();
    return label;
}

}  // namespace

ChestItem::ChestItem() : engine::Control("ChestItem") {
    set_size({WIDTH, HEIGHT});
    set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* frame = add_new<engine::PanelContainer>("Frame");
    frame->add_theme_stylebox_override("panel", panel_look::board(panel_look::BOARD, 16));
    frame->set_size({WIDTH, HEIGHT});
    frame->set_mouse_filter(engine::MouseFilter::IGNORE);
    picture_ = add_new<engine::TextureRect>("Picture");
    picture_->set_expand(true);
    picture_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    picture_->set_position({(WIDTH - PICTURE) / 2, 24});
    picture_->set_size({PICTURE, PICTURE});
    picture_->set_mouse_filter(engine::MouseFilter::IGNORE);
    picture_->hide();
    title_ = card_label(this, "Title", 40, 262);
    description_ = card_label(this, "Description", panel_look::SMALL_BODY_FONT, 318);
}

void ChestItem::set_chest(const GameDRGameZoneReward& row, size_t position,
                          std::shared_ptr<engine::Texture> picture, bool claimed) {
    // Only the address is kept, so the table row must outlive the card.
    row_ = &row;
    position_ = position;
    picture_->set_texture(std::move(picture));
    picture_->show();
    const auto* text = service<Text>(*this);
    // Without the text service, or with a position past the row's end, the picture stays shown but
    // the labels are left as they were.
    if (!text || position >= row.rewards.size()) return;
    const std::string zone = std::to_string(row.id);
    const Gamezone_reward& chest = row.rewards[position];
    title_->set_text(text->text("CHAPTER_CHEST", {zone}));
    picture_->set_self_modulate(claimed ? engine::Color{1, 1, 1, 0.45} : engine::Color{1, 1, 1, 1});
    // Tested first, so a claimed last crate reads as opened.
    if (claimed) {
        description_->set_text(text->tr("ZONE_CHEST_OPENED"));
    } else if (chest.is_last_wave) {
        description_->set_text(text->text("ZONE_PASSED", {zone}));
    } else {
        description_->set_text(text->text("ZONE_WAVE", {std::to_string(chest.wave)}));
    }
    title_->show();
    description_->show();
}

}  // namespace game
