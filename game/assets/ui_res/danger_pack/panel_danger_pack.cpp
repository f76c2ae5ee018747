/*
 * Lays the packs out side by side in one strip and moves that strip behind a clipped window, so
 * one page shows at a time. build_pages() fills the strip, the dots and the page count;
 * go_to_page() moves the strip to _pageNo and set_buttons() shows the arrows that lead somewhere.
 * _pageNo counts the pages shown, not the unlocked zones. A purchase signal from the pack manager
 * runs the same steps again.
 */
#include "game/assets/ui_res/danger_pack/panel_danger_pack.h"

#include <algorithm>
#include <memory>

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_button.h"
#include "game/assets/ui_res/danger_pack/page_danger_pack.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/danger_pack_manager.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

constexpr double DOT_SIZE = 28;

MyMenuButton* add_arrow(engine::Node* parent, const char* name, const char* text) {
    auto* button = parent->add_new<MyMenuButton>(name, text);
    button->add_theme_font_size_override("font_size", text_size::ACTION);
    button->set_custom_minimum_size({140, 100});
    return button;
}

}  // namespace

PanelDangerPack::PanelDangerPack() : engine::Control(NAME) {
    const PanelBoard parts =
        add_centred_board(*this, {.name = "Content", .width = PanelDangerPack::PAGE_WIDTH + 72});
    board_ = parts.board;
    auto* header = parts.column->add_new<engine::HBoxContainer>("Header");
    auto* title = add_board_label(header, "Title", text_size::TITLE, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text("HOME_DANGER_PACK");
    title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = header->add_new<PanelClose>();
    window_ = parts.column->add_new<engine::Control>("Pages");
    window_->set_custom_minimum_size({PAGE_WIDTH, PageDangerPack::HEIGHT});
    // Cuts off the neighbouring pages, which lie in the strip to the left and right of the current
    // one.
    window_->set_clip_contents(true);
    strip_ = window_->add_new<engine::HBoxContainer>("Strip");
    // Pages must touch: go_to_page() counts exactly PAGE_WIDTH per page, and a gap would add up
    // from page to page.
    strip_->add_theme_constant_override("separation", 0);
    dots_ = parts.column->add_new<engine::HBoxContainer>("Dots");
    dots_->set_alignment(engine::BoxContainer::Alignment::CENTER);
    dots_->add_theme_constant_override("separation", 16);
    auto* arrows = parts.column->add_new<engine::HBoxContainer>("Arrows");
    previous_ = add_arrow(arrows, "PreviousButton", "<");
    auto* spacer = arrows->add_new<engine::Control>("Spacer");
    spacer->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    next_ = add_arrow(arrows, "NextButton", ">");
}

engine::BaseButton* PanelDangerPack::close_control() const { return close_->button(); }

void PanelDangerPack::_ready() {
    previous_->pressed.connect(this, &PanelDangerPack::previous_page);
    next_->pressed.connect(this, &PanelDangerPack::next_page);
    if (auto* packs = service<DangerPackManager>(*this))
        packs->danger_pack_purchase.connect(this, &PanelDangerPack::on_danger_pack_purchase);
    // Sets _max_PageNo, which the next line needs. With no packs _pageNo becomes -1, which
    // go_to_page() and set_buttons() both accept.
    build_pages();
    _pageNo = _max_PageNo - 1;
    go_to_page(false);
    set_buttons();
    start(pop_in(this, board_));
}

void PanelDangerPack::open(const engine::Dictionary& msg) {
    // "on_menus" wins over "pageNo" when both are given, and a message with neither also leads to
    // the last page.
    _pageNo = msg.get("on_menus", false).to_bool() || !msg.has("pageNo")
                  ? _max_PageNo - 1
                  : msg.get("pageNo").to_int();
    // With three pages, "pageNo" 7 becomes 2 and -1 becomes 0. The inner max keeps the upper bound
    // from falling below the lower one when there are no pages.
    _pageNo = std::clamp<int64_t>(_pageNo, 0, std::max<int64_t>(0, _max_PageNo - 1));
    go_to_page(false);
    set_buttons();
}

void PanelDangerPack::build_pages() {
    auto* packs = service<DangerPackManager>(*this);
    _danger_pack_config_array =
        packs ? packs->get_all_unlock_danger_pack_config() : std::vector<const GameDRIap*>{};
    // The page limit comes from the manager's count, while the pages come from the loop below;
    // paging relies on the two agreeing.
    _max_PageNo = packs ? packs->get_enable_danger_pack_count() : 0;
    for (engine::Node* old : strip_->get_children()) {
        strip_->remove_child(old);  // gone at once: the new pages take their places
    }
    for (engine::Node* old : dots_->get_children()) dots_->remove_child(old);
    // These are plain pointers to the pages just taken out of the strip, so they must not outlive
    // them here.
    pages_.clear();
    for (size_t i = 0; i < _danger_pack_config_array.size(); ++i) {
        const GameDRIap& row = *_danger_pack_config_array[i];
        // Page and dot are made in the same pass, so skipping a bought pack keeps dot n beside
        // page n.
        if (packs && packs->isGained_danger_pack_by_key(row.id)) continue;
        auto* dot = dots_->add_new<engine::Panel>("Dot");
        dot->set_custom_minimum_size({DOT_SIZE, DOT_SIZE});
        dot->add_theme_stylebox_override("panel", panel_look::board(panel_look::OUTLINE, 0));
        auto* highlight = dot->add_new<engine::Panel>("Highlight");
        highlight->add_theme_stylebox_override("panel", panel_look::board(panel_look::ACCENT, 0));
        highlight->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
        auto* page = strip_->add_child(std::make_unique<PageDangerPack>());
        // i is the place among the unlocked packs, not among the pages. With the first of three
        // bought, the two pages left get 1 and 2 and so keep their own zone numbers.
        page->show_page(row, i, false, PAGE_WIDTH);
        pages_.push_back(page);
    }
}

void PanelDangerPack::go_to_page(bool slide) {
    // Covers the empty pager, where _pageNo is -1: the strip stays put and no dot is lit.
    if (_pageNo < 0 || _pageNo >= _max_PageNo) {
        update_dots();
        return;
    }
    // The strip moves left to show later pages: page 2 stands at -2 * 920 = -1840.
    const double target = -static_cast<double>(_pageNo) * PAGE_WIDTH;
    if (!is_inside_tree()) {
        strip_->set_position({target, 0});
        update_dots();
        return;
    }
    auto tween = create_tween();
    engine::HBoxContainer* strip = strip_;
    tween->tween_property<double>(
        strip_, [strip] { return strip->get_position().x; },
        [strip](const double& x) {
            strip->set_position({x, 0});
        },
        target, slide ? SLIDE_SECONDS : JUMP_SECONDS);
    if (!slide) {
        update_dots();
        return;
    }
    // The arrows do nothing until the slide has finished, so two tweens started by them never pull
    // at the strip together. The dots change only at the end of the slide.
    sliding_ = true;
    tween->finished.connect(this, [this] {
        sliding_ = false;
        update_dots();
    });
}

void PanelDangerPack::update_dots() {
    const std::vector<engine::Node*> dots = dots_->get_children();
    for (size_t i = 0; i < dots.size(); ++i) {
        auto* dot = dynamic_cast<engine::Control*>(dots[i]);
        if (!dot) continue;
        // A single page needs no dot.
        dot->set_visible(dots.size() != 1);
        if (auto* highlight = dynamic_cast<engine::Control*>(dot->find_child("Highlight")))
            highlight->set_visible(static_cast<int64_t>(i) == _pageNo);
    }
}

void PanelDangerPack::set_buttons() {
    // Only the upper end is held here, so an empty pager gives -1 and hides both arrows.
    _pageNo = std::min(_pageNo, _max_PageNo - 1);
    next_->set_visible(_pageNo < _max_PageNo - 1);
    previous_->set_visible(_pageNo > 0);
}

void PanelDangerPack::next_page() {
    if (sliding_) return;
    // _pageNo changes at once and the strip follows, so the arrows already fit the new page while
    // it slides in.
    _pageNo = std::clamp<int64_t>(_pageNo + 1, 0, std::max<int64_t>(0, _max_PageNo - 1));
    go_to_page(true);
    set_buttons();
}

void PanelDangerPack::previous_page() {
    if (sliding_) return;
    _pageNo = std::clamp<int64_t>(_pageNo - 1, 0, std::max<int64_t>(0, _max_PageNo - 1));
    go_to_page(true);
    set_buttons();
}

void PanelDangerPack::on_danger_pack_purchase(const std::string& iap_id) {
    // The list still holds the rows from the last build, so the pack just bought is found in it;
    // other ids leave the pager alone.
    const bool ours =
        std::any_of(_danger_pack_config_array.begin(), _danger_pack_config_array.end(),
                    [&](const GameDRIap* row) { return row->id == iap_id; });
    if (!ours) return;
    build_pages();
    // Must come before go_to_page(), as it holds _pageNo to the new count. If the last of three
    // pages is bought and the count falls to 2, _pageNo goes from 2 to 1; left at 2, the strip
    // would not move.
    set_buttons();
    go_to_page(false);
}

}  // namespace game
