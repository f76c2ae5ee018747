/*
 * Builds the two kinds of card for a zone list, one with picture, title and choose button, the
 * other with a single line of text. The constructors create the controls and set_zone_data fills
 * them, so it has to be called before a card says anything about a zone. A press on the choose
 * button is passed on with the card itself, and the listener reads the zone from its my_id.
 */
#include "game/ui/menus/run/zone_cards.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/zones/zone_data.h"

namespace game {

namespace {
constexpr double ICON_SIZE = 160;
}  // namespace

ZoneUI::ZoneUI() : engine::PanelContainer("ZoneUI") {
    add_theme_stylebox_override("panel", panel_look::board());
    auto* row = add_new<engine::HBoxContainer>("Row");
    row->add_theme_constant_override("separation", 24);
    icon_ = row->add_new<engine::TextureRect>("Icon");
    icon_->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    title_ = add_board_label(row, "Title", text_size::TITLE);
    title_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    choose_ = row->add_new<MyMenuButton>("ChooseButton", "ZONE_SELECT");
    choose_->add_theme_font_size_override("font_size", text_size::ACTION);
    choose_->set_custom_minimum_size({260, 110});
    choose_->pressed.connect(this, [this] { choose_button_pressed.emit(this); });
}

void ZoneUI::set_zone_data(const ZoneData& zone) {
    // For my_id 3 the label gets the key ZONE_TITLE_3.
    my_id = zone.my_id;
    // The zone's own title, as the zone carousel shows it.
    title_->set_text("ZONE_TITLE_" + std::to_string(zone.my_id));
    // An empty path is never given to the loader; the texture is cleared and the control hidden
    // instead.
    icon_->set_texture(zone.icon.empty() ? nullptr : engine_of(*this).textures().load(zone.icon));
    icon_->set_visible(!zone.icon.empty());
}

void ZoneUI::focus() { choose_->grab_focus(); }

ZoneUILocked::ZoneUILocked() : engine::PanelContainer("ZoneUILocked") {
    add_theme_stylebox_override("panel", panel_look::board(panel_look::OUTLINE));
    description_ = add_board_label(this, "Description", text_size::DESCRIPTION);
    description_->set_autowrap(true);
}

void ZoneUILocked::set_zone_data(const ZoneData& /*zone*/, int64_t opened_by) {
    const auto* text = service<Text>(*this);
    if (opened_by <= 0 || !text) {
        description_->set_text("NOT_SET");
        return;
    }
    // The text comes with the number already filled in, for example "2" when zone 2 opens this
    // one, so the label must not treat it as a key to translate.
    description_->set_auto_translate(false);
    description_->set_text(text->text("ZONE_UNLOCK_CONDITION", {std::to_string(opened_by)}));
}

}  // namespace game
