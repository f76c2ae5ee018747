/*
 * Asks the player to confirm a payment and reports the answer through a signal. Both buttons go
 * through answer, while _exit_tree covers a panel that leaves the tree unanswered; the two share
 * answered_, so the asker hears one answer.
 */
#include "game/assets/ui_res/panel_store.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/singletons/service_access.h"
#include "game/singletons/store_products.h"
#include "game/singletons/text.h"
#include "game/singletons/ui.h"

namespace game {

PanelStore::PanelStore() : BoardPanel(NAME) {
    title_label()->set_text("STORE_TITLE");
    // The label gets a finished sentence from open, not a translation key.
    text_label()->set_auto_translate(false);
    buy_ = add_button("BuyButton", "STORE_BUY");
    buy_->pressed.connect(this, [this] { answer(true); });
    cancel_ = add_button("CancelButton", "STORE_CANCEL");
    cancel_->pressed.connect(this, [this] { answer(false); });
}

void PanelStore::open(const engine::Dictionary& msg) {
    std::string product = msg.get(KEY_PRODUCT).to_string();
    // An id without the prefix is shown whole.
    if (product.starts_with(STORE_PRODUCT_PREFIX)) product.erase(0, STORE_PRODUCT_PREFIX.size());
    const std::string price = msg.get(KEY_PRICE).to_string();
    const auto* text = service<Text>(*this);
    text_label()->set_text(text ? text->text("STORE_ASK", {product, price})
                                : product + " " + price);
}

void PanelStore::answer(bool pay) {
    if (answered_) return;
    // Set before the signal and the close, so neither a listener that calls back nor _exit_tree
    // can answer twice.
    answered_ = true;
    answered.emit(pay);
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

void PanelStore::_exit_tree() {
    if (!answered_) {
        answered_ = true;
        answered.emit(false);
    }
    BoardPanel::_exit_tree();
}

engine::BaseButton* PanelStore::close_control() const { return cancel_; }

}  // namespace game
