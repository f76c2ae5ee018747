/*
 * Builds the zone choice panel and keeps its texts, lock state and buttons in step with the
 * carousel. The constructor lays out the nodes; _ready fills the carousel, shows the starting
 * zone, connects the signals and then starts the opening animation. From there selected_changed
 * leads to show_zone, which sets current_, and the select button acts on current_. The title and
 * the bottom column fade aside while the row is swiped, so the texts can be swapped in mid-glide.
 */
#include "game/ui/zone_ui/ui_zone.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_progress.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/zone_ui/item_scroll.h"
#include "game/ui/zone_ui/zone_item.h"

namespace game {

namespace {

constexpr double SCREEN_WIDTH = 1080;
constexpr double TITLE_Y = 250;
constexpr double CAROUSEL_Y = 360;
constexpr double CAROUSEL_HEIGHT = 620;
constexpr double BOTTOM_Y = 1010;
constexpr double TEXT_WIDTH = 900;
// The opening: the content grows in, the texts follow.
constexpr double CONTENT_FROM = 0.8;
constexpr double CONTENT_SECONDS = 0.15;
constexpr double POP_SECONDS = 0.3;
// The texts step aside while the cards move.
constexpr double ASIDE_SECONDS = 0.1;

// Sets the start scale at once, so no frame shows the old one. The default BACK curve with
// ease-out overshoots the target before settling, which gives the pop; shrinking to 0 needs
// LINEAR, as an overshoot there would pass into negative scale.
void tween_scale(engine::Control* control, double from, double to, double seconds,
                 engine::TransitionType trans = engine::TransitionType::BACK) {
    control->set_scale({from, from});
    auto tween = control->create_tween();
    tween->set_trans(trans).set_ease(engine::EaseType::OUT);
    tween->tween_property<engine::Vector2>(
        control, [control] { return control->get_scale(); },
        [control](const engine::Vector2& s) { control->set_scale(s); }, engine::Vector2{to, to},
        seconds);
}

void tween_alpha(engine::Control* control, double from, double to, double seconds) {
    control->set_modulate({1, 1, 1, from});
    auto tween = control->create_tween();
    tween->tween_property<double>(
        control, [control] { return control->get_modulate().a; },
        [control](const double& a) {
            control->set_modulate({1, 1, 1, a});
        },
        to, seconds);
}

}  // namespace

// The pointers refer to rows inside the tables, so the tables must outlive the panel. Leaving a
// row out shifts the ones behind it, and card indices follow this list, not the table.
std::vector<const GameDRGameZone*> UiZone::zones_listed(const Types& tables) {
    std::vector<const GameDRGameZone*> zones;
    for (const GameDRGameZone& row : tables.DTGameZone.get_data_list()) {
        if (row.type != static_cast<int64_t>(Gamezone_type::GOLD_CHALLENGE)) zones.push_back(&row);
    }
    return zones;
}

UiZone::UiZone() : engine::Control(NAME) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* backdrop = add_new<engine::ColorRect>("Backdrop", panel_look::OUTLINE);
    backdrop->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    content_ = add_new<engine::Control>("Content");
    content_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    content_->set_mouse_filter(engine::MouseFilter::IGNORE);

    title_ = add_board_label(content_, "Title", 64, panel_look::ACCENT);
    title_->set_position({0, TITLE_Y});
    title_->set_size({SCREEN_WIDTH, 90});
    // Half the title's size, so it scales about its middle; the two must change together.
    title_->set_pivot_offset({SCREEN_WIDTH / 2, 45});

    carousel_ = content_->add_child(std::make_unique<ItemScroll>());
    carousel_->set_position({0, CAROUSEL_Y});
    // Set here because the carousel works out its centre position from its own size as each card
    // is added in _ready.
    carousel_->set_size({SCREEN_WIDTH, CAROUSEL_HEIGHT});

    // Description, condition and button share this column, so one alpha on bottom_ fades them
    // together.
    bottom_ = content_->add_new<engine::VBoxContainer>("Bottom");
    bottom_->set_position({(SCREEN_WIDTH - TEXT_WIDTH) / 2, BOTTOM_Y});
    bottom_->set_size({TEXT_WIDTH, 0});
    bottom_->add_theme_constant_override("separation", 28);
    bottom_->set_mouse_filter(engine::MouseFilter::IGNORE);
    description_ = add_board_label(bottom_, "Description", 38);
    description_->set_autowrap(true);
    condition_ = add_board_label(bottom_, "UnlockCondition", 40, panel_look::ACCENT);
    select_ = bottom_->add_new<MyMenuButton>("SelectButton", "ZONE_SELECT");
    select_->add_theme_font_size_override("font_size", 52);
    select_->add_theme_stylebox_override("normal", panel_look::board(panel_look::ACCENT, 16));
    select_->add_theme_color_override("font_color", panel_look::OUTLINE);
    select_->set_custom_minimum_size({460, 140});
    select_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    select_->set_pivot_offset({230, 70});

    back_ = content_->add_new<MyMenuButton>("BackButton", "MENU_BACK");
    back_->add_theme_font_size_override("font_size", 44);
    back_->add_theme_stylebox_override("normal", panel_look::board(panel_look::BOARD, 12));
    back_->set_position({(SCREEN_WIDTH - 320) / 2, 1640});
    back_->set_size({320, 110});
}

void UiZone::_ready() {
    const auto* app = service<App>(*this);
    const auto* zones = service<ZoneProgress>(*this);
    if (app && app->config()) zones_ = zones_listed(*app->config());
    const int64_t max_zone = zones ? zones->get_max_unlocked_zoned_id() : 1;
    for (const GameDRGameZone* zone : zones_) {
        auto* card =
            static_cast<ZoneItem*>(carousel_->add_child_item(std::make_unique<ZoneItem>()));
        card->set_zone(*zone, max_zone);
    }
    const int64_t selected = zones ? zones->get_current_zone_id() : 1;
    // Ids count from 1 and cards from 0, so zone 3 opens card 2. This relies on the listed zones
    // running in id order without gaps; an id beyond a filled list lands on its last card.
    const auto index =
        std::clamp<int64_t>(selected - 1, 0, static_cast<int64_t>(zones_.size()) - 1);
    carousel_->set_current_index(index);
    // set_current_index emits nothing, so the first zone has to be shown by hand.
    if (!zones_.empty()) show_zone(*zones_[static_cast<size_t>(index)]);

    carousel_->selected_changed.connect(this, [this](int64_t at) {
        if (at >= 0 && static_cast<size_t>(at) < zones_.size())
            show_zone(*zones_[static_cast<size_t>(at)]);
    });
    carousel_->scroll_start.connect(this, &UiZone::on_scroll_start);
    carousel_->scroll_end.connect(this, &UiZone::on_scroll_end);
    select_->pressed.connect(this, &UiZone::on_select_pressed);
    back_->pressed.connect(this, [this] {
        if (auto* ui = service<UI>(*this)) ui->close(*this);
    });
    start(play_opening());
}

// The start values are set before the wait, so the panel is not seen at full size first. The pivot
// is taken again afterwards, since layout may have changed the size by then. The description fades
// through its own alpha, apart from that of bottom_, which the scroll handlers drive.
engine::Task<> UiZone::play_opening() {
    content_->set_pivot_offset(get_size() / 2);
    content_->set_scale({CONTENT_FROM, CONTENT_FROM});
    title_->set_scale({0, 0});
    select_->set_scale({0, 0});
    description_->set_modulate({1, 1, 1, 0});
    co_await engine::wait_idle_frame(this);
    content_->set_pivot_offset(get_size() / 2);
    tween_scale(content_, CONTENT_FROM, 1, CONTENT_SECONDS);
    tween_alpha(description_, 0, 1, CONTENT_SECONDS);
    tween_scale(title_, 0, 1, POP_SECONDS);
    tween_scale(select_, 0, 1, POP_SECONDS);
}

engine::BaseButton* UiZone::close_control() const { return back_; }

void UiZone::show_zone(const GameDRGameZone& zone) {
    current_ = &zone;
    const auto* app = service<App>(*this);
    const auto* zones = service<ZoneProgress>(*this);
    const auto* text = service<Text>(*this);
    if (!app || !zones || !text) return;
    const int64_t id = zone.id;
    // A placeholder has neither a button nor a condition; the next ordinary zone sets the
    // visibility of both again.
    if (zone.type == static_cast<int64_t>(Gamezone_type::LOCKED)) {
        title_->set_text(text->tr("LOCK_NEW_ZONE_TITLE"));
        description_->set_text(text->tr("LOCK_NEW_ZONE_DESC"));
        select_->hide();
        condition_->hide();
        return;
    }
    title_->set_text(text->tr("ZONE_TITLE_" + std::to_string(id)));
    description_->set_text(text->tr("ZONE_DESC_" + std::to_string(id)));
    // With 3 as the highest unlocked id, zones 1 to 3 show the button and zone 4 names zone 3 as
    // the one to win.
    const bool unlocked = id <= zones->get_max_unlocked_zoned_id();
    select_->set_visible(unlocked);
    condition_->set_visible(!unlocked);
    if (!unlocked)
        condition_->set_text(text->text("ZONE_UNLOCK_CONDITION", {std::to_string(id - 1)}));
}

void UiZone::on_scroll_start() {
    scrolled_ = true;
    tween_scale(title_, title_->get_scale().x, 0, ASIDE_SECONDS, engine::TransitionType::LINEAR);
    tween_alpha(bottom_, bottom_->get_modulate().a, 0, ASIDE_SECONDS);
}

void UiZone::on_scroll_end() {
    // The carousel also reports an end after a plain tap; before the first scroll the texts were
    // never moved aside, so bringing them in from 0 would only make them flicker.
    if (!scrolled_) return;
    tween_scale(title_, 0, 1, ASIDE_SECONDS, engine::TransitionType::LINEAR);
    tween_alpha(bottom_, 0, 1, ASIDE_SECONDS);
}

void UiZone::on_select_pressed() {
    auto* app = service<App>(*this);
    auto* zones = service<ZoneProgress>(*this);
    auto* characters = service<Characters>(*this);
    // chosen_ lets one choice through, so a second press before the panel is gone neither stores
    // nor signals again.
    if (chosen_ || !app || !zones || !characters || !current_) return;
    const int64_t id = current_->id;
    // Checked again here because this method is public and can be called while the button is
    // hidden.
    const bool unlocked = id <= zones->get_max_unlocked_zoned_id() &&
                          current_->type != static_cast<int64_t>(Gamezone_type::LOCKED);
    if (!unlocked) return;
    chosen_ = true;
    // Stored before the signal, so a listener that reads the progress finds the new zone; closing
    // the panel comes last.
    zones->set_current_zone(characters->get_current_character_id(), id);
    zone_select_signal.emit(current_);
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
