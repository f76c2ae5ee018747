/*
 * Sells one crystal pack, whose product id is fixed at construction, and closes when that product
 * is paid. The constructor builds the controls; `_ready()` fills in the icon, amount and price
 * from the services. The opener names itself through `set_previous_panel_type()`, and `close()`
 * uses that to choose what follows. `_exit_tree()` handles a panel that leaves the tree without
 * `close()`; the two share `closed_`, so `ui_close` is emitted at most once.
 */
#include "game/assets/ui_res/panel_crystals_offer.h"

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/panel_revive.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/app.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/service_access.h"
#include "game/singletons/store_products.h"
#include "game/singletons/text.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {
constexpr double BOARD_WIDTH = 800;
constexpr double ICON_SIZE = 180;
constexpr const char* CRYSTAL_ICON = "res://ui/panels/crystal.svg";

// A board label whose text wraps at the board's width.
engine::Label* wrapped_label(engine::Node* parent, const char* name, int size) {
    auto* label = add_board_label(parent, name, size);
    label->set_autowrap(true);
    return label;
}

}  // namespace

PanelCrystalsOffer::PanelCrystalsOffer()
    : engine::Control(NAME), product_id_(store_product_id(PRODUCT_WORD)) {
    const PanelBoard parts = add_centred_board(*this, {.width = BOARD_WIDTH});
    board_ = parts.board;
    auto* column = parts.column;
    auto* title = wrapped_label(column, "Title", text_size::TITLE);
    title->set_text("CRYSTALS_OFFER_TITLE");
    // The title is a text key, so the label has to translate it, whereas the amount is put
    // together by `Text` in `_ready()`.
    title->set_auto_translate(true);
    title->add_theme_color_override("font_color", panel_look::ACCENT);
    auto* icon = column->add_new<engine::TextureRect>("Icon");
    icon->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    icon->set_expand(true);
    icon->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    amount_ = wrapped_label(column, "Amount", text_size::SUBTITLE);
    buy_ = column->add_child(std::make_unique<MyMenuButton>("BuyButton"));
    buy_->set_custom_minimum_size({0, 120});
    buy_->add_theme_font_size_override("font_size", text_size::ACTION);
    buy_->pressed.connect(this, &PanelCrystalsOffer::on_buy_pressed);
    close_ = column->add_child(std::make_unique<MyMenuButton>("CloseButton", "MENU_BACK"));
    close_->set_custom_minimum_size({0, 90});
    close_->add_theme_font_size_override("font_size", text_size::LABEL);
    close_->pressed.connect(this, &PanelCrystalsOffer::close);
}

void PanelCrystalsOffer::_ready() {
    // The icon has no member of its own and is found by name, so the name here must match the one
    // given in the constructor.
    if (auto* icon = dynamic_cast<engine::TextureRect*>(find_child("Icon")))
        icon->set_texture(engine_of(*this).textures().load(CRYSTAL_ICON));
    if (auto* store = service<PuchaseManager>(*this))
        store->purchase_event.connect(this, &PanelCrystalsOffer::on_purchase);
    const auto* app = service<App>(*this);
    const auto* text = service<Text>(*this);
    // Null when the app, its config or the row is missing. The buy button is then hidden and the
    // amount stays unset, which leaves the back button as the way out.
    const GameDRIap* row = app && app->config() ? app->config()->DTIap.get(product_id_) : nullptr;
    if (row && text) {
        amount_->set_text(text->text("CRYSTALS_OFFER_AMOUNT", {std::to_string(row->diamond)}));
        buy_->set_text(text->text("CRYSTALS_OFFER_PRICE", {row->price}));
    } else {
        // A store table without the pack: nothing to sell.
        engine_of(*this).log().print("crystals offer: no store row " + product_id_);
        buy_->hide();
    }
    if (auto* tweens = service<TweenManager>(*this)) tweens->do_panel_show(board_);
}

void PanelCrystalsOffer::on_buy_pressed() {
    // Only starts the purchase. The panel stays open, whatever the store answers, until
    // `on_purchase()` hears of this product.
    if (auto* store = service<PuchaseManager>(*this)) store->purchase(product_id_);
}

void PanelCrystalsOffer::on_purchase(const std::string& iap_id) {
    // App has granted the crystals by now, whoever sold them.
    if (iap_id == product_id_) close();
}

engine::BaseButton* PanelCrystalsOffer::close_control() const { return close_; }

// Shared by the back button and the purchase, so a second call must find nothing to do.
void PanelCrystalsOffer::close() {
    if (closed_) return;
    // Set before `close2()`, so that if the panel leaves the tree during that call, `_exit_tree()`
    // does not emit `ui_close` as well.
    closed_ = true;
    auto* ui = service<UI>(*this);
    if (ui) ui->close2(*this);
    // Emitted after the UI was told to close the panel, so listeners run with the closing already
    // under way. This and the next line still read members, so the panel has to outlive
    // `close2()`.
    if (previous_ == PREV_PANEL_TYPE::PARTROL) ui_close.emit();
    if (previous_ == PREV_PANEL_TYPE::REVIVE) back_to_revive(ui);
}

void PanelCrystalsOffer::back_to_revive(UI* ui) {
    // Only the offer that opened this one comes back: a revive offer that ended meanwhile is
    // not opened afresh, with no death waiting on it.
    if (!ui || !ui->get_ui(REVIVE_PANEL)) return;
    if (auto* revive = ui->open_as<PanelRevive>(REVIVE_PANEL)) {
        revive->resume_timer();
        revive->update_view();
    }
}

// For a panel removed from outside, say with its whole screen: the quick patrol still gets its
// `ui_close`. The revive offer is not brought back on this path. After a normal `close()` the flag
// is already set and nothing is emitted again.
void PanelCrystalsOffer::_exit_tree() {
    if (closed_ || previous_ != PREV_PANEL_TYPE::PARTROL) return;
    // Set before the signal, so a listener that leads back to `close()` finds the panel closed.
    closed_ = true;
    ui_close.emit();
}

}  // namespace game
