#include "game/singletons/tutorial_manager.h"

#include <string>

#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

void TutorialManager::_ready() {
    if (auto* other = service<OtherData>(*this)) tutorial_info = &other->get_TutorialInfo();
}

bool TutorialManager::is_complete_tutorial(int64_t type) const {
    const auto* progress = service<ProgressData>(*this);
    return progress && progress->has_tutorial(type);
}

void TutorialManager::clear_tutorial() {
    if (auto* progress = service<ProgressData>(*this)) progress->clear_tutorial();
}

void TutorialManager::show_panel_by_control(const engine::Node* node, int64_t type, double delay,
                                            bool ignore_tutorial) {
    if (!ignore_tutorial) {
        if (is_complete_tutorial(type)) return;
        for (const TutorialRequest& queued : queued_tutorials) {
            if (queued.type == type) return;
        }
    }
    queued_tutorials.push_back({node, type, delay});
    if (!node) return;
    if (auto* ui = service<UI>(*this))
        ui->open(HINT_PANEL, {}, UI::DEFAULT_SUB_DIR, UI::SCENE_SUFFIX, UI::UI_LAYER::MIDDLE);
}

int64_t TutorialManager::get_module_status(int64_t type) const {
    if (!tutorial_info) return 0;
    return tutorial_info->tutorial_map.get(std::to_string(type)).to_int();
}

void TutorialManager::save_statuses() const {
    if (auto* other = service<OtherData>(*this)) other->save();
}

void TutorialManager::set_module_unlock(int64_t type) {
    if (!tutorial_info || get_module_status(type) != 0) return;
    tutorial_info->tutorial_map.set(std::to_string(type), STATUS_UNLOCKED);
    save_statuses();
    module_unlock.emit(type);
}

void TutorialManager::complete_moduel_tutorial(int64_t type, bool immediately, bool check_next) {
    if (type == TALENT) {
        set_module_unlock(DAILY_SIGN);
        set_module_unlock(DAILY_TASK);
    } else if (type == EVOLUATION2) {
        set_module_unlock(EVOLUATION2_1);
    }
    if (tutorial_info && get_module_status(type) > 0) {
        tutorial_info->tutorial_map.set(std::to_string(type), STATUS_COMPLETED);
        save_statuses();
    }
    if (!immediately) return;
    current_external_type = 0;
    if (check_next) tutorial_complete.emit(0);
}

void TutorialManager::Skip_All_Moudle_Tutorial() {
    for (ExternalType type : ALL_MODULES) {
        set_module_unlock(type);
        complete_moduel_tutorial(type);
    }
}

void TutorialManager::clear_moduel_tutorial() {
    current_external_type = 0;
    tutorial_complete.emit(0);
}

bool TutorialManager::check_start_game_tutorial() {
    if (is_module_unlock(START_GAME)) return false;
    set_external_type(START_GAME);
    set_module_unlock(START_GAME);
    if (auto* app = service<App>(*this)) app->new_game(true);
    return true;
}

}  // namespace game
