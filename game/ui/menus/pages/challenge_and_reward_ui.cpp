/*
 * Shows one challenge at a time on a card that is built once and refilled by each set_challenge()
 * call. Text turns the challenge's keys and arguments into the title and goal, and ProgressData
 * decides whether the reward part is visible. The reward is drawn by an ordinary item card nested
 * below.
 */
#include "game/ui/menus/pages/challenge_and_reward_ui.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/challenges/challenge_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/ui/menus/ingame/item_description.h"
#include "game/ui/menus/ingame/item_panel_ui.h"

namespace game {

namespace {

// Automatic translation is off because these labels receive finished sentences, with their
// arguments already filled in, rather than keys.
engine::Label* card_label(engine::Node* parent, const char* name, int size, engine::Color colour) {
    auto* label = parent->add_new<engine::Label>(name);
    label->set_auto_translate(false);
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", colour);
    label->set_autowrap(true);
    return label;
}

}  // namespace

ChallengeAndRewardUI::ChallengeAndRewardUI() : engine::VBoxContainer("ChallengeAndRewardUI") {
    add_theme_constant_override("separation", 16);
    auto* row = add_new<engine::HBoxContainer>("Challenge");
    row->add_theme_constant_override("separation", 20);
    icon_ = row->add_new<engine::TextureRect>("Icon");
    icon_->set_custom_minimum_size({128, 128});
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    auto* words = row->add_new<engine::VBoxContainer>("Words");
    // The words take the width that the fixed 128 wide picture leaves, which gives the wrapped
    // labels room.
    words->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    title_ = card_label(words, "Title", text_size::TITLE, panel_look::ACCENT);
    description_ = card_label(words, "Description", text_size::DESCRIPTION, panel_look::TEXT);
    // This one holds a plain key without arguments, so unlike the labels above it leaves automatic
    // translation alone.
    reward_label_ = add_new<engine::Label>("RewardLabel", "PROGRESS_REWARD");
    reward_label_->add_theme_font_size_override("font_size", text_size::BODY);
    reward_label_->add_theme_color_override("font_color", panel_look::TEXT);
    // Ownership of the description passes to the item card, and the card's to this container;
    // item_card_ is only a plain pointer.
    item_card_ = add_child(std::make_unique<ItemPanelUI>(std::make_unique<ItemDescription>()));
    item_card_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    reward_label_->hide();
    item_card_->hide();
    // Zero alpha makes the whole card invisible without hiding it, so its visible flag stays set.
    set_modulate({1, 1, 1, 0});
}

void ChallengeAndRewardUI::set_challenge(const std::shared_ptr<ChallengeData>& challenge) {
    // Null leaves the card as it was, whether still see-through or showing the previous challenge.
    if (!challenge) return;
    set_modulate({1, 1, 1, 1});
    const auto* text = service<Text>(*this);
    // An empty path clears the picture, so the previous challenge's icon does not stay.
    icon_->set_texture(challenge->icon.empty() ? nullptr
                                               : engine_of(*this).textures().load(challenge->icon));
    // Without Text the raw key is shown, here and for the goal.
    title_->set_text(text ? text->text(challenge->name, challenge->get_title_args())
                          : challenge->name);
    description_->set_text(text
                               ? text->text(challenge->description, challenge->get_desc_args(*text))
                               : challenge->description);
    const auto* progress = service<ProgressData>(*this);
    // Completion is looked up by id on each call, so a challenge finished since the last call
    // shows its reward. Missing progress data counts as not completed.
    const bool completed =
        progress &&
        std::find(progress->challenges_completed.begin(), progress->challenges_completed.end(),
                  challenge->my_id) != progress->challenges_completed.end();
    reward_label_->set_visible(completed);
    item_card_->set_visible(completed && challenge->reward);
    // Filled only when there is a reward to draw; otherwise the hidden card keeps its earlier
    // data.
    if (completed && challenge->reward) item_card_->set_data(challenge->reward);
}

}  // namespace game
