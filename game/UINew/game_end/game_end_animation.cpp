/*
 * Builds one end-of-run layout and plays its entry animation. The constructor creates every block
 * for both kinds of run and hides the parts a gold challenge doesn't use, so callers can fill all
 * labels without asking which layout they have. `show_animation` first hides the blocks and then
 * queues their entries on a single tween through `pop`, in the order in which they appear. `_t`
 * adds up the queued durations alongside; it does not drive the tween.
 */
#include "game/UINew/game_end/game_end_animation.h"

#include <utility>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/UINew/game_end/game_end_reward.h"
#include "game/singletons/panel_look.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

constexpr double WIDTH = 960;
constexpr double BUTTONS_HEIGHT = 130;

engine::Label* info_row(engine::Node* parent, const char* name) {
    auto* label = parent->add_new<engine::Label>(name);
    label->add_theme_font_size_override("font_size", text_size::ACTION);
    label->add_theme_color_override("font_color", panel_look::TEXT);
    label->set_align(engine::HAlign::CENTER);
    return label;
}

// A minimum width of 0 with expand and fill lets the buttons share the row's width; when one is
// hidden the other can take the whole row.
MyMenuButton* add_claim_button(engine::Node* parent, const char* name, const char* text_key) {
    auto* button = parent->add_child(std::make_unique<MyMenuButton>(name, text_key));
    button->set_custom_minimum_size({0, BUTTONS_HEIGHT});
    button->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    button->add_theme_font_size_override("font_size", text_size::SUBTITLE);
    return button;
}

}  // namespace

GameEndAnimation::GameEndAnimation(std::string name, bool normal_run)
    : engine::Control(std::move(name)), normal_run_(normal_run) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::CENTER);
    set_custom_minimum_size({WIDTH, 0});
    auto* column = add_new<engine::VBoxContainer>("Column");
    column->set_custom_minimum_size({WIDTH, 0});
    // Half the width to the left, so the column spans -480 to 480 around this control's origin.
    column->set_position({-WIDTH / 2, -620});
    column->add_theme_constant_override("separation", 36);
    title_ = column->add_new<engine::Label>("RunInfoTitle");
    title_->add_theme_font_size_override("font_size", text_size::HEADLINE);
    title_->add_theme_color_override("font_color", panel_look::ACCENT);
    title_->set_align(engine::HAlign::CENTER);
    auto* info = column->add_new<engine::PanelContainer>("RunInfo");
    info->add_theme_stylebox_override("panel", panel_look::board(panel_look::BOARD, 28));
    run_info_ = info;
    auto* rows = info->add_new<engine::VBoxContainer>("Rows");
    rows->add_theme_constant_override("separation", 16);
    zone_ = info_row(rows, "DangerLabel");
    wave_ = info_row(rows, "WaveLabel");
    kill_ = info_row(rows, "KillLabel");
    reward_ = column->add_child(std::make_unique<GameEndReward>());
    // The block slides in its own holder: the column would put it back in place.
    auto* holder = column->add_new<engine::Control>("ButtonsBlock");
    holder->set_custom_minimum_size({WIDTH, BUTTONS_HEIGHT});
    auto* buttons = holder->add_new<engine::HBoxContainer>("Buttons");
    buttons->set_size({WIDTH, BUTTONS_HEIGHT});
    buttons->add_theme_constant_override("separation", 30);
    buttons_ = buttons;
    claim_ = add_claim_button(buttons, "ClaimBtn", "MENU_CLAIM");
    x3_ = add_claim_button(buttons, "X3Btn", "MENU_CLAIM_X3");
    if (!normal_run_) {
        title_->hide();
        run_info_->hide();
    }
}

// Queues one block's entry behind those already on the tween, so the order of the calls is the
// order on screen. It needs `tween_` to exist, and the block hidden with its pivot set.
void GameEndAnimation::pop(engine::Control* node, double duration, double from_scale) {
    // The block is shown only when its turn comes; shown earlier, it would stand there at full
    // size until its scaling began.
    tween_->tween_callback([node] { node->show(); }, node);
    tween_
        ->tween_property<engine::Vector2>(
            node, [node] { return node->get_scale(); },
            [node](const engine::Vector2& s) { node->set_scale(s); }, engine::Vector2{1, 1},
            duration)
        .from({from_scale, from_scale})
        .set_trans(engine::TransitionType::BACK)
        .set_ease(engine::EaseType::OUT);
    _t += duration;
}

void GameEndAnimation::show_animation(int64_t exper, int64_t talent, Shown shown) {
    // Holds the title and run information for the gold challenge too. They are not popped there,
    // so they stay hidden.
    std::vector<engine::Control*> hidden = {
        title_, zone_, wave_, kill_, run_info_, reward_->title(), reward_->panel()};
    for (int i = 0; i < GameEndReward::ITEM_COUNT; ++i)
        hidden.push_back(reward_->item(static_cast<GameEndReward::Item>(i)));
    for (engine::Control* node : hidden) {
        // With the pivot in the middle the block grows from its centre rather than from its top
        // left corner.
        node->set_pivot_offset(node->get_size() / 2);
        node->hide();
    }
    // Read before the block is moved down, because this is where the slide has to end.
    const engine::Vector2 place = buttons_->get_position();
    buttons_->set_modulate({1, 1, 1, 0});
    buttons_->set_position(place + engine::Vector2{0, BUTTONS_DROP});

    // An earlier animation must stop first, or two tweens would set the same properties.
    if (tween_) tween_->kill();
    tween_ = create_tween();
    _t = 0;
    if (normal_run_) {
        pop(title_, TITLE_TIME, SMALL_SCALE);
        pop(run_info_, BLOCK_TIME, SMALL_SCALE);
        pop(zone_, ROW_TIME, SMALL_SCALE);
        pop(wave_, ROW_TIME, SMALL_SCALE);
        pop(kill_, ROW_TIME, SMALL_SCALE);
    }
    pop(reward_->title(), BLOCK_TIME, SMALL_SCALE);
    pop(reward_->panel(), BLOCK_TIME, SMALL_SCALE);
    // In the order of `GameEndReward::Item`, since the loop below uses the index as the item.
    const bool items[GameEndReward::ITEM_COUNT] = {shown.gold, shown.diamond, exper > 0,
                                                   talent > 0};
    for (int i = 0; i < GameEndReward::ITEM_COUNT; ++i) {
        const auto item = static_cast<GameEndReward::Item>(i);
        if (items[i]) {
            // `ITEM_SCALE` is above 1, so items shrink into place from double size while the other
            // blocks grow.
            pop(reward_->item(item), ITEM_TIME, ITEM_SCALE);
        } else {
            // Hides the item's container as well, not just the item, which is hidden already.
            reward_->container(item)->hide();
        }
    }
    engine::Control* buttons = buttons_;
    tween_->set_parallel(false);
    tween_
        ->tween_property<double>(
            buttons, [buttons] { return buttons->get_modulate().a; },
            [buttons](const double& a) {
                buttons->set_modulate({1, 1, 1, a});
            },
            1.0, BLOCK_TIME)
        .set_trans(engine::TransitionType::LINEAR)
        .set_ease(engine::EaseType::IN_OUT);
    // Slides the buttons during the fade above rather than after it.
    tween_->parallel()
        .tween_property<engine::Vector2>(
            buttons, [buttons] { return buttons->get_position(); },
            [buttons](const engine::Vector2& p) { buttons->set_position(p); }, place, BLOCK_TIME)
        .set_trans(engine::TransitionType::LINEAR)
        .set_ease(engine::EaseType::IN_OUT);
    // Added once, as the fade and the slide share the same time. A normal run with two items ends
    // at 0.996 for the title and run information, 0.332 for the reward title and panel, 0.554 for
    // the items and 0.166 here: 2.048 seconds.
    _t += BLOCK_TIME;
}

}  // namespace game
