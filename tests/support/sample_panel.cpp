/*
 * Builds the whole panel in the constructor as one column: title, rich text, status line, a row of
 * buttons and a scrolling list. The enabled buttons and the list rows hand their text to say(),
 * which rewrites the status line with a running count.
 */
#include "support/sample_panel.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"

using namespace engine;

SamplePanel::SamplePanel() : PanelContainer("SamplePanel") {
    set_anchors_and_offsets_preset(LayoutPreset::TOP_WIDE, 60);
    auto* column = add_new<VBoxContainer>("Column");

    auto* title = column->add_new<Label>("Title", "Scrap Heap Workshop");
    title->add_theme_font_size_override("font_size", 52);
    title->set_align(HAlign::CENTER);
    auto* notes = column->add_new<RichTextLabel>(
        "Notes",
        "Rivet gun: damage [color=#00ff00]+12[/color], speed [color=red]-5%[/color]\n"
        "[center]修理机器人 · ロボット工房[/center]");
    notes->set_fit_content_height(true);
    status_ = column->add_new<Label>("Status", "Tap a button or a part");
    status_->add_theme_color_override("font_color", Color::from_rgba8(242, 166, 60));

    auto* buttons = column->add_new<HBoxContainer>("Buttons");
    for (const char* name : {"Build", "Scrap"}) {
        auto* b = buttons->add_new<Button>(name, name);
        b->set_h_size_flags(SIZE_EXPAND_FILL);
        // Capturing the bare pointer is enough, as it points to a string literal that outlives the
        // loop.
        b->pressed.connect(this, [this, name] { say(std::string("Pressed ") + name); });
    }
    // Disabled and connected to nothing, so it never reaches the status line.
    buttons->add_new<Button>("Locked", "Locked")->set_disabled(true);

    parts_ = column->add_new<ScrollContainer>("Parts");
    // The list scrolls inside this height rather than stretching the column to fit all its rows.
    parts_->set_custom_minimum_size({0, 300});
    parts_->set_horizontal_scroll_mode(ScrollContainer::ScrollMode::DISABLED);
    auto* list = parts_->add_new<VBoxContainer>("List");
    for (const char* part : PARTS) {
        std::string node_name(part);
        std::erase(node_name, ' ');
        auto* row = list->add_new<Button>(node_name, part);
        row->set_text_align(HAlign::LEFT);
        row->pressed.connect(this, [this, part] { say(std::string("Picked ") + part); });
    }
}

// The count is raised before it is shown and shared by buttons and rows: "Pressed Build (1)", then
// "Picked Oil Pump (2)".
void SamplePanel::say(const std::string& what) {
    status_->set_text(what + " (" + std::to_string(++presses_) + ")");
}
