/*
 * Builds the pause menu once, hidden, and from then on only shows, fills and hides it. The
 * constructor creates four pages inside `menus_` and two popups beside it, then wires the pages'
 * signals so that each Cancel leads back to the main page. `pause` brings the menu up and the
 * resume handler takes it down, each telling listeners through a signal. When the main page opens
 * an options panel, the switches on that panel are forwarded through `menu_options`, so listeners
 * need to connect only there.
 */
#include "game/ui/menus/ingame/pause_menu.h"

#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/ui/color_rect.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tween_manager.h"
#include "game/ui/menus/ingame/ingame_main_menu.h"
#include "game/ui/menus/ingame/ingame_menus.h"
#include "game/ui/menus/ingame/item_popup.h"
#include "game/ui/menus/ingame/menu_confirm.h"
#include "game/ui/menus/ingame/menu_options.h"
#include "game/ui/menus/ingame/menu_restart.h"
#include "game/ui/menus/ingame/simple_menu_options.h"
#include "game/ui/menus/ingame/stat_popup.h"

namespace game {

namespace {
constexpr double MARGIN = 24;
}  // namespace

PauseMenu::PauseMenu() : engine::Control("PauseMenu") {
    // `pause` stops the tree this node lives in, so without this mode the menu's own buttons would
    // stop with it.
    set_process_mode(engine::ProcessMode::ALWAYS);
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* backdrop = add_new<engine::ColorRect>("Backdrop", panel_look::BACKDROP);
    backdrop->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);

    menus_ = add_new<IngameMenus>();
    menus_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT, MARGIN);
    menus_->set_alignment(engine::BoxContainer::Alignment::CENTER);
    main_menu_ = menus_->add_page(std::make_unique<IngameMainMenu>());
    menu_options = menus_->add_page(std::make_unique<MenuOptions>());
    menu_confirm_ = menus_->add_page(std::make_unique<MenuConfirm>());
    menu_restart_ = menus_->add_page(std::make_unique<MenuRestart>());

    item_popup_ = add_child(std::make_unique<ItemPopup>());
    stat_popup_ = add_child(std::make_unique<StatPopup>());
    // The main page only borrows the popups; they are children of this menu, beside the pages.
    main_menu_->item_popup = item_popup_;
    main_menu_->stat_popup = stat_popup_;

    main_menu_->resume_button_pressed.connect(this, &PauseMenu::on_resume_button_pressed);
    main_menu_->restart_button_pressed.connect(
        this, [this] { menus_->switch_page(main_menu_, menu_restart_); });
    main_menu_->leave_panel_missing.connect(
        this, [this] { menus_->switch_page(main_menu_, menu_confirm_); });
    main_menu_->options_opened.connect(this, &PauseMenu::relay_run_switches);
    menu_restart_->cancel_button_pressed.connect(
        this, [this] { menus_->switch_page(menu_restart_, main_menu_); });
    menu_confirm_->cancel_button_pressed.connect(
        this, [this] { menus_->switch_page(menu_confirm_, main_menu_); });
    hide();
}

void PauseMenu::pause() {
    paused.emit();
    if (auto* progress = service<ProgressData>(*this)) progress->update_mouse_cursor(true);
    show();
    // Starts from nothing so the tween can grow the menu to full scale around half its size, (540,
    // 960) for a 1080 by 1920 menu. Without a TweenManager the scale is set back to 1 at once, or
    // the menu would stay invisible over a paused game.
    set_scale({0, 0});
    if (auto* tweens = service<TweenManager>(*this)) {
        tweens->do_panel_show(this, {1, 1}, get_size() / 2);
    } else {
        set_scale({1, 1});
    }
    get_tree()->set_pause(true);
    init();
    if (auto* other = service<OtherData>(*this)) other->save();
}

void PauseMenu::init() { main_menu_->init(); }

void PauseMenu::on_resume_button_pressed() {
    if (auto* progress = service<ProgressData>(*this)) progress->update_mouse_cursor();
    hide();
    unpaused.emit();
}

// Other kinds of panel, a null pointer and a panel without run switches are ignored. For the rest,
// a switch's signal is emitted again by `menu_options` with the same value.
void PauseMenu::relay_run_switches(engine::Node* options_panel) {
    auto* options = dynamic_cast<SimpleMenuOptions*>(options_panel);
    if (!options || !options->run_switches()) return;
    MenuOptions* shown = options->run_switches();
    shown->character_highlighting_changed.connect(
        menu_options, [this](bool on) { menu_options->character_highlighting_changed.emit(on); });
    shown->hp_bar_on_character_changed.connect(
        menu_options, [this](bool on) { menu_options->hp_bar_on_character_changed.emit(on); });
    shown->weapon_highlighting_changed.connect(
        menu_options, [this](bool on) { menu_options->weapon_highlighting_changed.emit(on); });
}

}  // namespace game
