/*
 * Keeps a list of items, mirrors the selected one in the button's own text and icon, and builds a
 * fresh popup each time the list opens. The popup is a canvas layer holding a full-size blocker, a
 * panel and a column of buttons, one per item. Pressing one goes through choose(), which closes
 * the list, selects and then emits. The popup_ handle holds the open state, and hide_popup() is
 * what clears it.
 */
#include "engine/ui/option_button.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_event.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/box_container.h"
#include "engine/ui/panel_container.h"

namespace engine {
namespace {

constexpr int POPUP_LAYER = 100;

}  // namespace

OptionButton::OptionButton(std::string name) : Button(std::move(name)) {
    set_theme_types({"OptionButton", "Button"});
    set_text_align(HAlign::LEFT);
    // Keeps the list from staying open over a button that is no longer visible in the tree.
    visibility_changed.connect(this, [this] {
        if (!is_visible_in_tree()) hide_popup();
    });
}

void OptionButton::add_item(std::string text, int id) {
    add_icon_item(nullptr, std::move(text), id);
}

void OptionButton::add_icon_item(std::shared_ptr<Texture> icon, std::string text, int id) {
    // A negative id becomes the item's index, counted before the push: the third item gets 2.
    items_.push_back({std::move(text), std::move(icon), id < 0 ? get_item_count() : id, false});
    // The first item added is selected at once, without `item_selected`; the same holds after
    // clear().
    if (selected_ < 0) select(0);
}

void OptionButton::clear() {
    items_.clear();
    select(-1);
}

void OptionButton::set_item_disabled(int index, bool disabled) {
    if (index >= 0 && index < get_item_count())
        items_[static_cast<size_t>(index)].disabled = disabled;
}

int OptionButton::get_selected_id() const {
    return selected_ < 0 ? -1 : items_[static_cast<size_t>(selected_)].id;
}

void OptionButton::select(int index) {
    // An index out of range leaves the selection as it was. A disabled item can still be selected
    // from code.
    if (index < -1 || index >= get_item_count()) return;
    selected_ = index;
    if (index < 0) {
        set_text("");
        set_icon(nullptr);
        return;
    }
    const Item& item = items_[static_cast<size_t>(index)];
    set_text(item.text);
    set_icon(item.icon);
}

void OptionButton::choose(int index) {
    // The list closes and the selection changes before the signal, so handlers already see the new
    // state.
    hide_popup();
    select(index);
    item_selected.emit(index);
}

bool OptionButton::is_popup_open() const {
    CanvasLayer* layer = popup_.get();
    // A layer waiting for deletion counts as closed.
    return layer && !layer->is_queued_for_deletion();
}

void OptionButton::show_popup() {
    if (is_popup_open() || items_.empty() || !is_inside_tree()) return;
    auto layer = std::make_unique<CanvasLayer>("OptionPopup", POPUP_LAYER);
    auto* blocker = layer->add_new<Control>("Outside");
    blocker->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    blocker->gui_input.connect(this, [this](const InputEvent& e) {
        if (const auto* mb = e.as<MouseButtonEvent>(); mb && mb->pressed) hide_popup();
    });
    auto* panel = blocker->add_new<PanelContainer>("Panel");
    panel->set_theme_type_variation("OptionPopup");
    auto* list = panel->add_new<VBoxContainer>("Items");
    list->add_theme_constant_override("separation", 0);
    for (int i = 0; i < get_item_count(); ++i) {
        const Item& item = items_[static_cast<size_t>(i)];
        auto* b = list->add_new<Button>("Item" + std::to_string(i), item.text);
        b->set_theme_type_variation("OptionItem");
        b->set_flat(true);
        b->set_text_align(HAlign::LEFT);
        b->set_icon(item.icon);
        b->set_disabled(item.disabled);
        b->pressed.connect(this, [this, i] { choose(i); });
    }
    Rect2 at = get_screen_rect();
    panel->set_custom_minimum_size({at.size.x, 0});
    // The layer joins the tree before the panel is measured, because text is sized with fonts
    // reached through the tree.
    popup_ = add_child(std::move(layer));
    Vector2 size = panel->get_combined_minimum_size();
    const double screen_h = require<Screen>().get_viewport_size().y;
    // With the button from y 560 to 600, a list 150 high and a screen of 720, 750 doesn't fit, so
    // the list opens above at 410. The floor of 0 keeps its top on the screen.
    double y = at.end().y + size.y <= screen_h ? at.end().y : std::max(at.position.y - size.y, 0.0);
    panel->set_position({at.position.x, y});
    auto buttons = get_popup_buttons();
    if (selected_ >= 0 && selected_ < static_cast<int>(buttons.size()))
        buttons[static_cast<size_t>(selected_)]->grab_focus();
}

void OptionButton::hide_popup() {
    // Deletion is queued, since choose() runs inside the `pressed` signal of a button in this very
    // list. Resetting the handle makes the list count as closed right away.
    if (CanvasLayer* layer = popup_.get()) layer->queue_free();
    popup_.reset();
}

std::vector<Button*> OptionButton::get_popup_buttons() const {
    std::vector<Button*> out;
    CanvasLayer* layer = popup_.get();
    // The path must match the node names given in show_popup().
    Node* list = layer ? layer->get_node_or_null("Outside/Panel/Items") : nullptr;
    if (!list) return out;
    for (size_t i = 0; i < list->get_child_count(); ++i) {
        if (auto* b = dynamic_cast<Button*>(list->get_child(i))) out.push_back(b);
    }
    return out;
}

// Room kept for the arrow at the right of the content; _draw() places the arrow there, one
// separation past the content's end.
double OptionButton::reserved_right() const {
    return get_theme_constant("arrow_size") + get_theme_constant("h_separation");
}

void OptionButton::_draw(DrawList& draw) {
    Button::_draw(draw);
    const double s = get_theme_constant("arrow_size");
    const Rect2 content = content_rect();
    const double x = content.end().x + get_theme_constant("h_separation");
    const double y = std::floor(get_size().y / 2);
    // Wide side on top, tip below: with a size of 12 and y at 20 it spans 17 to 23.
    const Vector2 arrow[] = {{x, y - s / 4}, {x + s, y - s / 4}, {x + s / 2, y + s / 4}};
    draw.polygon(arrow, get_current_font_color());
}

void OptionButton::exit_tree_internal() {
    hide_popup();
    Button::exit_tree_internal();
}

}  // namespace engine
