/*
 * Shows the zones as a scrolling column of cards and turns a choice into a change of scene. The
 * constructor lays out the frame with an empty list, and _ready adds the cards in the order of the
 * zone service's list. Choosing records the zone in RunData, going back informs RunData and App,
 * and both then leave through change_scene with a path from MenuData. Services are looked up at
 * each use, and a missing one skips the step that needs it.
 */
#include "game/ui/menus/run/zone_selection.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/input/input_event.h"
#include "engine/ui/box_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/singletons/app.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/zone_service.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/run/zone_cards.h"

namespace game {

namespace {

void change_scene(engine::Node& node, const std::string& path) {
    // A failed change is only written to the log with its path; the caller learns nothing of it.
    if (node.get_tree()->change_scene(path) != engine::Error::OK)
        engine_of(node).log().error("zone selection -> no scene at " + path);
}

}  // namespace

ZoneSelection::ZoneSelection() : engine::Control("ZoneSelection") {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* ground = add_new<engine::ColorRect>("Ground", engine::Color::from_rgba8(38, 34, 48));
    ground->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* column = add_new<engine::VBoxContainer>("Column");
    column->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT, 48);
    column->add_theme_constant_override("separation", 24);
    auto* title = column->add_new<engine::Label>("Title", "SELECT_ZONE_TITLE");
    title->add_theme_font_size_override("font_size", text_size::DISPLAY);
    title->add_theme_color_override("font_color", panel_look::ACCENT);
    title->set_align(engine::HAlign::CENTER);
    auto* scroll = column->add_new<engine::ScrollContainer>("Scroll");
    scroll->set_horizontal_scroll_mode(engine::ScrollContainer::ScrollMode::DISABLED);
    scroll->set_v_size_flags(engine::SIZE_EXPAND_FILL);
    cards_ = scroll->add_new<engine::VBoxContainer>("Cards");
    cards_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    cards_->add_theme_constant_override("separation", 16);
    return_ = column->add_new<MyMenuButton>("ReturnButton", "MENU_BACK");
    return_->add_theme_font_size_override("font_size", text_size::TITLE);
    return_->set_custom_minimum_size({420, 140});
    return_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    return_->pressed.connect(this, &ZoneSelection::_on_returnBtn_pressed);
    set_process_input(true);
}

void ZoneSelection::_ready() {
    const auto* zones = service<ZoneService>(*this);
    const auto* progress = service<ProgressData>(*this);
    // Without both services the list stays empty, while the return button from the constructor is
    // still there to leave by.
    if (!zones || !progress) return;
    const auto& unlocked = progress->zones_unlocked;
    // The id of the list entry before the current one, not my_id minus one; 0 until a zone has
    // been handled. With zones 1, 2, 3 and only 1 unlocked, zone 1 gets a choose card, zone 2 is
    // closed with 1 as its opener, and zone 3 is closed with 2.
    int64_t previous = 0;
    bool first = true;  // the first card takes the focus (a closed one has none to take)
    for (const auto& zone : zones->zones) {
        // An empty entry is passed over before first and previous change, so it neither uses up
        // the focus nor breaks the chain of openers.
        if (!zone) continue;
        if (std::find(unlocked.begin(), unlocked.end(), zone->my_id) != unlocked.end()) {
            auto* card = cards_->add_child(std::make_unique<ZoneUI>());
            card->set_zone_data(*zone);
            card->choose_button_pressed.connect(this, &ZoneSelection::on_choose_button_pressed);
            if (first) card->focus();
        } else {
            auto* card = cards_->add_child(std::make_unique<ZoneUILocked>());
            card->set_zone_data(*zone, previous);
        }
        first = false;
        previous = zone->my_id;
    }
}

void ZoneSelection::_input(engine::InputEvent& event) {
    if (event.is_action_pressed("ui_cancel")) _on_returnBtn_pressed();
}

// Reached from both the return button and ui_cancel. RunData and App are told before the title
// screen is asked for.
void ZoneSelection::_on_returnBtn_pressed() {
    if (auto* run = service<RunData>(*this)) run->reload_music = false;
    if (auto* app = service<App>(*this)) app->change_from_game(false);
    if (const auto* menus = service<MenuData>(*this))
        change_scene(*this, menus->title_screen_scene);
}

void ZoneSelection::on_choose_button_pressed(ZoneUI* zone) {
    if (!zone) return;
    if (auto* progress = service<ProgressData>(*this)) progress->save();
    // Written before the scene change, so the run already holds the zone when the character
    // selection starts.
    if (auto* run = service<RunData>(*this)) run->current_zone = zone->my_id;
    if (const auto* menus = service<MenuData>(*this))
        change_scene(*this, menus->character_selection_scene);
}

}  // namespace game
