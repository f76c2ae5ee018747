/*
 * Builds the title menu's buttons and turns their presses into actions. Start and the token run
 * call their services directly, quit goes to the scene tree, and options, progress and credits are
 * passed on as signals for the host to answer. The power label is refreshed when the page becomes
 * ready and again on each power change, so its colour follows what the player has.
 */
#include "game/ui/menus/pages/main_menu.h"

#include <string>

#include "engine/ui/label.h"
#include "game/singletons/app.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/gold_challenge.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/power.h"
#include "game/singletons/service_access.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/global/price_tag.h"

namespace game {

namespace {

// Gives the page's large buttons one size and font; `key` is a translation key, not the shown
// text.
MyMenuButton* page_button(engine::Node* parent, const char* name, const char* key) {
    auto* button = parent->add_new<MyMenuButton>(name, key);
    button->add_theme_font_size_override("font_size", text_size::ACTION);
    button->set_custom_minimum_size({560, 110});
    return button;
}

}  // namespace

MainMenu::MainMenu() : engine::VBoxContainer("MainMenu") {
    add_theme_constant_override("separation", 20);
    set_alignment(engine::BoxContainer::Alignment::CENTER);
    auto* start_row = add_new<engine::HBoxContainer>("StartRow");
    start_row->add_theme_constant_override("separation", 16);
    start_ = page_button(start_row, "StartButton", "MENU_START");
    // Start takes the width of the row that the power label leaves free.
    start_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    power_label_ = start_row->add_new<engine::Label>("PowerLabel");
    // The label shows a composed "x" and number, which is no translation key.
    power_label_->set_auto_translate(false);
    power_label_->add_theme_font_size_override("font_size", text_size::ACTION);
    continue_ = page_button(this, "ContinueButton", "MENU_CONTINUE");
    challenge_ = page_button(this, "GoldChallengeButton", "MENU_GOLD_CHALLENGE");
    options_ = page_button(this, "OptionsButton", "MENU_OPTIONS");
    progress_ = page_button(this, "ProgressButton", "MENU_PROGRESS");
    credits_ = page_button(this, "CreditsButton", "MENU_CREDITS");
    auto* links = add_new<engine::HBoxContainer>("Links");
    links->add_theme_constant_override("separation", 12);
    links->set_alignment(engine::BoxContainer::Alignment::CENTER);
    // The three links share one look and are not kept in members.
    for (const auto& [name, key] : {std::pair{"CommunityButton", "MENU_COMMUNITY"},
                                    std::pair{"NewsletterButton", "MENU_NEWSLETTER"},
                                    std::pair{"MoreGamesButton", "MENU_MORE_GAMES"}}) {
        auto* link = links->add_new<MyMenuButton>(name, key);
        link->add_theme_font_size_override("font_size", text_size::LABEL);
    }
    quit_ = page_button(this, "QuitButton", "MENU_QUIT");

    start_->pressed.connect(this, &MainMenu::_on_StartButton_pressed);
    challenge_->pressed.connect(this, &MainMenu::on_challenge_pressed);
    // The page does not switch screens itself: it emits, and whoever holds it decides what opens.
    options_->pressed.connect(this, [this] { options_button_pressed.emit(); });
    progress_->pressed.connect(this, [this] { progress_button_pressed.emit(); });
    credits_->pressed.connect(this, [this] { credits_button_pressed.emit(); });
    // The tree is asked for at the press, not here, because a page under construction is not in a
    // tree yet.
    quit_->pressed.connect(this, [this] { get_tree()->quit(); });
}

// Services are looked up from the node, so the subscription waits until the page is in the tree.
void MainMenu::_ready() {
    if (auto* power = service<Power>(*this))
        power->power_modify_event.connect(this, [this](int64_t) { refresh_power_label(); });
    // Needed besides the event, which only tells of changes: without this call the label would
    // stay empty until the power first changed. It also runs when there is no Power service.
    refresh_power_label();
}

// Having exactly the price is enough: at a price of 5, a power of 5 shows white and 4 shows red.
// Missing player data counts as too little power, so the label turns red.
void MainMenu::refresh_power_label() {
    const auto* players = service<PlayerData>(*this);
    const bool enough = players && players->get_power_info().power >= Power::START_GAME_POWER;
    power_label_->set_text("x" + std::to_string(Power::START_GAME_POWER));
    power_label_->add_theme_color_override("font_color",
                                           enough ? engine::Color{1, 1, 1} : PriceTag::SHORT_COLOR);
}

// The label's colour does not hold the press back: new_game() is called whatever the power is.
// Without the App service the press does nothing.
void MainMenu::_on_StartButton_pressed() {
    if (auto* app = service<App>(*this)) app->new_game();
}

void MainMenu::on_challenge_pressed() {
    // A used-up day starts nothing; the run counts its try when its first wave loads.
    if (auto* challenge = service<GoldChallenge>(*this)) challenge->new_gold_challenge();
}

}  // namespace game
