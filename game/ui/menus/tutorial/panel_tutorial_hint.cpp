/*
 * Works through TutorialManager's queued_tutorials one request at a time: dims the screen around
 * the requested control, points a hand and a text at it and takes the tap in its place. go_on
 * picks the next request, show_after waits out the delay and shows it, and _process keeps it on
 * its control. A tap, or a target that vanishes, ends the showing, drops the request and calls
 * go_on again, but only the tap saves the tutorial as done. busy_ spans delay and showing,
 * showing_ the showing alone.
 */
#include "game/ui/menus/tutorial/panel_tutorial_hint.h"

#include <algorithm>
#include <memory>

#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/dim_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/style_box.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_look.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/ui/menus/ingame/inventory_small_element.h"
#include "game/ui/menus/shop/shop_item.h"

namespace game {

namespace {

constexpr double GAP = 12;
// place() measures against this fixed layout size, not against the size of the window.
constexpr double SCREEN_WIDTH = 1080;
constexpr double SCREEN_HEIGHT = 1920;

}  // namespace

PanelTutorialHint::PanelTutorialHint() : engine::Control(NAME) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // The hints lead through panels shown over a paused run too.
    set_process_mode(engine::ProcessMode::ALWAYS);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    dim_ = add_new<engine::DimRect>("Dim");
    dim_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    dim_->set_color(DIM);
    tap_area_ = add_new<engine::Button>("TapArea");
    // One empty style for all five states leaves the button without a look of its own, while it
    // still takes the tap over the hole.
    auto empty = std::make_shared<engine::StyleBoxEmpty>();
    for (const char* style : {"normal", "hover", "pressed", "focus", "disabled"})
        tap_area_->add_theme_stylebox_override(style, empty);
    tap_area_->set_focus_mode(engine::FocusMode::NONE);
    tap_area_->pressed.connect(this, &PanelTutorialHint::tap);
    hand_ = add_new<engine::TextureRect>("Hand");
    hand_->set_custom_minimum_size({HAND_SIZE, HAND_SIZE});
    hand_->set_size({HAND_SIZE, HAND_SIZE});
    hand_->set_expand(true);
    hand_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    hand_->set_mouse_filter(engine::MouseFilter::IGNORE);
    text_ = add_new<engine::Label>("Text");
    text_->add_theme_font_size_override("font_size", 44);
    text_->add_theme_color_override("font_color", panel_look::TEXT);
    text_->add_theme_color_override("font_outline_color", panel_look::OUTLINE);
    text_->add_theme_constant_override("outline_size", 8);
    text_->set_align(engine::HAlign::CENTER);
    text_->set_autowrap(true);
    text_->set_custom_minimum_size({TEXT_WIDTH, 0});
    text_->set_mouse_filter(engine::MouseFilter::IGNORE);
    hide();
}

void PanelTutorialHint::_ready() {
    hand_->set_texture(engine_of(*this).textures().load(HAND_ICON));
    set_process(true);
    go_on();
}

void PanelTutorialHint::open(const engine::Dictionary& /*msg*/) { go_on(); }

TutorialManager* PanelTutorialHint::manager() const { return service<TutorialManager>(*this); }

std::string PanelTutorialHint::hint_text_key(int64_t type) {
    switch (type) {
        case TutorialManager::LEVEL_UP: return "TUTORIAL_LEVEL_UP";
        case TutorialManager::SHOP_BUY: return "TUTORIAL_SHOP_BUY";
        case TutorialManager::SHOP_COMBINE1: return "TUTORIAL_SHOP_COMBINE1";
        case TutorialManager::SHOP_COMBINE2: return "TUTORIAL_SHOP_COMBINE2";
        case TutorialManager::SHOP_COMBINE3: return "TUTORIAL_SHOP_COMBINE3";
        case TutorialManager::SHOP_LOCK: return "TUTORIAL_SHOP_LOCK";
        default: return "TUTORIAL_TAP_HERE";
    }
}

void PanelTutorialHint::go_on() {
    TutorialManager* tutorial = manager();
    if (busy_ || !tutorial || !is_inside_tree()) return;
    auto& queue = tutorial->queued_tutorials;
    for (auto it = queue.begin(); it != queue.end();) {
        // A request without a control (the movement step) waits for the full overlay.
        if (!it->node.get_unchecked()) {
            ++it;
            continue;
        }
        // The raw pointer is set but the handle is empty: the control existed and was freed, so
        // the request can no longer show and is removed, as is one already completed.
        if (!it->node || tutorial->is_complete_tutorial(it->type)) {
            it = queue.erase(it);
            continue;
        }
        // Set before the start, so that a call of go_on during the delay cannot begin a second
        // showing. The request itself stays queued until drop() removes it.
        busy_ = true;
        start(show_after(it->node, it->type, it->delay));
        return;
    }
}

engine::Task<> PanelTutorialHint::show_after(engine::Handle<const engine::Node> control,
                                             int64_t type, double delay) {
    if (delay > 0) co_await engine::wait_seconds(this, delay);
    // Looked at again after the delay, in which the control may have been freed or hidden or the
    // tutorial completed elsewhere. The arguments are copies, so changes to the queue meanwhile do
    // not touch them.
    const auto* target = dynamic_cast<const engine::Control*>(control.get());
    TutorialManager* tutorial = manager();
    if (!target || !target->is_visible_in_tree() || !tutorial ||
        tutorial->is_complete_tutorial(type)) {
        // Both steps come before go_on, which would otherwise pick the same request again or
        // return at once on busy_.
        drop(type);
        busy_ = false;
        go_on();
        co_return;
    }
    control_ = control;
    type_ = type;
    text_->set_text(tr(hint_text_key(type)));
    // The text is translated already, so the label must not look it up as a key again.
    text_->set_auto_translate(false);
    place(*target);
    showing_ = true;
    show();
}

void PanelTutorialHint::place(const engine::Control& control) {
    const engine::Rect2 rect = control.get_global_rect();
    dim_->set_hole(rect);
    tap_area_->set_position(rect.position);
    tap_area_->set_size(rect.size);
    // Hand and text go to the side with more room. A control at y 200, 100 high, has its centre at
    // 250, under 960, so the hand starts at 312, below it; one at y 1500 gets the hand above,
    // ending at 1488, and the text above that.
    const bool below = rect.position.y + rect.size.y / 2 < SCREEN_HEIGHT / 2;
    const double hand_x = std::clamp(rect.position.x + rect.size.x / 2 - HAND_SIZE / 2, 0.0,
                                     SCREEN_WIDTH - HAND_SIZE);
    const double hand_y = below ? rect.end().y + GAP : rect.position.y - HAND_SIZE - GAP;
    hand_->set_position({hand_x, hand_y});
    // The hand points up at a control above it, down at one below.
    hand_->set_flip_v(!below);
    const double text_height = text_->get_combined_minimum_size().y;
    const double text_y = below ? hand_y + HAND_SIZE + GAP : hand_y - text_height - GAP;
    text_->set_position({(SCREEN_WIDTH - TEXT_WIDTH) / 2, text_y});
}

void PanelTutorialHint::_process(double /*delta*/) {
    if (!showing_) return;
    const auto* target = dynamic_cast<const engine::Control*>(control_.get());
    if (!target || !target->is_visible_in_tree()) {
        // Copied because finish_showing resets type_ to -1, and drop needs the real type.
        const int64_t type = type_;
        finish_showing();
        drop(type);
        go_on();
        return;
    }
    // Popups take their place a frame after they show: the hole follows.
    place(*target);
}

// Removes each request of this type, whatever its control, so a duplicate does not show the same
// hint again.
void PanelTutorialHint::drop(int64_t type) {
    TutorialManager* tutorial = manager();
    if (!tutorial) return;
    auto& queue = tutorial->queued_tutorials;
    queue.erase(std::remove_if(queue.begin(), queue.end(),
                               [type](const auto& request) { return request.type == type; }),
                queue.end());
}

void PanelTutorialHint::finish_showing() {
    showing_ = false;
    busy_ = false;
    control_.reset();
    type_ = -1;
    hide();
}

void PanelTutorialHint::tap() {
    if (!showing_) return;
    const int64_t type = type_;
    // The request was made with a control to act on; the hint only reads it until now.
    auto* target = const_cast<engine::Node*>(control_.get());
    // Type and target are read above because this clears both. The request is dropped and saved
    // before the action, so that go_on at the end finds it gone and sees whatever the action
    // queued.
    finish_showing();
    drop(type);
    if (auto* progress = service<ProgressData>(*this)) progress->save_tutorial(type);
    // The tap area covers the control, so the press is passed on by hand for these two types;
    // other types are only marked as done. The shop card is looked for as the target's
    // grandparent.
    if (target && type == TutorialManager::SHOP_BUY) {
        engine::Node* parent = target->get_parent();
        if (auto* card = dynamic_cast<ShopItem*>(parent ? parent->get_parent() : nullptr))
            card->_on_BuyButton_pressed();
    } else if (target && type == TutorialManager::SHOP_COMBINE1) {
        if (auto* cell = dynamic_cast<InventorySmallElement*>(target))
            cell->_on_InventoryElement_pressed2();
    }
    go_on();
}

}  // namespace game
