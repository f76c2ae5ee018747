/*
 * Shows character stats as rows of icon, title and number, and reports which row is focused or
 * hovered. A StatContainer reads its value through Utils by its key each time it is needed and
 * keeps no copy, so the text is only as fresh as the last `update_stat`. StatsContainer stacks
 * rows in one column and passes their signals on as its own; DoubleStatsContainer spreads them
 * over two columns with a button for the detail panel. Both hand updates and focus changes to the
 * rows listed in `all_stats`, so a row missing from that list is left out.
 */
#include "game/ui/menus/ingame/stat_container.h"

#include <cmath>
#include <memory>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/style_box.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/ui.h"
#include "game/singletons/utils.h"

namespace game {

namespace {

// Cuts the fraction off toward zero, so 12.9 gives "12" and -3.7 gives "-3", without the decimals
// std::to_string adds to a double. The value has to fit into 64 bits.
std::string whole(double v) { return std::to_string(static_cast<int64_t>(std::trunc(v))); }

}  // namespace

// The base class is initialised before the members, so the node's name is copied from `stat_key`
// before `key` takes the string over. An empty key gives the default node name.
StatContainer::StatContainer(std::string stat_key)
    : engine::HBoxContainer(stat_key.empty() ? "StatContainer" : stat_key),
      key(std::move(stat_key)) {
    add_theme_constant_override("separation", 12);
    icon_ = add_new<engine::TextureRect>("Icon");
    icon_->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    icon_->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    // The flat button is the part of the row that takes focus and the mouse; the visible title is
    // a label laid over it.
    label_ = add_new<engine::Button>("Label");
    label_->set_flat(true);
    label_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    label_->set_focus_mode(engine::FocusMode::ALL);
    title_ = label_->add_new<engine::Label>("Title");
    title_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    title_->set_valign(engine::VAlign::CENTER);
    title_->add_theme_font_size_override("font_size", FONT_SIZE);
    // The title covers the whole button and would otherwise catch the mouse, leaving the button
    // without its hover signals.
    title_->set_mouse_filter(engine::MouseFilter::IGNORE);
    value_ = add_new<engine::Label>("Value");
    // The value is a finished number, not a translation key.
    value_->set_auto_translate(false);
    value_->set_align(engine::HAlign::RIGHT);
    value_->set_valign(engine::VAlign::CENTER);
    value_->add_theme_font_size_override("font_size", FONT_SIZE);
    value_->set_custom_minimum_size({120, 0});
    set_custom_minimum_size({0, 52});

    // The value is read when the signal fires, so listeners get the current stat even if the row's
    // text is older.
    label_->focus_entered.connect(this, [this] { focused.emit(this, key, current_value()); });
    label_->focus_exited.connect(this, [this] { unfocused.emit(); });
    label_->mouse_entered.connect(this, [this] { hovered.emit(this, key, current_value()); });
    label_->mouse_exited.connect(this, [this] { unhovered.emit(); });
}

// Stats are looked up in lower case, "STAT_DODGE" as "stat_dodge". Without Utils the result is 0,
// which reads like a real zero.
double StatContainer::current_value() const {
    const Utils* utils = service<Utils>(*this);
    return utils ? utils->get_stat(Text::lower(key)) : 0.0;
}

void StatContainer::update_stat() {
    // The services are found through the node, so a row outside the tree keeps its old text.
    if (!is_inside_tree()) return;
    const double v = current_value();
    const std::string lower = Text::lower(key);
    std::string shown = whole(v);
    if (const RunData* run = service<RunData>(*this)) {
        const double dodge_cap = rule_number(run->effects, rules::DODGE_CAP);
        const double hp_cap = rule_number(run->effects, rules::HP_CAP);
        // Dodge shows its cap only once it is exceeded: with a cap of 60, a value of 75 reads "75
        // | 60" and 60 reads "60".
        if (lower == "stat_dodge" && v > dodge_cap) shown += " | " + whole(dodge_cap);
        // Max HP shows its cap whenever one is set, even if it isn't reached: a value of 30 under
        // a cap of 50 reads "30 | 50".
        if (lower == "stat_max_hp" && hp_cap < NO_HP_CAP) shown += " | " + whole(hp_cap);
    }
    value_->set_text(shown);
    if (const auto* items = service<ItemService>(*this)) {
        const std::string path = items->get_stat_small_icon(lower);
        // A stat without an icon path clears the texture, so no earlier picture stays behind.
        icon_->set_texture(path.empty() ? nullptr : engine_of(*this).textures().load(path));
    }
    title_->set_text(key);
    // The colour follows the exact value, not the cut and capped text: 0.5 reads "0" but is green,
    // and only an exact 0 is white.
    const engine::Color colour = v > 0   ? engine::Color(0, 1, 0)
                                 : v < 0 ? engine::Color(1, 0, 0)
                                         : engine::colors::WHITE;
    title_->add_theme_color_override("font_color", colour);
    value_->add_theme_color_override("font_color", colour);
}

void StatContainer::enable_focus() { label_->set_focus_mode(engine::FocusMode::ALL); }
void StatContainer::disable_focus() { label_->set_focus_mode(engine::FocusMode::NONE); }
// The row can still be focused by a click, but keyboard or gamepad navigation passes over it.
void StatContainer::disable_focus_except_mouse() {
    label_->set_focus_mode(engine::FocusMode::CLICK);
}
// Set on the button, because that is where the row's focus sits.
void StatContainer::set_neighbour_right(engine::Control* node) {
    label_->set_focus_neighbor(engine::Side::RIGHT, node);
}

StatsContainer::StatsContainer(std::string name) : engine::VBoxContainer(std::move(name)) {
    add_theme_constant_override("separation", 4);
}

// Only adds children. `_ready` lists and connects them, so rows have to be added before it runs to
// be updated or heard.
void StatsContainer::add_rows(const std::vector<std::string>& keys) {
    for (const auto& k : keys) add_child(std::make_unique<StatContainer>(k));
}

// Collects the rows among the children, skipping other nodes, and passes each row's signals on, so
// a listener connects once to the container instead of to every row.
void StatsContainer::_ready() {
    all_stats.clear();
    for (size_t i = 0; i < get_child_count(); ++i) {
        auto* row = dynamic_cast<StatContainer*>(get_child(i));
        if (!row) continue;
        all_stats.push_back(row);
        row->focused.connect(this, [this](engine::Control* b, const std::string& t, double v) {
            stat_focused.emit(b, t, v);
        });
        row->unfocused.connect(this, [this] { stat_unfocused.emit(); });
        row->hovered.connect(this, [this](engine::Control* b, const std::string& t, double v) {
            stat_hovered.emit(b, t, v);
        });
        row->unhovered.connect(this, [this] { stat_unhovered.emit(); });
    }
}

void StatsContainer::update_stats() {
    for (auto* row : all_stats) row->update_stat();
}
void StatsContainer::enable_focus() {
    for (auto* row : all_stats) row->enable_focus();
}
void StatsContainer::disable_focus() {
    for (auto* row : all_stats) row->disable_focus();
}
void StatsContainer::disable_focus_except_mouse() {
    for (auto* row : all_stats) row->disable_focus_except_mouse();
}
void StatsContainer::set_neighbour_right(engine::Control* node) {
    for (auto* row : all_stats) row->set_neighbour_right(node);
}

DoubleStatsContainer::DoubleStatsContainer(std::string name)
    : engine::VBoxContainer(std::move(name)) {
    info_ = add_new<engine::Button>("InfoBtn", "STAT_DETAIL_TITLE");
    info_->set_h_size_flags(engine::SIZE_SHRINK_END);
    info_->pressed.connect(this, &DoubleStatsContainer::on_info_pressed);
    auto* row = add_new<engine::HBoxContainer>("Columns");
    row->add_theme_constant_override("separation", 32);
    for (int i = 0; i < 2; ++i) {
        columns_[i] = row->add_new<engine::VBoxContainer>(i == 0 ? "Left" : "Right");
        columns_[i]->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    }
    // Runs on hiding as well as on showing, so the numbers are read anew each time the panel
    // appears.
    visibility_changed.connect(this, &DoubleStatsContainer::update_stats);
}

// Lists the rows itself, with no need for `_ready`, and leaves their signals unconnected. The list
// is rebuilt from the columns, left one first: {A, B} and {C} give A, B, C, and a second call with
// {D} and nothing gives A, B, D, C, with no row listed twice.
void DoubleStatsContainer::add_rows(const std::vector<std::string>& left,
                                    const std::vector<std::string>& right) {
    all_stats.clear();
    for (int i = 0; i < 2; ++i) {
        for (const auto& k : i == 0 ? left : right)
            columns_[i]->add_child(std::make_unique<StatContainer>(k));
    }
    for (auto* column : columns_) {
        for (size_t i = 0; i < column->get_child_count(); ++i) {
            if (auto* r = dynamic_cast<StatContainer*>(column->get_child(i)))
                all_stats.push_back(r);
        }
    }
}

void DoubleStatsContainer::update_stats() {
    for (auto* row : all_stats) row->update_stat();
}
void DoubleStatsContainer::enable_focus() {
    for (auto* row : all_stats) row->enable_focus();
}
void DoubleStatsContainer::disable_focus() {
    for (auto* row : all_stats) row->disable_focus();
}
void DoubleStatsContainer::disable_focus_except_mouse() {
    for (auto* row : all_stats) row->disable_focus_except_mouse();
}
void DoubleStatsContainer::set_neighbour_right(engine::Control* node) {
    for (auto* row : all_stats) row->set_neighbour_right(node);
}

// Without the UI service the press does nothing.
void DoubleStatsContainer::on_info_pressed() {
    if (auto* ui = service<UI>(*this)) ui->open(panel_names::STAT_DETAIL);
}

}  // namespace game
