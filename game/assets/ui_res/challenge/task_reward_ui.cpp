/*
 * Shows one chest of the points bar and pays it when pressed. ShowItem and FlashItem store whether
 * the points suffice, then redraw asks ChallengeManager which chests are claimed and derives
 * picture, glow and shake from both. on_pressed relies on the flags of the last redraw, so a
 * change of points or claims has to be followed by one. A claim redraws this chest alone; the next
 * in order learns of it at its own next redraw.
 */
#include "game/assets/ui_res/challenge/task_reward_ui.h"

#include <string>

#include "engine/core/tween.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/ui/menus/global/my_texture_button.h"

namespace game {

TaskRewardUi::TaskRewardUi() : engine::VBoxContainer("TaskRewardUi") {
    add_theme_constant_override("separation", 4);
    auto* holder = add_new<engine::Control>("Holder");
    holder->set_custom_minimum_size({SIZE, SIZE});
    auto* glow = holder->add_new<engine::Panel>("Glow");
    glow->add_theme_stylebox_override("panel", panel_look::board(panel_look::ACCENT, 0));
    glow->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // The glow fills the same square as the chest, so it must let the mouse through.
    glow->set_mouse_filter(engine::MouseFilter::IGNORE);
    glow_ = glow;
    chest_ = holder->add_new<MyTextureButton>("Chest");
    chest_->set_expand(true);
    chest_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // The pivot is the middle of the square, (60, 60), so the shake tilts the chest about its
    // centre and not about a corner.
    chest_->set_pivot_offset({SIZE / 2, SIZE / 2});
    label_ = add_board_label(this, "Point", text_size::CAPTION);
}

void TaskRewardUi::_ready() {
    engine::Engine& eng = engine_of(*this);
    open_ = eng.textures().load(OPEN_PICTURE);
    close_ = eng.textures().load(CLOSED_PICTURE);
    chest_->pressed.connect(this, &TaskRewardUi::on_pressed);
    // Catches up with a ShowItem made before the pictures were loaded; without a config it does
    // nothing.
    redraw();
}

void TaskRewardUi::ShowItem(bool can_gain, const GameDRTaskDailyReward* last_config,
                            const GameDRTaskDailyReward& config) {
    _config = &config;
    _last_config = last_config;
    _can_gain = can_gain;
    redraw();
}

void TaskRewardUi::FlashItem(int64_t points) {
    if (!_config) return;
    // The threshold itself counts: a chest at 40 points is out of reach at 39 and reachable at 40.
    _can_gain = _config->point <= points;
    redraw();
}

void TaskRewardUi::redraw() {
    if (!_config) return;
    const auto* challenges = service<ChallengeManager>(*this);
    _is_gained = challenges && challenges->isGained_task_daily_reward(_config->id);
    // The first chest has no predecessor and is next in order at once; a later one waits until the
    // chest before it is claimed. Without a ChallengeManager, then, the first chest alone can be
    // next.
    _current_gain =
        !_is_gained &&
        (!_last_config || (challenges && challenges->isGained_task_daily_reward(_last_config->id)));
    label_->set_text(std::to_string(_config->point));
    glow_->set_visible(glowing());
    const std::shared_ptr<engine::Texture>& picture = _is_gained ? open_ : close_;
    // The same picture goes to all five button states, so hovering or pressing does not change the
    // chest.
    chest_->set_normal_texture(picture);
    chest_->set_pressed_texture(picture);
    chest_->set_hover_texture(picture);
    chest_->set_disabled_texture(picture);
    chest_->set_focused_texture(picture);
    shake(_can_gain && _current_gain && !_is_gained);
}

bool TaskRewardUi::glowing() const { return _can_gain && !_is_gained; }

bool TaskRewardUi::shaking() const { return shake_ && shake_->is_valid(); }

void TaskRewardUi::shake(bool on) {
    // Redraws come often; leaving a running shake alone keeps it from restarting or stacking a
    // second tween.
    if (on == shaking()) return;
    if (!on) {
        shake_->kill();
        shake_.reset();
        // The tween may be killed in mid-tilt, so the chest is set upright again.
        chest_->set_rotation(0);
        return;
    }
    // Outside the tree no tween is made; a later redraw inside it, such as the one in _ready,
    // starts the shake.
    if (!is_inside_tree()) return;
    shake_ = chest_->create_tween();
    shake_->set_loops(0);
    MyTextureButton* chest = chest_;
    const auto get = [chest] { return chest->get_rotation(); };
    const auto set = [chest](const double& radians) { chest->set_rotation(radians); };
    const double tilt = SHAKE_DEGREES * 3.14159265358979 / 180;
    // Three swings of four 0.04 s steps take 0.48 s, and the pause brings a round to about 1.8 s.
    // Each swing ends at 0, so the chest rests upright during the pause.
    for (int i = 0; i < 3; ++i) {
        shake_->tween_property<double>(chest_, get, set, tilt, SHAKE_STEP);
        shake_->tween_property<double>(chest_, get, set, 0.0, SHAKE_STEP);
        shake_->tween_property<double>(chest_, get, set, -tilt, SHAKE_STEP);
        shake_->tween_property<double>(chest_, get, set, 0.0, SHAKE_STEP);
    }
    shake_->tween_interval(SHAKE_PAUSE);
}

void TaskRewardUi::on_pressed() {
    if (!_config) return;
    if (!_can_gain) {
        // Out of reach: a look at what it holds.
        if (auto* rewards = service<RewardManger>(*this)) {
            rewards->ShowPreviewReward(get_global_position() + engine::Vector2{20, 0},
                                       _config->exchange);
        }
        return;
    }
    auto* challenges = service<ChallengeManager>(*this);
    if (!_current_gain || _is_gained || !challenges) return;
    // Recorded before it is paid, and the redraw below reads that record: it opens the picture,
    // stops the shake and sets the flag that turns away a second press.
    challenges->gained_task_daily_reward(_config->id);
    if (auto* rewards = service<RewardManger>(*this)) {
        if (_config->double_reward) {
            rewards->ShowAdExchangesTip(AdManager::TASK_CHEST_DOUBLE, _config->exchange);
        } else {
            rewards->ShowExchangesTip(_config->exchange);
        }
    }
    redraw();
    on_reward_click.emit(_config);
}

}  // namespace game
