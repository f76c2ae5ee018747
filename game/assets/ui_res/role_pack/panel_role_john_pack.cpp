/*
 * Puts the page of pack 4 alone on a centred board and lets every way out run through one close().
 * The constructor builds header and page; _ready() then subscribes to purchases and starts the
 * show animation on the board. The close widget and a purchase matching the page's id both end in
 * close(), which hands the panel to UI a single time.
 */
#include "game/assets/ui_res/role_pack/panel_role_john_pack.h"

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_button.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/role_pack/page_role_pack.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"

namespace game {

namespace {
constexpr double BOARD_WIDTH = 860;
}  // namespace

PanelRoleJohnPack::PanelRoleJohnPack() : engine::Control(NAME) {
    const PanelBoard parts = add_centred_board(*this, {.width = BOARD_WIDTH});
    board_ = parts.board;
    auto* header = parts.column->add_new<engine::HBoxContainer>("Header");
    auto* title = add_board_label(header, "Title", text_size::TITLE_SMALL, panel_look::ACCENT);
    title->set_text("JOHN_PACK_TITLE");
    title->set_auto_translate(true);
    title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = header->add_new<PanelClose>();
    close_->close_handler_from_parent = true;
    close_->close_event.connect(this, [this](const std::string&) { close(); });
    page_ = parts.column->add_child(std::make_unique<PageRolePack>(4));
}

void PanelRoleJohnPack::_ready() {
    if (auto* store = service<PuchaseManager>(*this))
        store->purchase_event.connect(this, &PanelRoleJohnPack::on_purchase);
    if (auto* tweens = service<TweenManager>(*this)) tweens->do_panel_show(board_);
}

engine::BaseButton* PanelRoleJohnPack::close_control() const { return close_->button(); }

// The event carries the id of whatever was bought, so a purchase of another product leaves this
// panel open.
void PanelRoleJohnPack::on_purchase(const std::string& iap_id) {
    if (iap_id == page_->iap_id()) close();
}

void PanelRoleJohnPack::close() {
    if (closed_) return;
    // Set before UI is called, so a second trigger, such as a press right after the purchase,
    // returns early.
    closed_ = true;
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
