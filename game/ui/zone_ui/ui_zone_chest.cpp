/*
 * Builds the crate panel: a carousel of the crates in the reward table above the details of one
 * crate, the first that check_has_zone_reward reports. That list drives both refreshes:
 * mark_claimed_cards fades the cards missing from it, and show_first_pending fills the texts and
 * rewards and stores zone, index and status for the claim button. on_claim_pressed collects by the
 * stored values, runs both refreshes and moves the carousel on. Swiping alone does not change
 * which crate can be claimed.
 */
#include "game/ui/zone_ui/ui_zone_chest.h"

#include <memory>
#include <string>

#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/reward_tip/reward_item.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/characters.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/service_access.h"
#include "game/singletons/seven_day_manager.h"
#include "game/singletons/text.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_progress.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/zone_ui/chest_item.h"
#include "game/ui/zone_ui/item_scroll.h"

namespace game {

namespace {

constexpr double BOARD_WIDTH = 1000;
constexpr double CAROUSEL_WIDTH = BOARD_WIDTH - 72;
constexpr double CAROUSEL_HEIGHT = ChestItem::HEIGHT + 20;
// The crate pictures, by place in a zone's row; later places take the last one.
constexpr const char* CHEST_PICTURES[] = {
    "res://ui/panels/zone_crate_1.svg", "res://ui/panels/zone_crate_2.svg",
    "res://ui/panels/zone_crate_3.svg", "res://ui/panels/zone_crate_4.svg"};
constexpr size_t CHEST_PICTURE_COUNT = sizeof(CHEST_PICTURES) / sizeof(CHEST_PICTURES[0]);

}  // namespace

UiZoneChest::UiZoneChest() : engine::Control(NAME) {
    const PanelBoard parts =
        add_centred_board(*this, {.name = "Content", .width = BOARD_WIDTH, .separation = 24});
    board_ = parts.board;
    auto* column = parts.column;
    auto* header = column->add_new<engine::HBoxContainer>("Header");
    auto* title = add_board_label(header, "Title", 56, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text("CHAPTER_CHEST_TITLE");
    title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = header->add_new<PanelClose>();
    carousel_ = column->add_child(std::make_unique<ItemScroll>());
    carousel_->set_custom_minimum_size({CAROUSEL_WIDTH, CAROUSEL_HEIGHT});
    // The minimum size is for the column's layout; the size itself is set too because the cards
    // added in _ready are centred by it: (928 - 400) / 2 puts the first at 264.
    carousel_->set_size({CAROUSEL_WIDTH, CAROUSEL_HEIGHT});
    top_text_ = add_board_label(column, "TopText", 38);
    top_text_->set_autowrap(true);
    rewards_ = column->add_new<engine::HBoxContainer>("Rewards");
    rewards_->set_alignment(engine::BoxContainer::Alignment::CENTER);
    rewards_->add_theme_constant_override("separation", 20);
    rewards_->set_mouse_filter(engine::MouseFilter::IGNORE);
    claim_ = column->add_new<MyMenuButton>("ClaimButton", "MENU_CLAIM");
    claim_->add_theme_font_size_override("font_size", 46);
    claim_->add_theme_stylebox_override("normal", panel_look::board(panel_look::ACCENT, 12));
    claim_->add_theme_color_override("font_color", panel_look::OUTLINE);
    claim_->set_custom_minimum_size({400, 120});
    claim_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    bottom_text_ = add_board_label(column, "BottomText", 40, panel_look::ACCENT);
}

void UiZoneChest::_ready() {
    auto* app = service<App>(*this);
    auto* zones = service<ZoneProgress>(*this);
    engine::Engine& eng = engine_of(*this);
    if (app && app->config()) {
        for (const GameDRGameZoneReward& row : app->config()->DTGameZoneReward.get_data_list()) {
            // One card per reward, row after row, so a card's index in the carousel is its running
            // number over the whole table, from 0. show_first_pending relies on this order when it
            // selects by total_index.
            for (size_t j = 0; j < row.rewards.size(); ++j) {
                auto* card = static_cast<ChestItem*>(
                    carousel_->add_child_item(std::make_unique<ChestItem>()));
                // Places 0 to 3 have their own picture; place 6 is cut to 3 and shares the fourth.
                card->set_chest(
                    row, j,
                    eng.textures().load(CHEST_PICTURES[std::min(j, CHEST_PICTURE_COUNT - 1)]),
                    zones->is_zone_reward_gained(row.id, static_cast<int64_t>(j)));
                cards_.push_back(card);
            }
        }
    }
    mark_claimed_cards();
    show_first_pending(true);
    claim_->pressed.connect(this, &UiZoneChest::on_claim_pressed);
    // Lifts the block that on_claim_pressed sets. A press that stops the slide does not leave it
    // set for good, since the release snaps the row and ends in scroll_end as well.
    carousel_->scroll_end.connect(this, [this] { moving_ = false; });
    // Passes false so the refresh does not pull the row back to the pending crate in the middle of
    // a swipe.
    carousel_->selected_changed.connect(this, [this](int64_t) { show_first_pending(false); });
    start(pop_in());
}

engine::Task<> UiZoneChest::pop_in() {
    co_await engine::wait_idle_frame(this);
    if (auto* tweens = service<TweenManager>(*this)) tweens->do_panel_show(board_);
}

engine::BaseButton* UiZoneChest::close_control() const { return close_->button(); }

// Works by absence: a card whose crate is not in the pending list counts as claimed, so the list
// has to hold crates still to be earned as well as those ready to claim. Cards are only faded
// here, never restored.
void UiZoneChest::mark_claimed_cards() {
    auto* app = service<App>(*this);
    auto* zones = service<ZoneProgress>(*this);
    auto* characters = service<Characters>(*this);
    if (!app || !zones || !characters) return;
    const auto pending = zones->check_has_zone_reward(characters->get_current_character_id());
    for (ChestItem* card : cards_) {
        const GameDRGameZoneReward* row = card->row();
        if (!row) continue;
        const std::string zone = std::to_string(row->id);
        // position counts from 0 within the row, while the status list names crates by their index
        // field, so that field is what gets compared.
        const int64_t index = row->rewards[card->position()].index;
        bool waiting = false;
        for (const ZoneProgress::ZoneChestStatus& chest : pending)
            waiting = waiting || (chest.zone_id == zone && chest.index == index);
        if (!waiting) card->set_chest(*row, card->position(), card->picture()->get_texture(), true);
    }
}

void UiZoneChest::show_first_pending(bool reselect) {
    auto* app = service<App>(*this);
    auto* zones = service<ZoneProgress>(*this);
    auto* characters = service<Characters>(*this);
    const auto* text = service<Text>(*this);
    if (!app || !zones || !characters || !text || !app->config()) return;
    const auto pending = zones->check_has_zone_reward(characters->get_current_character_id());
    // Done before the returns below, so no rewards of an earlier crate stay behind when nothing is
    // pending.
    for (engine::Node* old : rewards_->get_children()) old->queue_free();
    if (pending.empty()) {
        // The status of 0 makes on_claim_pressed refuse, so the cleared zone id never reaches
        // std::stoll, which throws on text without a number.
        current_zone_id_.clear();
        current_reward_index_ = 0;
        current_reward_status_ = 0;
        claim_->hide();
        bottom_text_->hide();
        top_text_->set_text(text->tr("ZONE_CHEST_ALL_CLAIMED"));
        return;
    }
    const ZoneProgress::ZoneChestStatus& first = pending.front();
    current_zone_id_ = first.zone_id;
    current_reward_index_ = first.index;
    // Stored before show_chest, which reads it to choose between the claim button and the
    // condition text.
    current_reward_status_ = first.status;
    const int64_t zone_id = std::stoll(first.zone_id);
    const GameDRGameZoneReward* row = app->config()->DTGameZoneReward.get(zone_id);
    // index counts from 1: in a row of three, 1 to 3 pass, and 3 reads rewards[2] and is the last
    // crate.
    if (!row || first.index < 1 || static_cast<size_t>(first.index) > row->rewards.size()) return;
    const Gamezone_reward& chest = row->rewards[static_cast<size_t>(first.index - 1)];
    show_chest(chest, static_cast<size_t>(first.index) == row->rewards.size(), zone_id);
    // total_index counts from 1 and cards from 0, so 5 selects card 4.
    if (reselect) carousel_->set_current_index(chest.total_index - 1);
}

// Adds to rewards_ without emptying it; the caller has to do that first. A missing picture or
// character service gives a null icon or quality 0 instead of dropping the item.
void UiZoneChest::show_chest(const Gamezone_reward& chest, bool last, int64_t zone_id) {
    const auto* characters = service<Characters>(*this);
    const auto* text = service<Text>(*this);
    const auto* pictures = service<ResourceManager>(*this);
    for (const ItemItemExchange& reward : chest.rewards) {
        auto* item = rewards_->add_child(std::make_unique<RewardItem>(true));
        const int64_t id = reward.id;
        item->show_item(pictures ? pictures->get_rewardIconTexture_by_reward_id(id) : nullptr,
                        std::to_string(reward.num), false,
                        characters ? characters->get_character_role_quality(id) : 0);
    }
    const std::string zone = std::to_string(zone_id);
    const std::string wave = std::to_string(chest.wave);
    const std::string opens =
        last ? text->text("ZONE_PASSED", {zone}) : text->text("ZONE_WAVE", {wave});
    top_text_->set_text(text->text("ZONE_REWARD_TIP", {opens}));
    bottom_text_->set_text(last ? text->text("ZONE_CHEST_PASS_CHAPTER", {zone})
                                : text->text("ZONE_CHEST_PASS_WAVE", {wave}));
    // Status 1 shows the button, 0 the condition, and any other value neither.
    claim_->set_visible(current_reward_status_ == 1);
    bottom_text_->set_visible(current_reward_status_ == 0);
}

void UiZoneChest::on_claim_pressed() {
    auto* app = service<App>(*this);
    auto* zones = service<ZoneProgress>(*this);
    auto* characters = service<Characters>(*this);
    if (moving_ || !app || !zones || !characters || current_reward_status_ != 1) return;
    const int64_t character = characters->get_current_character_id();
    zones->collect_zone_reward(character, std::stoll(current_zone_id_), current_reward_index_);
    // Loads the next pending crate at once. It must follow the collecting, because it overwrites
    // the stored zone and index, and it is needed here because move_next emits no
    // selected_changed.
    show_first_pending(false);
    mark_claimed_cards();
    // On the last card no slide would start and no scroll_end would follow, so moving_ must stay
    // false or later presses would be refused.
    if (carousel_->selected_index + 1 < static_cast<int64_t>(carousel_->items().size())) {
        moving_ = true;
        carousel_->move_next();
    }
    // Reported after the crate is collected; a missing manager skips only its own events.
    if (auto* challenges = service<ChallengeManager>(*this)) {
        challenges->trigger_challenge_event("CHEST_OPEN", 1);
        challenges->trigger_task_daily_event("CHEST_OPEN", 1);
    }
    if (auto* seven_day = service<SevenDayManager>(*this))
        seven_day->trigger_task_event("CHEST_OPEN", 1);
}

}  // namespace game
