/*
 * Shows the running patrol and lets the player claim it. The constructor builds the controls, and
 * _ready() loads the pictures, reads the patrol's start time once and connects the buttons and the
 * app's timer. Each timer event runs show_partrol_info(), which works out the elapsed span, stores
 * it in _tiem_span and redraws the labels, the claim button and the preview from it. A claim
 * collects that stored span, so what is paid follows the span last shown. The quick-patrol button
 * opens its own panel, and open() can start the animation that unlocks it.
 */
#include "game/ui/partrol_ui/partrol_ui.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/app.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/partrol_service.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/time_util.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_progress.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/partrol_ui/partrol_preview.h"

namespace game {

namespace {

constexpr double PANEL_WIDTH = 900;
constexpr double ART_SIZE = 300;
constexpr double BUTTONS_WIDTH = 780;
constexpr double BUTTON_WIDTH = 360;
constexpr double BUTTON_HEIGHT = 120;
constexpr double RATE_ICON = 64;
// The claim button alone in the middle, or on the right of the quick-patrol button.
constexpr double CLAIM_ALONE_X = (BUTTONS_WIDTH - BUTTON_WIDTH) / 2;
// With the widths above, the claim button sits at 210 when alone, (780 - 360) / 2, and at 420
// beside the other, 780 - 360. The quick-patrol button stays at 0, which leaves a gap of 60
// between them.
constexpr double CLAIM_BESIDE_X = BUTTONS_WIDTH - BUTTON_WIDTH;
// The unlock animation's timings.
constexpr double CLAIM_MOVE_DELAY = 0.444;
constexpr double CLAIM_MOVE_SECONDS = 0.222;
// Growth starts at 0.555 s, before the claim button's move ends at 0.444 + 0.222 = 0.666 s, so the
// two motions overlap slightly.
constexpr double QUICK_GROW_DELAY = 0.555;
constexpr double QUICK_GROW_SECONDS = 0.333;

constexpr const char* ART = "res://ui/panels/patrol_robot.svg";
constexpr const char* GOLD_ICON = "res://ui/rewards/icon_gold.svg";
constexpr const char* EXP_ICON = "res://ui/rewards/icon_exp.svg";

MyMenuButton* panel_button(engine::Node* parent, const char* name, const char* text_key,
                           engine::Color fill) {
    auto* button = parent->add_new<MyMenuButton>(name, text_key);
    button->add_theme_font_size_override("font_size", 40);
    button->add_theme_stylebox_override("normal", panel_look::board(fill, 12));
    button->set_size({BUTTON_WIDTH, BUTTON_HEIGHT});
    // The pivot is the centre, so the unlock animation scales the button out from its middle and
    // not from a corner.
    button->set_pivot_offset({BUTTON_WIDTH / 2, BUTTON_HEIGHT / 2});
    return button;
}

// The icon is named after its label, so "GoldRate" gets "GoldRateIcon". _ready() finds the icons
// by these names to load their textures, so both places must change together.
engine::Label* rate(engine::HBoxContainer* row, const char* name) {
    auto* icon = row->add_new<engine::TextureRect>(std::string(name) + "Icon");
    icon->set_custom_minimum_size({RATE_ICON, RATE_ICON});
    icon->set_expand(true);
    icon->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    auto* label = add_board_label(row, name, 40);
    label->set_valign(engine::VAlign::CENTER);
    label->set_v_size_flags(engine::SIZE_FILL);
    return label;
}

}  // namespace

// Builds the tree only. Textures, signals and whatever depends on a service wait for _ready().
PartrolUi::PartrolUi() : engine::Control(NAME) {
    const PanelBoard parts =
        add_centred_board(*this, {.name = "Content", .width = PANEL_WIDTH, .separation = 22});
    board_ = parts.board;
    auto* column = parts.column;
    auto* header = column->add_new<engine::HBoxContainer>("Header");
    auto* title = add_board_label(header, "Title", 56, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text("PATROL_TITLE");
    title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = header->add_new<PanelClose>();

    auto* art = column->add_new<engine::TextureRect>("Art");
    art->set_custom_minimum_size({ART_SIZE, ART_SIZE});
    art->set_expand(true);
    art->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    art->set_mouse_filter(engine::MouseFilter::IGNORE);
    time_label_ = add_board_label(column, "TimeLabel", 44);
    max_label_ = add_board_label(column, "MaxLabel", panel_look::SMALL_BODY_FONT);

    auto* rates = column->add_new<engine::HBoxContainer>("Rates");
    rates->set_alignment(engine::BoxContainer::Alignment::CENTER);
    rates->add_theme_constant_override("separation", 16);
    gold_rate_ = rate(rates, "GoldRate");
    rates->add_new<engine::Control>("Gap")->set_custom_minimum_size({60, 0});
    exper_rate_ = rate(rates, "ExperRate");

    preview_ = column->add_child(std::make_unique<PartrolPreview>());

    auto* buttons = column->add_new<engine::Control>("Buttons");
    buttons->set_custom_minimum_size({BUTTONS_WIDTH, BUTTON_HEIGHT});
    buttons->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    buttons->set_mouse_filter(engine::MouseFilter::IGNORE);
    quick_button_ =
        panel_button(buttons, "QuickPartrolButton", "HOME_QUICK_PARTROL", panel_look::BOARD);
    claim_button_ = panel_button(buttons, "ClaimButton", "MENU_CLAIM", panel_look::ACCENT);
    claim_button_->add_theme_color_override("font_color", panel_look::OUTLINE);
    claim_button_->set_position({CLAIM_ALONE_X, 0});
}

void PartrolUi::_ready() {
    engine::Engine& eng = engine_of(*this);
    eng.log().debug("open panel " + std::string(NAME));
    if (auto* art = dynamic_cast<engine::TextureRect*>(find_child("Art")))
        art->set_texture(eng.textures().load(ART));
    for (const auto& [icon, path] :
         {std::pair{"GoldRateIcon", GOLD_ICON}, std::pair{"ExperRateIcon", EXP_ICON}}) {
        if (auto* rect = dynamic_cast<engine::TextureRect*>(find_child(icon)))
            rect->set_texture(eng.textures().load(path));
    }
    auto* partrol = service<PartrolService>(*this);
    // Read once and kept for the panel's lifetime. A start time of 0, also used when the service
    // is absent, means no patrol and keeps the span at 0.
    partrol_start_time_ = partrol ? partrol->get_partrol_start_time() : 0;
    auto* app = service<App>(*this);
    if (app) app->global_timer_event.connect(this, &PartrolUi::show_partrol_info);
    claim_button_->pressed.connect(this, &PartrolUi::on_partrol_pressed);
    quick_button_->pressed.connect(this, &PartrolUi::on_quick_partrol_pressed);
    const auto* text = service<Text>(*this);
    // Whole hours by integer division: a limit of 12 hours gives "12", and the label then ends in
    // " H". Without the Text service the bare number is shown.
    const std::string hours = std::to_string(PartrolService::MAX_PARTROL_DURATION / App::UNIX_HOUR);
    max_label_->set_text((text ? text->text("Patrol_Max_Duration", {hours}) : hours) + " H");
    const auto* zones = service<ZoneProgress>(*this);
    const bool quick = zones && zones->get_max_unlocked_zoned_id() > 0;
    quick_button_->set_visible(quick);
    // Must agree with the button's visibility: beside it when it shows, centred when it does not.
    claim_button_->set_position({quick ? CLAIM_BESIDE_X : CLAIM_ALONE_X, 0});
    // Draws at once, so the panel does not stand empty until the first timer event. Without the
    // app the time is 0, which the clamp turns into an empty span.
    show_partrol_info(app ? app->get_timestamp() : 0);
    start(pop_in());
}

engine::Task<> PartrolUi::pop_in() {
    // Shrunk before the wait, so the board is not seen at full size for a frame before the show
    // animation begins. With no TweenManager to run that animation the scale has to be put back to
    // 1 by hand, or the board would stay at 0.6.
    board_->set_scale({0.6, 0.6});
    co_await engine::wait_idle_frame(this);
    if (auto* tweens = service<TweenManager>(*this)) {
        tweens->do_panel_show(board_);
    } else {
        board_->set_scale({1, 1});
    }
}

void PartrolUi::open(const engine::Dictionary& msg) {
    if (msg.get("unlock_anim", false).to_bool()) start(play_unlock_anim());
}

engine::BaseButton* PartrolUi::close_control() const { return close_->button(); }

// Sets the buttons to their look before the unlock, even if _ready() has already placed them side
// by side, then moves the claim aside while the quick-patrol button grows in.
engine::Task<> PartrolUi::play_unlock_anim() {
    quick_button_->show();
    quick_button_->set_scale({0, 0});
    claim_button_->set_position({CLAIM_ALONE_X, 0});
    // The tween callbacks outlive this coroutine, so they capture copies of the button pointers.
    // Each tween is created on the button it moves.
    auto* claim = claim_button_;
    auto* quick = quick_button_;
    auto move = claim->create_tween();
    // Steps of one tween run one after another, so the interval acts as the delay. Two separate
    // tweens let the move and the growth overlap.
    move->tween_interval(CLAIM_MOVE_DELAY);
    move->tween_property<engine::Vector2>(
        claim, [claim] { return claim->get_position(); },
        [claim](const engine::Vector2& p) { claim->set_position(p); },
        engine::Vector2{CLAIM_BESIDE_X, 0}, CLAIM_MOVE_SECONDS);
    auto grow = quick->create_tween();
    grow->tween_interval(QUICK_GROW_DELAY);
    // BACK with OUT overshoots full size a little and then settles, which gives the button its
    // pop.
    grow->set_trans(engine::TransitionType::BACK).set_ease(engine::EaseType::OUT);
    grow->tween_property<engine::Vector2>(
        quick, [quick] { return quick->get_scale(); },
        [quick](const engine::Vector2& s) { quick->set_scale(s); }, engine::Vector2{1, 1},
        QUICK_GROW_SECONDS);
    // Nothing is awaited: the tweens carry on by themselves once they are set up.
    co_return;
}

// Redraws everything that depends on the time, and changes nothing when the patrol or text service
// is absent. With a start of 1000, a `now` of 4600 gives a span of 3600, while a `now` of 900
// gives 0.
void PartrolUi::show_partrol_info(int64_t now) {
    const auto* partrol = service<PartrolService>(*this);
    const auto* text = service<Text>(*this);
    if (!partrol || !text) return;
    // A clock set back shows no patrol rather than a negative one.
    const int64_t span = partrol_start_time_ == 0
                             ? 0
                             : std::clamp<int64_t>(now - partrol_start_time_, 0,
                                                   PartrolService::MAX_PARTROL_DURATION);
    // Kept for on_partrol_pressed(), which checks and collects this value and does not read the
    // clock again.
    _tiem_span = span;
    const std::string shown = span >= PartrolService::MAX_PARTROL_DURATION
                                  ? text->tr("PARTROL_MAX_TIME")
                                  : TimeUtil::formatTimeHMS(span);
    time_label_->set_text(text->text("PARTROL_TIME", {shown}));
    const GameDRPartrol* row = partrol->get_dr_partrol();
    // Without a row for the player both rates show 0. The experience is cut to a whole number
    // before the integer division, so fractions are dropped.
    const int64_t gold = row ? static_cast<int64_t>(row->gold) : 0;
    const int64_t exper =
        row ? static_cast<int64_t>(row->exper) / PartrolService::EXP_DECREASE_COEF : 0;
    gold_rate_->set_text(std::to_string(gold) + "/H");
    exper_rate_->set_text(std::to_string(exper) + "/H");
    // Below the minimum the claim button serves as a countdown: with a 10 minute minimum, 4
    // minutes of patrol show 6 minutes left. A span equal to the minimum can already be claimed.
    if (span < PartrolService::PARTROL_MIN_TIME) {
        claim_button_->set_text(TimeUtil::formatTimeHMS(PartrolService::PARTROL_MIN_TIME - span));
        claim_button_->set_disabled(true);
        preview_->hide();
        return;
    }
    claim_button_->set_text(text->tr("MENU_CLAIM"));
    // A timer event that comes after the claim must not enable the button again.
    claim_button_->set_disabled(claimed_);
    preview_->show();
    preview_->show_span(span);
}

void PartrolUi::on_partrol_pressed() {
    engine_of(*this).log().debug("partrol_ui -> on_partrol_pressed");
    // Checked here as well as through the disabled state, since this method is public and can be
    // called without the button.
    if (claimed_ || _tiem_span < PartrolService::PARTROL_MIN_TIME) return;
    auto* partrol = service<PartrolService>(*this);
    if (!partrol) return;
    // Set before collecting, so a call that arrives while the service is working cannot collect
    // the same span twice.
    claimed_ = true;
    partrol->collect_partrol(_tiem_span);
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

void PartrolUi::on_quick_partrol_pressed() {
    if (auto* ui = service<UI>(*this)) ui->open(QUICK_PANEL);
}

}  // namespace game
