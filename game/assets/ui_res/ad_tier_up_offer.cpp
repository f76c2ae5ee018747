#include "game/assets/ui_res/ad_tier_up_offer.h"

#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

AdTierUpOffer::AdTierUpOffer(std::string name, std::string_view ad_place)
    : engine::Control(std::move(name)), ad_place_(ad_place) {}

void AdTierUpOffer::start_offer(engine::Control* board) {
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &AdTierUpOffer::on_ad_event);
    start(pop_in(this, board));
}

void AdTierUpOffer::show_ad() {
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(ad_place_);
}

void AdTierUpOffer::on_ad_event(const std::string& place, bool given) {
    if (place != ad_place_ || !given) return;
    answer(true);
}

void AdTierUpOffer::answer(bool is_upgraded) {
    if (answered_) return;
    answered_ = true;
    // Emitted after the close: the freeing is queued, so the offer is still whole here.
    if (auto* ui = service<UI>(*this)) ui->close2(*this);
    emit_answer(is_upgraded);
}

void AdTierUpOffer::_exit_tree() {
    if (answered_) return;
    answered_ = true;
    emit_answer(false);
}

}  // namespace game
