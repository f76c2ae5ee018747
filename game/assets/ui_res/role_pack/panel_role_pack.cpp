/*
 * Stacks the pages of packs 1 to 3 on one board and keeps visible just those still for sale. The
 * constructor creates all three pages whatever their state; _ready() subscribes to grants, sorts
 * out visibility and then starts the show animation. A grant refreshes the pages and closes the
 * panel through the same guarded close() as the close widget.
 */
#include "game/assets/ui_res/role_pack/panel_role_pack.h"

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_button.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/role_pack/page_role_pack.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/purchase_grants.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"

namespace game {

namespace {
constexpr double BOARD_WIDTH = 940;
}  // namespace

PanelRolePack::PanelRolePack() : engine::Control(NAME) {
    const PanelBoard parts = add_centred_board(*this, {.width = BOARD_WIDTH, .separation = 18});
    board_ = parts.board;
    auto* header = parts.column->add_new<engine::HBoxContainer>("Header");
    auto* title = add_board_label(header, "Title", text_size::TITLE_SMALL, panel_look::ACCENT);
    title->set_text("ROLE_PACK_TITLE");
    title->set_auto_translate(true);
    title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = header->add_new<PanelClose>();
    close_->close_handler_from_parent = true;
    close_->close_event.connect(this, [this](const std::string&) { close(); });
    // Packs count from 1 and the array from 0: pack 3 sits in pages_[2], which page(3) returns.
    for (int pack = 1; pack <= 3; ++pack)
        pages_[pack - 1] = parts.column->add_child(std::make_unique<PageRolePack>(pack));
}

void PanelRolePack::_ready() {
    if (auto* grants = service<PurchaseGrants>(*this))
        grants->role_pack_bought.connect(this, &PanelRolePack::on_role_pack_bought);
    // Runs before the show animation starts, so bought packs are already hidden when the board
    // appears.
    refresh_pages();
    if (auto* tweens = service<TweenManager>(*this)) tweens->do_panel_show(board_);
}

engine::BaseButton* PanelRolePack::close_control() const { return close_->button(); }

void PanelRolePack::refresh_pages() {
    auto* other = service<OtherData>(*this);
    for (PageRolePack* page : pages_) {
        // Without OtherData the stamp can't be read, and the page counts as bought: nothing is
        // offered on an unknown state. With it, a page needs both a stamp of 0 and its own
        // is_gained() false to show.
        const bool bought = !other || other->get_RolePackInfo().get_stat_event(page->iap_id()) != 0;
        page->set_visible(!bought && !page->is_gained());
    }
}

// The id is ignored because a grant of any role pack ends the panel, even when other pages are
// still unbought.
void PanelRolePack::on_role_pack_bought(const std::string& /*iap_id*/) {
    refresh_pages();
    close();
}

void PanelRolePack::close() {
    if (closed_) return;
    closed_ = true;
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
