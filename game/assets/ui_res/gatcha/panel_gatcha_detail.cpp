/*
 * Builds a small centred board with a title, one large number and a close button. The constructor
 * only makes the controls; _ready then reads the lottery's count once, connects the button and
 * starts the pop-in, so the number does not follow rolls made while the panel is open.
 */
#include "game/assets/ui_res/gatcha/panel_gatcha_detail.h"

#include <memory>
#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/lottery.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

PanelGatchaDetail::PanelGatchaDetail() : engine::Control(NAME) {
    const PanelBoard parts = add_centred_board(*this, {.name = "Content", .width = 700});
    board_ = parts.board;
    auto* title = add_board_label(parts.column, "Title", text_size::TITLE, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text("GATCHA_ROLLS_MADE");
    count_ = add_board_label(parts.column, "OpenedChestsValue", text_size::DISPLAY);
    close_ = parts.column->add_child(std::make_unique<MyMenuButton>("BtnClose", "MENU_CLOSE"));
    close_->set_custom_minimum_size({0, 90});
    close_->add_theme_font_size_override("font_size", text_size::LABEL);
}

void PanelGatchaDetail::_ready() {
    // Without a lottery service the number is left unset, but the close button and the pop-in are
    // still set up.
    if (const auto* lottery = service<Lottery>(*this))
        count_->set_text(std::to_string(lottery->rolls_made()));
    close_->pressed.connect(this, [this] {
        if (auto* ui = service<UI>(*this)) ui->close(*this);
    });
    start(pop_in(this, board_));
}

engine::BaseButton* PanelGatchaDetail::close_control() const { return close_; }

}  // namespace game
