/*
 * Lists the stats in scrolling rows that come in two kinds. The constructor adds one row per entry
 * of KEYS, and each of these fills itself with its general explanation in _ready. On request,
 * show_detail appends rows made by the stat_detail_item factory, which show_item fills with the
 * run's values, and moves the spacer in behind them. Closing goes through the UI service.
 */
#include "game/assets/ui_res/statdetail_ui/panel_stat_detail.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/ui.h"
#include "game/singletons/utils.h"
#include "game/ui/menus/ingame/stat_explanation.h"

namespace game {

StatDetailItem::StatDetailItem(std::string stat_key)
    : engine::HBoxContainer("StatDetailItem"), key(std::move(stat_key)) {
    add_theme_constant_override("separation", 20);
    auto* frame = add_new<engine::Control>("Icon");
    frame->set_custom_minimum_size({72, 72});
    // The picture sits in a plain Control of fixed size and fills it by its anchors, so textures
    // of different sizes leave the row's layout alone.
    icon_ = frame->add_new<engine::TextureRect>("Icon");
    icon_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    auto* column = add_new<engine::VBoxContainer>("VBoxContainer");
    column->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    name_ = column->add_new<engine::Label>("Name");
    name_->add_theme_color_override("font_color", panel_look::ACCENT);
    name_->add_theme_font_size_override("font_size", text_size::HINT);
    decs_ = column->add_new<engine::RichTextLabel>("Decs");
    decs_->set_fit_content_height(true);
    decs_->add_theme_font_size_override("font_size", text_size::CAPTION);
}

// Shared by both kinds of row. The icon is looked up by the lower-case key, while the label gets
// the key as given. An empty path clears the icon; without an ItemService the icon stays as it
// was.
void StatDetailItem::show_icon_and_name(const std::string& stat_key) {
    if (const auto* items = service<ItemService>(*this)) {
        const std::string path = items->get_stat_small_icon(Text::lower(stat_key));
        icon_->set_texture(path.empty() ? nullptr : engine_of(*this).textures().load(path));
    }
    name_->set_text(stat_key);
}

void StatDetailItem::_ready() {
    // Rows made without a key are filled by show_item, which does not set key. Returning here
    // keeps _ready from replacing their text.
    if (key.empty()) return;
    show_icon_and_name(key);
    decs_->set_text("INFO_" + key);
}

void StatDetailItem::show_item(const std::string& state_key, const std::string& /*desc*/) {
    show_icon_and_name(state_key);
    const Utils* utils = service<Utils>(*this);
    // The value is looked up by the lower-case key, and without Utils the explanation is written
    // for 0.0.
    const double v = utils ? utils->get_stat(Text::lower(state_key)) : 0.0;
    decs_->set_text(stat_explanation(*this, state_key, v, true));
}

PanelStatDetail::PanelStatDetail() : engine::Control(NAME) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* dim = add_new<engine::ColorRect>("Backdrop");
    dim->set_color(panel_look::BACKDROP);
    dim->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* content = add_new<engine::PanelContainer>("Content");
    content->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT, 40);
    content->add_theme_stylebox_override("panel", panel_look::board());
    auto* margin = content->add_new<engine::MarginContainer>("MarginContainer");
    auto* column = margin->add_new<engine::VBoxContainer>("Column");
    auto* top = column->add_new<engine::HBoxContainer>("Top");
    auto* title = top->add_new<engine::Label>("Title", "STAT_DETAIL_TITLE");
    title->add_theme_font_size_override("font_size", text_size::ACTION);
    title->add_theme_color_override("font_color", panel_look::ACCENT);
    title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = top->add_new<engine::Button>("Close", "MENU_BACK");
    close_->pressed.connect(this, &PanelStatDetail::on_close);
    auto* scroll = column->add_new<engine::ScrollContainer>("ScrollContainer");
    scroll->set_v_size_flags(engine::SIZE_EXPAND_FILL);
    rows_ = scroll->add_new<engine::VBoxContainer>("VBoxContainer");
    rows_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    rows_->add_theme_constant_override("separation", 24);
    // Each row gets its own std::string, because KEYS is walked as views and the row keeps its key
    // until _ready.
    for (std::string_view k : KEYS)
        rows_->add_child(std::make_unique<StatDetailItem>(std::string(k)));
    empty_space_ = add_new<engine::Control>("EmptySpace");
    empty_space_->set_custom_minimum_size({0, 120});
    empty_space_->hide();
    // The default factory makes rows with an empty key. A replacement must return a row and must
    // not be left empty, because show_detail calls it and uses the result unchecked.
    stat_detail_item = [] { return std::make_unique<StatDetailItem>(); };
}

void PanelStatDetail::show_detail() {
    for (std::string_view k : KEYS) {
        // The row joins the list before it is filled, as show_item looks up its services through
        // the row itself. Rows already in the list are kept.
        auto* row = rows_->add_child(stat_detail_item());
        row->show_item(std::string(k), "");
    }
    // remove_child hands over ownership and add_child passes it to the list. empty_space_ is only
    // a raw pointer to the same node, so it still holds after the move, and the spacer hidden
    // since construction can be shown.
    auto moved = remove_child(empty_space_);
    if (moved) rows_->add_child(std::move(moved));
    empty_space_->show();
}

engine::BaseButton* PanelStatDetail::close_control() const { return close_; }

void PanelStatDetail::on_close() {
    // Without a UI service the press does nothing.
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
