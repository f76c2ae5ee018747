/*
 * Shows the rewards of one difficulty package and lets the player claim them once. The opening
 * message picks the config row, the character and whether a claim is allowed, and open() rebuilds
 * the reward items from it and shows one of the two buttons. gain() then records the claim, grants
 * the rewards, saves and closes.
 */
#include "game/assets/ui_res/challenge/panel_difficulty.h"

#include <memory>
#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/reward_tip/reward_item.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"

namespace game {

PanelDifficulty::PanelDifficulty() : BoardPanel(NAME) {
    title_label()->set_text("DIFFICULTY_PACKAGE_TITLE");
    text_label()->set_text("DIFFICULTY_PACKAGE_DESC");
    rewards_ = column()->add_new<engine::HBoxContainer>("Rewards");
    rewards_->set_alignment(engine::BoxContainer::Alignment::CENTER);
    rewards_->add_theme_constant_override("separation", 20);
    column()->move_child(rewards_, 2);
    gain_ = add_button("GainButton", "MENU_CLAIM");
    gain_->pressed.connect(this, &PanelDifficulty::gain);
    close_ = add_button("CloseButton", "MENU_CLOSE");
    close_->pressed.connect(this, &PanelDifficulty::close_panel);
}

// Follows the flag by which open() picks the visible button, so it names the one on screen.
engine::BaseButton* PanelDifficulty::close_control() const { return can_gain_ ? gain_ : close_; }

void PanelDifficulty::open(const engine::Dictionary& msg) {
    const auto* app = service<App>(*this);
    // With no config the panel has no rewards, allows no claim and offers only the close button.
    config_ = app && app->config() ? app->config()->DTDifficulty.get(msg.get(KEY_CONFIG).to_int())
                                   : nullptr;
    character_id_ = msg.get(KEY_CHARACTER, 0).to_int();
    // The message's permission counts only if the config row was found, so gain() has rewards to
    // pay.
    can_gain_ = config_ && msg.get(KEY_CAN_GAIN, false).to_bool();
    // Clears the items of an earlier opening, which would otherwise stand beside the new ones.
    for (engine::Node* old : rewards_->get_children()) old->queue_free();
    const auto* pictures = service<ResourceManager>(*this);
    const auto* characters = service<Characters>(*this);
    if (config_) {
        for (const ItemItemExchange& reward : config_->exchange) {
            auto* item = rewards_->add_child(std::make_unique<RewardItem>(true));
            item->show_item(
                pictures ? pictures->get_rewardIconTexture_by_reward_id(reward.id) : nullptr,
                std::to_string(reward.num), false,
                characters ? characters->get_character_role_quality(reward.id) : 0);
        }
    }
    gain_->set_visible(can_gain_);
    close_->set_visible(!can_gain_);
}

void PanelDifficulty::gain() {
    if (!can_gain_ || !config_) return;
    can_gain_ = false;  // one claim, however often the button is pressed
    // The package is marked as taken for this character and difficulty before its rewards are
    // granted; the save follows both, so it runs on the finished state.
    if (auto* challenges = service<ChallengeManager>(*this))
        challenges->gain_difficulty_package(character_id_, config_->difficulty);
    if (auto* rewards = service<RewardManger>(*this)) rewards->gain_exchanges(config_->exchange);
    if (auto* other = service<OtherData>(*this)) other->save();
    close_panel();
}

}  // namespace game
