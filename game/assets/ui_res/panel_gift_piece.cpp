/*
 * Pays a random number of robot pieces for a watched advert, in the layout that `BoardPanel`
 * supplies. The gain button only asks for the advert; the payment is made in `on_ad_event()` when
 * the advert service reports a reward. Two flags guard it: `paid_` for this panel and the saved
 * `gain_gift_piece` for the day. `open()` merely decides whether the gain button shows.
 */
#include "game/assets/ui_res/panel_gift_piece.h"

#include <memory>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/purchase_grants.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"

namespace game {

namespace {
constexpr double ICON_SIZE = 180;
}  // namespace

PanelGiftPiece::PanelGiftPiece() : BoardPanel(NAME) {
    title_label()->set_text("GIFT_PIECE_TITLE");
    text_label()->set_text("GIFT_PIECE_DESC");
    close_widget_ = column()->add_new<PanelClose>();
    // The places count the rows moved before: close widget at 0, icon at 2, amount at 3. Keep the
    // moves in this order; placing the icon after the amount would push the amount down to 4.
    column()->move_child(close_widget_, 0);
    icon_ = column()->add_new<engine::TextureRect>("Icon");
    icon_->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    column()->move_child(icon_, 2);
    amount_label_ = add_board_label(column(), "Amount", text_size::SUBTITLE, panel_look::ACCENT);
    // The text is composed with its numbers in `_ready()`, so it is no key to translate.
    amount_label_->set_auto_translate(false);
    column()->move_child(amount_label_, 3);
    gain_ = add_button("GainButton", "OFFER_WATCH_AD");
    gain_->pressed.connect(this, [this] {
        if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::DAILY_FRAGMENTS);
    });
    close_button_ = add_button("CloseButton", "MENU_CLOSE");
    close_button_->pressed.connect(this, &PanelGiftPiece::close_panel);
}

void PanelGiftPiece::_ready() {
    BoardPanel::_ready();
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &PanelGiftPiece::on_ad_event);
    const auto* pictures = service<ResourceManager>(*this);
    if (pictures) {
        icon_->set_texture(
            pictures->get_rewardIconTexture_by_reward_id(Characters::REWARD_ID_PIECE_RAN));
    }
    const auto* text = service<Text>(*this);
    // With the limits 2 and 5, the fallback without a text service reads "x2 ~ x5".
    const std::vector<std::string> range = {std::to_string(min_amount), std::to_string(max_amount)};
    amount_label_->set_text(text ? text->text("GIFT_PIECE_RANGE", range)
                                 : "x" + range[0] + " ~ x" + range[1]);
}

void PanelGiftPiece::open(const engine::Dictionary& msg) {
    const bool gained = msg.get(KEY_GAINED).to_bool();
    // Only the gain button goes; the close button stays, so there is a way out in both cases.
    gain_->set_visible(!gained);
}

engine::BaseButton* PanelGiftPiece::close_control() const { return close_button_; }

void PanelGiftPiece::on_ad_event(const std::string& place, bool given) {
    // The signal covers every advert place, so other places are dropped here, as are adverts that
    // ended without a reward and repeats after this panel has paid.
    if (place != AdManager::DAILY_FRAGMENTS || !given || paid_) return;
    auto* other = service<OtherData>(*this);
    auto* rewards = service<RewardManger>(*this);
    // Once a morning, whatever panel or message asked for the advert.
    if (!other || !rewards || other->get_StatisticsInfo().gain_gift_piece) return;
    // Set before the payment, so that an event arriving during the steps below is turned away by
    // the check above.
    paid_ = true;
    const int64_t amount = engine_of(*this).rng().randi_range(min_amount, max_amount);
    // The day's gift is marked and saved before the tip opens, so another panel that hears the
    // same advert finds it taken and pays nothing.
    other->get_StatisticsInfo().gain_gift_piece = true;
    other->save();
    rewards->ShowRewardTip(Characters::REWARD_ID_PIECE_RAN, amount);
    close_panel();
    // Sent last, when the day's flag is already set, so a listener that reads the flag sees the
    // gift as taken.
    if (auto* grants = service<PurchaseGrants>(*this))
        grants->home_ui_reward_gain.emit("daily_piece");
}

}  // namespace game
