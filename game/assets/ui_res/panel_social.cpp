/*
 * Shows a centred board with a heading, a line of text and a row of site buttons, any of which
 * dismisses it. The constructor builds the whole node tree without touching the engine; _ready
 * then loads the icons, connects the signals and starts the show animation, since those need the
 * running game. Site buttons and the close widget all end in close_panel, which acts once.
 */
#include "game/assets/ui_res/panel_social.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

constexpr double PANEL_WIDTH = 860;
constexpr double SITE_SIZE = 200;
constexpr double ICON_MARGIN = 30;
constexpr double LABEL_HEIGHT = 50;

struct Site {
    const char* node;
    const char* text_key;
    const char* icon;
};
// The index ties each entry to the button stored at the same place in sites_: _ready loops over
// sites_ but reads SITES, so the two must keep the same length.
constexpr Site SITES[] = {
    {"Item", "SOCIAL_FORUM", "res://ui/panels/social_forum.svg"},
    {"Item2", "SOCIAL_VIDEOS", "res://ui/panels/social_videos.svg"},
    {"Item3", "SOCIAL_CHAT", "res://ui/panels/social_chat.svg"},
};

}  // namespace

PanelSocial::PanelSocial() : engine::Control(NAME) {
    const PanelBoard parts = add_centred_board(*this, {.name = "Content", .width = PANEL_WIDTH});
    auto* header = parts.column->add_new<engine::HBoxContainer>("Header");
    auto* title = add_board_label(header, "Title", 56, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text("HOME_SOCIAL");
    title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = header->add_new<PanelClose>();
    // Leaves the closing to this panel, which listens to close_event in _ready.
    close_->close_handler_from_parent = true;
    auto* desc = add_board_label(parts.column, "Description", 36);
    desc->set_auto_translate(true);
    desc->set_autowrap(true);
    desc->set_text("SOCIAL_DESC");
    auto* row = parts.column->add_new<engine::HBoxContainer>("HBoxContainer");
    row->set_alignment(engine::BoxContainer::Alignment::CENTER);
    row->add_theme_constant_override("separation", 36);
    for (size_t i = 0; i < std::size(SITES); ++i) {
        auto* button = row->add_new<MyMenuButton>(SITES[i].node);
        button->add_theme_stylebox_override("normal", panel_look::board(panel_look::OUTLINE, 16));
        // The row needs 3 * 200 + 2 * 36 = 672 units, which fits the 860 board; a fourth site
        // would need 908.
        button->set_custom_minimum_size({SITE_SIZE, SITE_SIZE + LABEL_HEIGHT});
        auto* icon = button->add_new<engine::TextureRect>("Icon");
        icon->set_expand(true);
        icon->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
        icon->set_position({ICON_MARGIN, ICON_MARGIN});
        // The icon is 200 - 2 * 30 = 140 square and ends at 170, just where the label begins; the
        // label ends at 220 of the button's 250. Both ignore the mouse so that the tap reaches the
        // button.
        icon->set_size({SITE_SIZE - 2 * ICON_MARGIN, SITE_SIZE - 2 * ICON_MARGIN});
        icon->set_mouse_filter(engine::MouseFilter::IGNORE);
        auto* label = add_board_label(button, "Label", panel_look::SMALL_BODY_FONT);
        label->set_auto_translate(true);
        label->set_text(SITES[i].text_key);
        label->set_position({0, SITE_SIZE - ICON_MARGIN});
        label->set_size({SITE_SIZE, LABEL_HEIGHT});
        label->set_mouse_filter(engine::MouseFilter::IGNORE);
        sites_[i] = button;
    }
}

void PanelSocial::_ready() {
    engine::Engine& eng = engine_of(*this);
    for (size_t i = 0; i < sites_.size(); ++i) {
        // Found by the node name given in the constructor; a name that no longer matches leaves
        // the button without a picture and reports nothing.
        if (auto* icon = sites_[i]->find_child_as<engine::TextureRect>("Icon"))
            icon->set_texture(eng.textures().load(SITES[i].icon));
        sites_[i]->pressed.connect(this, &PanelSocial::close_panel);
    }
    close_->close_event.connect(this, [this](const std::string&) { close_panel(); });
    if (auto* board = find_child_as<engine::Control>("Content"))
        if (auto* tweens = service<TweenManager>(*this)) tweens->do_panel_show(board);
}

engine::BaseButton* PanelSocial::close_control() const { return close_->button(); }

void PanelSocial::close_panel() {
    // Several controls lead here, so a second tap must not ask UI to close the same panel again.
    if (closed_) return;
    closed_ = true;
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
