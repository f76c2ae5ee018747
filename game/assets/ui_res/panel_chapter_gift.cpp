/*
 * Shows one zone pack of the store table and sells it through the store service. The constructor
 * builds the board and wires its buttons; `_ready()` subscribes to the purchase and pack signals,
 * then calls `open({})` so that the board is filled without waiting for a message. `open()`
 * settles the page and keeps its product id in `product_id_`, from which the sold-out check, the
 * buy button and the purchase match all work. The close widget and both signals end in `close()`,
 * which acts once.
 */
#include "game/assets/ui_res/panel_chapter_gift.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_button.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/app.h"
#include "game/singletons/currencies.h"
#include "game/singletons/danger_pack_manager.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

PanelChapterGift::PanelChapterGift() : engine::Control(NAME), offer_(add_offer_board(*this)) {
    offer_.buy->pressed.connect(this, &PanelChapterGift::on_buy_pressed);
    offer_.close->close_event.connect(this, [this](const std::string&) { close(); });
}

void PanelChapterGift::_ready() {
    if (auto* store = service<PuchaseManager>(*this))
        store->purchase_event.connect(this, &PanelChapterGift::on_purchase);
    if (auto* packs = service<DangerPackManager>(*this))
        packs->danger_pack_purchase.connect(this, &PanelChapterGift::on_zone_pack_granted);
    if (auto* tweens = service<TweenManager>(*this)) tweens->do_panel_show(offer_.board);
    open({});
}

engine::Button* PanelChapterGift::buy_button() const { return offer_.buy; }

engine::BaseButton* PanelChapterGift::close_control() const { return offer_.close->button(); }

// Finds a pack by counting: `page` is 1-based and counts only rows of `ZONE_PACK_TYPE`, in table
// order. With row types 4, 1, 4, page 2 gives the third row. A page past the last pack gives null,
// as does a missing table.
const GameDRIap* PanelChapterGift::zone_pack_row(int64_t page) const {
    const auto* app = service<App>(*this);
    if (!app || !app->config()) return nullptr;
    int64_t n = 0;
    for (const GameDRIap& row : app->config()->DTIap.get_data_list()) {
        // The type test comes first, so `n` moves on only for zone packs.
        if (row.iap_type == ZONE_PACK_TYPE && ++n == page) return &row;
    }
    return nullptr;
}

// Also false when no pack is shown or the pack service is missing, so `false` alone does not mean
// there is something to buy.
bool PanelChapterGift::is_bought() const {
    const auto* packs = service<DangerPackManager>(*this);
    return packs && !product_id_.empty() && packs->isGained_danger_pack_by_key(product_id_);
}

void PanelChapterGift::open(const engine::Dictionary& msg) {
    // A page below 1 is raised to 1; without `pageNo` the current page stays.
    if (msg.has("pageNo")) page_ = std::max<int64_t>(1, msg.get("pageNo").to_int());
    // The first zone's pack comes first: it is offered whatever zone was lost until bought.
    const auto* packs = service<DangerPackManager>(*this);
    // This runs after the message is read, so `pageNo` 3 still ends as page 1 while the first pack
    // is not gained.
    if (packs && !packs->isGained_danger_pack(1)) page_ = 1;
    const GameDRIap* row = zone_pack_row(page_);
    // Emptied when the page has no pack, so that a purchase can't start with the id of a page
    // shown earlier.
    product_id_ = row ? row->id : std::string();
    engine::Engine& eng = engine_of(*this);
    const auto* text = service<Text>(*this);
    // Page 1 has a title of its own and the others carry their number. Without the text service
    // every page falls back to the title of page 1.
    offer_.title->set_text(page_ == 1 || !text
                               ? eng.translation().tr("ZONE_GIFT_PACK_TITLE_01")
                               : text->text("ZONE_GIFT_PACK_TITLE", {std::to_string(page_)}));
    if (!row) {
        eng.log().print("zone gift: no zone pack for page " + std::to_string(page_));
        offer_.buy->hide();
        show_offer_rewards(offer_.rewards, {});
        return;
    }
    RewardEntries rewards;
    // Amounts of zero are left out: a pack of 500 gold and 0 diamonds lists gold alone.
    if (row->gold > 0) rewards.push_back({Currencies::REWARD_ID_GOLD, row->gold});
    if (row->diamond > 0) rewards.push_back({Currencies::REWARD_ID_DIAMOND, row->diamond});
    if (row->pieces > 0) rewards.push_back({RewardManger::REWARD_ID_LOTTERY_KEY, row->pieces});
    show_offer_rewards(offer_.rewards, rewards);
    const bool bought = is_bought();
    // Undoes the `hide()` of an earlier `open()` that found no pack; text and disabled state are
    // likewise set for both cases.
    offer_.buy->show();
    offer_.buy->set_text(bought ? SOLD_OUT : row->price);
    offer_.buy->set_disabled(bought);
}

void PanelChapterGift::on_buy_pressed() {
    // Asked again on the press, because the pack may have been granted since `open()` set the
    // button.
    if (product_id_.empty() || is_bought()) return;
    if (auto* store = service<PuchaseManager>(*this)) store->purchase(product_id_);
}

void PanelChapterGift::on_purchase(const std::string& iap_id) {
    if (iap_id == product_id_) close();
}

void PanelChapterGift::on_zone_pack_granted(const std::string& iap_id) {
    // Wider than `on_purchase()`: a prefix match, so the grant of another zone's pack closes the
    // panel too.
    if (iap_id.starts_with(DangerPackManager::ZONE_PACK_PREFIX)) close();
}

void PanelChapterGift::close() {
    // A zone pack's grant and its broadcast both close it: once is enough.
    if (closed_) return;
    closed_ = true;
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
