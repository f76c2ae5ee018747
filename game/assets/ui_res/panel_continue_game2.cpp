/*
 * Asks whether to give up the run and carries out the answer. The No button, the close button and
 * the close widget share one handler, which only closes the dialog; Yes starts the coroutine
 * `quit_run()`, which clears the run, waits for the fade cover, changes the scene and closes the
 * dialog last. `quitting_` ties the two paths together: once it is set, further presses of either
 * kind do nothing and the dialog stays until the coroutine closes it.
 */
#include "game/assets/ui_res/panel_continue_game2.h"

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_button.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/danger_pack_manager.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/fade_cover.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

constexpr double BOARD_WIDTH = 820;

// The parent owns the button through the `unique_ptr`; the returned pointer only refers to it.
// With no least width and `SIZE_EXPAND_FILL`, No and Yes share the width of their row, while a
// button placed straight in the column gets a row to itself.
engine::Button* dialog_button(engine::Node* parent, const char* name, const char* text_key) {
    auto* button = parent->add_child(std::make_unique<MyMenuButton>(name, text_key));
    button->set_custom_minimum_size({0, 110});
    button->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    button->add_theme_font_size_override("font_size", text_size::ACTION);
    return button;
}

}  // namespace

PanelContinueGame2::PanelContinueGame2() : engine::Control(NAME) {
    // Opened over the pause menu, which holds the tree paused.
    set_process_mode(engine::ProcessMode::ALWAYS);
    const PanelBoard parts = add_centred_board(*this, {.width = BOARD_WIDTH});
    // Kept for the show tween, which `_ready()` starts.
    board_ = parts.board;
    auto* header = parts.column->add_new<engine::HBoxContainer>("Header");
    auto* title = header->add_new<engine::Label>("Title", "QUIT_TITLE");
    title->add_theme_font_size_override("font_size", text_size::TITLE);
    title->add_theme_color_override("font_color", panel_look::ACCENT);
    title->set_align(engine::HAlign::CENTER);
    title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = header->add_new<PanelClose>();
    close_->close_handler_from_parent = true;
    dec_ = add_board_label(parts.column, "Dec", text_size::LEAD);
    dec_->set_autowrap(true);
    auto* buttons = parts.column->add_new<engine::HBoxContainer>("Buttons");
    buttons->add_theme_constant_override("separation", 24);
    no_ = dialog_button(buttons, "BtnNo", "MENU_NO");
    yes_ = dialog_button(buttons, "BtnYes", "MENU_YES");
    close_button_ = dialog_button(parts.column, "CloseButton", "MENU_BACK");
}

void PanelContinueGame2::_ready() {
    yes_->pressed.connect(this, &PanelContinueGame2::_on_BtnYes_pressed);
    no_->pressed.connect(this, &PanelContinueGame2::_on_BtnNo_pressed);
    close_button_->pressed.connect(this, &PanelContinueGame2::_on_BtnNo_pressed);
    close_->close_event.connect(this, [this](const std::string&) { _on_BtnNo_pressed(); });
    dec_->set_text(DEC_TEXT);
    if (auto* tweens = service<TweenManager>(*this)) tweens->do_panel_show(board_);
}

engine::BaseButton* PanelContinueGame2::close_control() const { return close_->button(); }

void PanelContinueGame2::close() {
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

void PanelContinueGame2::_on_BtnNo_pressed() {
    // Ignored during a quit, since `quit_run()` still works through this panel after its wait.
    if (!quitting_) close();
}

void PanelContinueGame2::_on_BtnYes_pressed() {
    if (quitting_) return;
    // Set before the coroutine starts, so that a second press can't run it again and count one run
    // twice in `game_end_count`.
    quitting_ = true;
    start(quit_run());
}

// The steps before the `co_await` run without waiting, so the run is cleared and counted before
// the fade has played. Each service is optional: a missing one skips its own step and the rest
// goes on.
engine::Task<> PanelContinueGame2::quit_run() {
    if (auto* run = service<RunData>(*this)) run->reset();
    if (auto* progress = service<ProgressData>(*this)) progress->reset_run_state();
    // The pause belongs to the tree and not to this dialog, so it is lifted here for the title
    // screen that follows.
    get_tree()->set_pause(false);
    if (auto* app = service<App>(*this)) app->change_from_game(true);
    if (auto* players = service<PlayerData>(*this)) {
        ++players->getPlayer().game_end_count;
        // Saved before the wait, so the count is stored even if the fade never finishes.
        players->save();
    }
    auto* ui = service<UI>(*this);
    // Without the UI service, or if the opened panel is no `FadeCover`, `cover` is null and the
    // scene changes with no fade.
    if (auto* cover = ui ? dynamic_cast<FadeCover*>(ui->open(FadeCover::PANEL_NAME)) : nullptr) {
        cover->play_anim_in();
        // A cover freed before it covered the screen leaves the run all the same.
        co_await cover->animation_in_completed;
    }
    // The advert and the scene change come after the wait, when the cover hides the screen.
    if (auto* ads = service<AdManager>(*this)) ads->show_inter(AdManager::QUIT_BATTLE_ITNER);
    const auto* menus = service<MenuData>(*this);
    // A failed scene change is logged and nothing more: the steps below still run, so the dialog
    // closes either way.
    if (menus && get_tree()->change_scene(menus->title_screen_scene) != engine::Error::OK)
        engine_of(*this).log().error("quit: no title screen at " + menus->title_screen_scene);
    if (auto* packs = service<DangerPackManager>(*this)) packs->danger_cancel();
    // Calls `close()` directly, because `_on_BtnNo_pressed()` does nothing while `quitting_` is
    // set.
    close();
}

}  // namespace game
