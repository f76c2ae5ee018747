/*
 * Builds the chest offer, decides when it is due and carries out its acceptance. is_due and
 * on_take share the gatcha_offer_received counter: taking sets it to 1, and from then on the offer
 * is not due. Both buttons end in close, which reports through offer_processed that the offer is
 * dealt with, whether it was taken or not. The closed_ flag makes the first press the one that
 * counts.
 */
#include "game/assets/ui_res/currency_shop_ui/panel_chest_offer.h"

#include <memory>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/app.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/main_ui/main_ui_button.h"
#include "game/ui/main_ui/main_ui_button_container.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/title_screen/home_page.h"
#include "game/ui/menus/title_screen/title_screen.h"

namespace game {

namespace {
constexpr double ICON_SIZE = 240;
constexpr const char* CHEST_ICON = "res://ui/panels/zone_crate_4.svg";
constexpr int64_t OPEN_PLAY_COUNT = 2;
}  // namespace

PanelChestOffer::PanelChestOffer() : engine::Control(NAME) {
    const PanelBoard parts = add_centred_board(*this, {.name = "Content", .width = 800});
    board_ = parts.board;
    auto* title = add_board_label(parts.column, "Title", text_size::TITLE, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text("CHEST_OFFER_TITLE");
    auto* icon = parts.column->add_new<engine::TextureRect>("Icon");
    icon->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    icon->set_expand(true);
    icon->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    auto* text = add_board_label(parts.column, "Text", text_size::BODY);
    text->set_auto_translate(true);
    text->set_autowrap(true);
    text->set_text("CHEST_OFFER_TEXT");
    buy_ = parts.column->add_child(std::make_unique<MyMenuButton>("BuyBtn", "CHEST_OFFER_TAKE"));
    buy_->set_custom_minimum_size({0, 110});
    buy_->add_theme_font_size_override("font_size", text_size::ACTION);
    close_ = parts.column->add_child(std::make_unique<MyMenuButton>("PanelClose", "MENU_CLOSE"));
    close_->set_custom_minimum_size({0, 90});
    close_->add_theme_font_size_override("font_size", text_size::LABEL);
}

// Static, so it can be asked before a panel exists; the node passed in serves to find the
// services. A play count of 1 is too early, 2 with the counter at 0 is due, and a missing service
// means not due.
bool PanelChestOffer::is_due(const engine::Node& from) {
    const auto* app = service<App>(from);
    const auto* counters = service<CustomData>(from);
    return app && counters && app->get_play_count() >= OPEN_PLAY_COUNT &&
           counters->gatcha_offer_received.value == 0;
}

void PanelChestOffer::_ready() {
    // The constructor keeps no pointer to the icon, so it is found by its name, which must stay
    // the same in both places.
    if (auto* icon = dynamic_cast<engine::TextureRect*>(find_child("Icon")))
        icon->set_texture(engine_of(*this).textures().load(CHEST_ICON));
    buy_->pressed.connect(this, &PanelChestOffer::on_take);
    close_->pressed.connect(this, &PanelChestOffer::close);
    start(pop_in(this, board_));
}

engine::BaseButton* PanelChestOffer::close_control() const { return close_; }

void PanelChestOffer::on_take() {
    if (closed_) return;
    auto* counters = service<CustomData>(*this);
    // Without the counters the offer could be neither granted nor marked as taken, so the panel
    // stays open and unchanged.
    if (!counters) return;
    // Both counters are written before any of the display work, so the opening is granted even
    // when no title screen is found. The value is set and not added: one free opening is available
    // afterwards, whatever was there before.
    counters->currency_shop_free_chest_available.set_value(1);
    counters->gatcha_offer_received.set_value(1);
    engine::Node* root = engine_of(*this).tree().root();
    auto* title =
        root ? dynamic_cast<TitleScreen*>(root->find_child(TitleScreen::NAME, false)) : nullptr;
    if (title) {
        // The home tab is brought up first, as the finger below points at a button on its page.
        title->on_bottom_button_toggle(TitleScreen::HOME_TAB);
        MainUIButton* home = title->buttons_container->home_button;
        if (auto* ui = service<UI>(*this); ui && home) {
            const engine::Rect2 rect = home->get_global_rect();
            // The popup is given the button's centre: a button at (100, 200) sized 80 by 60 gives
            // (140, 230).
            const engine::Vector2 target = rect.position + rect.size * 0.5;
            engine::Dictionary msg;
            msg.set("target_gloabl_pos", engine::Array{target.x, target.y});
            msg.set("activity_icon", home->icon()->get_texture());
            // Translated here, since the popup receives the name as finished text and the button's
            // title holds a key.
            msg.set("activity_name", engine_of(*this).translation().tr(home->title()->get_text()));
            ui->enqueue_or_open_ui(panel_names::UNLOCK_MODULE, msg);
        }
        if (auto* tutorials = service<TutorialManager>(*this); tutorials && title->menus) {
            tutorials->show_panel_by_control(title->menus->gatcha_button, TutorialManager::GATCHA,
                                             FINGER_DELAY, true);
        }
    }
    // Comes last, so listeners to offer_processed run after the popup and the finger have been
    // requested.
    close();
}

void PanelChestOffer::close() {
    if (closed_) return;
    // Set before the signal, so a listener that leads back here does not emit or close a second
    // time. The signal goes out while the panel is still open, and also when there is no UI
    // service.
    closed_ = true;
    offer_processed.emit();
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
