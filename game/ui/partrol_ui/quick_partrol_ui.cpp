/*
 * Sells quick patrols, offering one way to pay at a time. The patrol service holds the uses, the
 * window and the next price; this panel asks for them in update_buttons() and keeps only whether
 * the window was used up at the last redraw. That redraw runs every frame, after a power or
 * crystal purchase attempt and when the service signals that a quick patrol was taken. The button
 * handlers pass the payment on to the service and open the matching offer when it is refused.
 */
#include "game/ui/partrol_ui/quick_partrol_ui.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_button.h"
#include "game/assets/ui_res/add_power.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/panel_crystals_offer.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/app.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/partrol_service.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/time_util.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/partrol_ui/partrol_preview.h"

namespace game {

namespace {

constexpr double PANEL_WIDTH = 900;

// Made without a caption: the text needs the Text service and is set in _ready().
MyMenuButton* pay_button(engine::Node* parent, const char* name) {
    auto* button = parent->add_new<MyMenuButton>(name);
    button->add_theme_font_size_override("font_size", 42);
    button->add_theme_stylebox_override("normal", panel_look::board(panel_look::ACCENT, 12));
    button->add_theme_color_override("font_color", panel_look::OUTLINE);
    button->set_custom_minimum_size({520, 120});
    button->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    return button;
}

MyMenuButton* developer_button(engine::Node* parent, const char* name, const char* text) {
    auto* button = parent->add_new<MyMenuButton>(name, text);
    button->add_theme_font_size_override("font_size", panel_look::SMALL_BODY_FONT);
    button->set_custom_minimum_size({220, 80});
    return button;
}

}  // namespace

// The three payment buttons are stacked in one column. Since update_buttons() hides those that do
// not apply, the visible one takes the same place each time.
QuickPartrolUi::QuickPartrolUi() : engine::Control(NAME) {
    const PanelBoard parts =
        add_centred_board(*this, {.name = "Content", .width = PANEL_WIDTH, .separation = 24});
    board_ = parts.board;
    auto* column = parts.column;
    auto* header = column->add_new<engine::HBoxContainer>("Header");
    auto* title = add_board_label(header, "Title", 56, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text("HOME_QUICK_PARTROL");
    title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = header->add_new<PanelClose>();
    auto* desc = add_board_label(column, "Description", 36);
    desc->set_autowrap(true);
    preview_ = column->add_child(std::make_unique<PartrolPreview>());
    count_label_ = add_board_label(column, "CountLabel", 38);
    ad_button_ = pay_button(column, "AdButton");
    power_button_ = pay_button(column, "PowerButton");
    diamond_button_ = pay_button(column, "DiamondButton");
    time_tip_ = add_board_label(column, "TimeTip", 34);
    auto* developer = column->add_new<engine::HBoxContainer>("DeveloperButtons");
    developer->set_alignment(engine::BoxContainer::Alignment::CENTER);
    developer->add_theme_constant_override("separation", 24);
    skip_button_ = developer_button(developer, "SkipButton", "+4 h");
    reset_button_ = developer_button(developer, "ResetButton", "Restart window");
}

void QuickPartrolUi::_ready() {
    engine_of(*this).log().debug("open panel " + std::string(NAME));
    const auto* text = service<Text>(*this);
    // Whole hours by integer division, so a quick patrol of 5 hours is described with "5".
    const std::string hours =
        std::to_string(PartrolService::QUICK_PARTROL_DURATION / App::UNIX_HOUR);
    if (auto* desc = find_child_as<engine::Label>("Description"))
        desc->set_text(text ? text->text("QUICK_PATROL_DESC", {hours}) : hours);
    // The prices are constants, so the captions are written once; later redraws touch just the
    // visibility and the disabled state.
    if (text) {
        ad_button_->set_text(text->tr("QUICK_PATROL_AD"));
        power_button_->set_text(text->text("QUICK_PATROL_POWER",
                                           {std::to_string(PartrolService::PARTROL_POWER_PRICE)}));
        diamond_button_->set_text(text->text(
            "QUICK_PATROL_DIAMOND", {std::to_string(PartrolService::PARTROL_DIAMOND_PRICE)}));
    }
    ad_button_->pressed.connect(this, &QuickPartrolUi::on_ad_pressed);
    power_button_->pressed.connect(this, &QuickPartrolUi::on_power_pressed);
    diamond_button_->pressed.connect(this, &QuickPartrolUi::on_diamond_pressed);
    skip_button_->pressed.connect(this, [this] {
        // DEVELOPER_SKIP is 14400 seconds, 4 * 3600, and has to match the "+4 h" on the button.
        if (auto* partrol = service<PartrolService>(*this)) partrol->developer_skip(DEVELOPER_SKIP);
        update_buttons();
    });
    reset_button_->pressed.connect(this, [this] {
        if (auto* partrol = service<PartrolService>(*this)) partrol->developer_restart_window();
        update_buttons();
    });
    // The advert's handler does not redraw, so this signal brings the panel up to date once its
    // patrol is granted.
    if (auto* partrol = service<PartrolService>(*this))
        partrol->quick_partrol_taken.connect(this, &QuickPartrolUi::update_buttons);
    // The length of a quick patrol is fixed, so its preview is filled once and left out of
    // update_buttons().
    preview_->show_span(PartrolService::QUICK_PARTROL_DURATION);
    if (auto* tweens = service<TweenManager>(*this)) tweens->do_panel_show(board_);
    update_buttons();
    // Turns on _process(), which keeps the countdown moving and notices the end of the window
    // while the panel stays open.
    set_process(true);
}

void QuickPartrolUi::_process(double /*delta*/) { update_buttons(); }

engine::BaseButton* QuickPartrolUi::close_control() const { return close_->button(); }

// Derives the whole display from the service's present state, so it can be called at any time and
// any number of times. It leaves the panel as it is when the patrol or text service is absent.
void QuickPartrolUi::update_buttons() {
    auto* partrol = service<PartrolService>(*this);
    const auto* text = service<Text>(*this);
    if (!partrol || !text) return;
    using Pay = PartrolService::QuickPay;
    const Pay pay = partrol->next_quick_pay();
    const int64_t uses = partrol->quick_partrol_uses();
    const int64_t capacity = partrol->quick_partrol_capacity();
    // The window used up shows the crystals' button, disabled, until it ends.
    ad_button_->set_visible(pay == Pay::AD);
    power_button_->set_visible(pay == Pay::POWER);
    diamond_button_->set_visible(pay == Pay::DIAMOND || pay == Pay::NONE);
    // Set only on a change, so that the buttons' own press lock is left alone.
    if (used_up_ != (pay == Pay::NONE)) {
        // All three buttons change together, because the one shown after the window ends is not
        // the one disabled during it. used_up_ starts false, matching buttons that this panel has
        // not disabled yet, so the first redraw writes the state only if the window is already
        // used up.
        used_up_ = pay == Pay::NONE;
        for (MyMenuButton* button : {ad_button_, power_button_, diamond_button_})
            button->set_disabled(used_up_);
    }
    // A capacity of 4 with 1 use shows 3 of 4. The lower bound keeps the count at 0 if the uses
    // ever exceed the capacity.
    count_label_->set_text(text->text(
        "QUICK_PATROL_LEFT",
        {std::to_string(std::max<int64_t>(0, capacity - uses)), std::to_string(capacity)}));
    // A window counts as running from the first use; before that there is no end to count down to,
    // and the tip is hidden.
    const bool window = uses > 0;
    time_tip_->set_visible(window);
    if (window) {
        time_tip_->set_text(text->text(
            "QUICK_PATROL_REFRESH", {TimeUtil::formatTimeHMS(partrol->quick_partrol_time_left())}));
    }
    const auto* debug = service<DebugService>(*this);
    // Both developer buttons act on a running window, so they need one as well as the developer's
    // keys.
    const bool developer = window && debug && debug->developer_keys;
    skip_button_->set_visible(developer);
    reset_button_->set_visible(developer);
}

// Only makes the request. Nothing is granted or redrawn here; the result arrives through
// quick_partrol_taken.
void QuickPartrolUi::on_ad_pressed() {
    if (auto* partrol = service<PartrolService>(*this)) partrol->request_quick_partrol_ad();
}

void QuickPartrolUi::on_power_pressed() {
    auto* partrol = service<PartrolService>(*this);
    // Asks the service again, since the window may have moved on after the last redraw and this
    // payment may no longer be the next one.
    if (!partrol || partrol->next_quick_pay() != PartrolService::QuickPay::POWER) return;
    // A refused purchase is taken as too little power, so the panel for getting more opens.
    if (!partrol->buy_quick_partrol(PartrolService::QuickPay::POWER)) {
        if (auto* ui = service<UI>(*this)) ui->open(AddPowerPanel::NAME);
    }
    update_buttons();
}

void QuickPartrolUi::on_diamond_pressed() {
    auto* partrol = service<PartrolService>(*this);
    if (!partrol || partrol->next_quick_pay() != PartrolService::QuickPay::DIAMOND) return;
    // On refusal the crystals offer opens and is told that it was reached from the patrol. Without
    // the UI service, or if the panel cannot be opened as that type, this step is skipped.
    if (!partrol->buy_quick_partrol(PartrolService::QuickPay::DIAMOND)) {
        auto* ui = service<UI>(*this);
        if (auto* offer = ui ? ui->open_as<PanelCrystalsOffer>(PanelCrystalsOffer::NAME) : nullptr)
            offer->set_previous_panel_type(PanelCrystalsOffer::PREV_PANEL_TYPE::PARTROL);
    }
    // Runs after a refusal too, so the display follows the service either way.
    update_buttons();
}

}  // namespace game
