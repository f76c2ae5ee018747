#include "game/ui/hud/challenge_completed_ui.h"

#include "engine/core/waits.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_look.h"
#include "game/scripts/gen/config_records.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/service_access.h"

namespace game {

ChallengeCompletedUI::ChallengeCompletedUI() : engine::PanelContainer("ChallengeCompletedUI") {
    add_theme_stylebox_override("panel", panel_look::board(panel_look::BOARD, 20));
    set_mouse_filter(engine::MouseFilter::IGNORE);
    label_ = add_new<engine::Label>("Text");
    label_->add_theme_font_size_override("font_size", 36);
    label_->add_theme_color_override("font_color", panel_look::ACCENT);
    hide();
}

void ChallengeCompletedUI::_ready() {
    if (auto* challenges = service<ChallengeManager>(*this))
        challenges->achievement_event.connect(this, &ChallengeCompletedUI::on_achievement);
}

void ChallengeCompletedUI::on_achievement(const ItemConditionItem* condition) {
    if (condition) add_to_queue(condition->name.to_string());
}

void ChallengeCompletedUI::add_to_queue(std::string name_key) {
    queue_.push_back(std::move(name_key));
    if (showing_) return;
    showing_ = true;
    start(show_queue());
}

engine::Task<> ChallengeCompletedUI::show_queue() {
    while (!queue_.empty()) {
        label_->set_text(queue_.front());
        queue_.pop_front();
        show();
        started.emit();
        co_await engine::wait_seconds(this, SHOW_TIME);
    }
    hide();
    showing_ = false;
    finished.emit();
}

}  // namespace game
