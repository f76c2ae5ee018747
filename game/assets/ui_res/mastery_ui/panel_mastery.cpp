/*
 * Lays out two talent chains side by side in a scrolling page, growing from the bottom up, and
 * handles buying from them. The low chain is paid with gold, the high one with talent currency.
 * _ready builds the nodes, then sizes the content, then places nodes and bars, and refresh_chain
 * works out each node's state from the saved purchases, the player's level and the purse. A press
 * opens a dialog, whose message names gain_low_item or gain_high_item as the way back; both end in
 * after_gain, which animates the purchase and reports it to the other services.
 */
#include "game/assets/ui_res/mastery_ui/panel_mastery.h"

#include <algorithm>
#include <memory>

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/assets/ui_res/mastery_ui/mastery_item.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/mastery_manager.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/seven_day_manager.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_texture_button.h"

namespace game {

namespace {

constexpr double TOP_BAR_ROOM = 170;
// The header spans 170 to 260 from the top of the page, and the scroll area begins at 260, where
// it ends.
constexpr double HEADER = 90;
constexpr double BAR_WIDTH = 18;
const engine::Color TRACK = engine::Color::from_rgba8(43, 37, 48, 220);
const engine::Color LOW_FILL = panel_look::ACCENT;
const engine::Color HIGH_FILL = engine::Color::from_rgba8(96, 196, 220);
// Each row of the chains lies on a band of its own, the bands taking turns.
const engine::Color BANDS[] = {engine::Color::from_rgba8(74, 68, 80, 170),
                               engine::Color::from_rgba8(52, 46, 60, 170)};

// As wide as a node, so that the centred text stands over the column whose x it is given.
engine::Label* heading(engine::Node* parent, const char* name, const char* key, double x) {
    auto* label = parent->add_new<engine::Label>(name, key);
    label->add_theme_font_size_override("font_size", 44);
    label->add_theme_color_override("font_color", panel_look::ACCENT);
    label->set_position({x, 0});
    label->set_size({MasteryItem::WIDTH, HEADER});
    label->set_align(engine::HAlign::CENTER);
    label->set_valign(engine::VAlign::CENTER);
    label->set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

// Bands and bars ignore the mouse, so they do not take presses meant for the nodes or the scroll
// area.
engine::ColorRect* rect(engine::Node* parent, const char* name, engine::Color colour) {
    auto* r = parent->add_new<engine::ColorRect>(name, colour);
    r->set_mouse_filter(engine::MouseFilter::IGNORE);
    return r;
}

}  // namespace

PanelMastery::PanelMastery() : engine::Control(NAME) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* header = add_new<engine::Control>("Header");
    header->set_anchors_and_offsets_preset(engine::LayoutPreset::TOP_WIDE);
    header->set_offset(engine::Side::TOP, TOP_BAR_ROOM);
    header->set_offset(engine::Side::BOTTOM, TOP_BAR_ROOM + HEADER);
    header->set_mouse_filter(engine::MouseFilter::IGNORE);
    heading(header, "LowTitle", "TALENT_LOW_CHAIN", LOW_X);
    heading(header, "HighTitle", "TALENT_HIGH_CHAIN", HIGH_X);

    scroll_ = add_new<engine::ScrollContainer>("Scroll");
    scroll_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    scroll_->set_offset(engine::Side::TOP, TOP_BAR_ROOM + HEADER);
    // The content is set to the default screen width, so only vertical scrolling is wanted.
    scroll_->set_horizontal_scroll_mode(engine::ScrollContainer::ScrollMode::DISABLED);
    content_ = scroll_->add_new<engine::Control>("Content");
    content_->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void PanelMastery::_ready() {
    // A second call would add every node again and connect the signals twice.
    if (built_) return;
    built_ = true;
    const auto* players = service<PlayerData>(*this);
    // Without player data the level is 0, so any node with an unlock level above 0 stays locked.
    player_level = players ? players->getPlayer().level : 0;
    if (const auto* ui = service<UI>(*this); ui && ui->screen_match > 2.0)
        extra_offset_ = TALL_SCREEN_EXTRA;
    // The order matters: the content height depends on how many nodes there are, the positions are
    // counted from that height, and the refreshes move fills that place_bars creates.
    build_chain(true);
    build_chain(false);
    content_->set_custom_minimum_size({UI::DEFAULT_WIDTH, content_height()});
    place_bars();
    refresh_low();
    refresh_high();
    if (auto* currencies = service<Currencies>(*this)) {
        currencies->gold_changed_event.connect(this, &PanelMastery::on_gold_changed);
        currencies->talent_changed_event.connect(this, &PanelMastery::on_talent_changed);
    }
    visibility_changed.connect(this, &PanelMastery::on_visibility_changed);
    // Called by hand because the page may already be visible, in which case no change would be
    // signalled.
    on_visibility_changed();
}

// ---- layout ----------------------------------------------------------------------------------

double PanelMastery::content_height() const {
    // A chain of n nodes has n - 1 steps between them: 3 nodes with an offset of 100 and a step of
    // 200 need 100 + 400 + 170 = 670. The taller chain decides the height, and an empty one counts
    // as 0.
    const auto span = [](size_t count, double offset, double step) {
        return count == 0 ? 0.0
                          : offset + static_cast<double>(count - 1) * step + MasteryItem::HEIGHT;
    };
    return TOP_SPACE + extra_offset_ +
           std::max(span(low_items.size(), LOW_OFFSET, LOW_STEP),
                    span(high_items.size(), HIGH_OFFSET, HIGH_STEP));
}

// Counts up from the bottom of the content, so index 0 is the lowest node. With a height of 1000,
// an offset of 100 and a step of 200, node 0 has its top at 730 and node 1 at 530. The extra
// offset is in the content height too, so it lifts both chains without pushing the top ones out.
double PanelMastery::node_top(bool low, int64_t idx) const {
    const double offset = (low ? LOW_OFFSET : HIGH_OFFSET) + extra_offset_;
    return content_height() - offset - static_cast<double>(idx) * (low ? LOW_STEP : HIGH_STEP) -
           MasteryItem::HEIGHT;
}

void PanelMastery::build_chain(bool low) {
    auto* mastery = service<MasteryManager>(*this);
    // The lists then stay empty, and layout, refresh and scrolling each cope with that.
    if (!mastery) return;
    std::vector<MasteryItem*>& items = low ? low_items : high_items;
    const std::vector<MasteryNode> chain = mastery->get_chain(low);
    for (size_t i = 0; i < chain.size(); ++i) {
        // The content control owns the item; low_items and high_items hold plain pointers to it,
        // in chain order, so that an item's idx is also its place in the list.
        auto* item = content_->add_child(std::make_unique<MasteryItem>(low));
        item->showItem(static_cast<int64_t>(i), chain[i],
                       mastery->get_MasteryItem_config(chain[i].talent));
        // Each chain numbers its nodes from 0, so the index alone does not tell the chain and each
        // gets its own handler.
        item->item_pressed.connect(
            this, low ? &PanelMastery::_on_click_low_item : &PanelMastery::_on_click_high_item);
        items.push_back(item);
    }
}

void PanelMastery::place_bars() {
    const double centre = MasteryItem::HEIGHT / 2;
    for (MasteryItem* item : low_items) item->set_position({LOW_X, node_top(true, item->idx)});
    for (MasteryItem* item : high_items) item->set_position({HIGH_X, node_top(false, item->idx)});
    // Behind the nodes: first the rows' bands, then the two bars.
    std::vector<engine::Control*> behind;
    int band = 0;
    for (size_t i = 0; i < low_items.size(); ++i) {
        // Each band is made at the last node of a row, then the walk goes back to the row's first:
        // if nodes 2 and 5 end rows, node 5 leads back to node 3. Nodes after the final row end
        // get no band.
        if (!low_items[i]->node.last_of_row) continue;
        size_t first = i;
        while (first > 0 && !low_items[first - 1]->node.last_of_row) --first;
        // Half a step is added at both ends, so neighbouring bands meet without a gap: with a step
        // of 200 the lower band ends 100 above its last node's centre, which is 100 below the
        // centre of the next node.
        const double top = node_top(true, static_cast<int64_t>(i)) + centre - LOW_STEP / 2;
        const double bottom = node_top(true, static_cast<int64_t>(first)) + centre + LOW_STEP / 2;
        auto* strip = rect(content_, "RowBand", BANDS[band++ % 2]);
        strip->set_position({0, top});
        strip->set_size({UI::DEFAULT_WIDTH, bottom - top});
        behind.push_back(strip);
        // The row's line runs across the page along its band's top.
        engine::ColorRect* line = low_items[i]->line();
        // The line is a child of the node, so -LOW_X brings it back to the page's left edge. The 3
        // centres its height of 6 on the band's edge.
        line->set_position({-LOW_X, centre - LOW_STEP / 2 - 3});
        line->set_size({UI::DEFAULT_WIDTH, 6});
    }
    // Creates a track and its fill and stores both through the references. They exist even for an
    // empty chain but then keep their default place and size.
    const auto track = [&](bool low, engine::ColorRect*& track_rect, engine::ColorRect*& fill) {
        const std::vector<MasteryItem*>& items = low ? low_items : high_items;
        track_rect = rect(content_, low ? "LowBar" : "HighBar", TRACK);
        fill = rect(content_, low ? "LowFill" : "HighFill", low ? LOW_FILL : HIGH_FILL);
        behind.push_back(track_rect);
        behind.push_back(fill);
        if (items.empty()) return;
        // Centres the bar on the plates: 150 / 2 - 18 / 2 puts its left edge 66 to the right of
        // the column's x.
        const double x = (low ? LOW_X : HIGH_X) + MasteryItem::PLATE / 2 - BAR_WIDTH / 2;
        const double bottom = node_top(low, 0) + centre;
        const double top = node_top(low, static_cast<int64_t>(items.size()) - 1) + centre;
        track_rect->set_position({x, top});
        track_rect->set_size({BAR_WIDTH, bottom - top});
        // The fill starts with no height at the centre of the lowest plate, and move_bar makes it
        // grow from there.
        fill->set_position({x, bottom});
        fill->set_size({BAR_WIDTH, 0});
    };
    track(true, low_track_, low_fill_);
    track(false, high_track_, high_fill_);
    // These controls were added after the nodes and would cover them. Moving them to places 0, 1,
    // 2 and so on keeps their own order, so bands lie under the tracks and each track under its
    // fill.
    for (size_t i = 0; i < behind.size(); ++i) content_->move_child(behind[i], static_cast<int>(i));
}

void PanelMastery::move_bar(bool low, int64_t last_index, double time) {
    engine::ColorRect* fill = low ? low_fill_ : high_fill_;
    if (!fill || (low ? low_items : high_items).empty()) return;
    const double bottom = node_top(low, 0) + MasteryItem::HEIGHT / 2;
    // Reaches from the lowest plate's centre to that of the last bought node: index 3 with a step
    // of 200 gives 600. An index of -1, nothing bought, and index 0 both give 0.
    const double height =
        static_cast<double>(std::max<int64_t>(last_index, 0)) * (low ? LOW_STEP : HIGH_STEP);
    const auto set_height = [fill, bottom](const double& h) {
        // The top moves up by as much as the height grows, which holds the lower end still.
        fill->set_position({fill->get_position().x, bottom - h});
        fill->set_size({BAR_WIDTH, h});
    };
    if (time <= 0) {
        set_height(height);
        return;
    }
    // Starts from the height shown now, so the bar does not jump first.
    create_tween()->tween_method<double>(set_height, fill->get_size().y, height, time);
}

// ---- state -----------------------------------------------------------------------------------

int64_t PanelMastery::purse(bool low) const {
    const auto* players = service<PlayerData>(*this);
    if (!players) return 0;
    // The one place that pairs each chain with its currency; without player data the purse is 0.
    return low ? players->getPlayer().gold : players->getPlayer().talent;
}

void PanelMastery::refresh_chain(bool low) {
    auto* mastery = service<MasteryManager>(*this);
    if (!mastery) return;
    const std::vector<MasteryItem*>& items = low ? low_items : high_items;
    // Read once before the loop, so every node of the pass is judged against the same amount.
    const int64_t held = purse(low);
    int64_t first_unbought = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        MasteryItem& item = *items[i];
        const MasteryNode& node = item.node;
        // Read only: a node looked at leaves no record behind in the saved file.
        const bool gained = mastery->is_gained(node);
        const bool level_reached = player_level >= node.unlock_level;
        // Reads the flag that set_state gave the node below earlier in this same pass, so the loop
        // has to run from the bottom up. With nodes 0 and 1 bought and the level high enough, node
        // 2 is for sale and node 3 is not.
        const bool below_bought = i == 0 || items[i - 1]->is_gained;
        item.set_state(low && node.last_of_row, gained, level_reached,
                       level_reached && !gained && below_bought, item.consume_num <= held);
        item.ShowUI();
        // The levels must be equal: a player between the unlock levels of two rows sees no line.
        item.show_line(low && node.last_of_row && node.unlock_level == player_level);
        if (!gained && first_unbought < 0) first_unbought = static_cast<int64_t>(i);
    }
    // The last node of the unbroken bought run from the bottom: -1 if the first is unbought, 4 if
    // all of 5 are bought.
    const int64_t last =
        first_unbought < 0 ? static_cast<int64_t>(items.size()) - 1 : first_unbought - 1;
    (low ? low_last_index : high_last_index) = last;
}

void PanelMastery::refresh_low() {
    refresh_chain(true);
    move_bar(true, low_last_index, 0);
}

void PanelMastery::refresh_high() {
    refresh_chain(false);
    move_bar(false, high_last_index, 0);
}

void PanelMastery::on_gold_changed(int64_t /*num*/) {
    // A purchase changes the purse while the service call is still running. Refreshing then would
    // mark the node as bought and clear last_gained, and gain_Item would refuse to play, so
    // after_gain refreshes instead.
    if (!buying_) refresh_low();
}

void PanelMastery::on_talent_changed(int64_t /*num*/) {
    if (!buying_) refresh_high();
}

// ---- showing ---------------------------------------------------------------------------------

void PanelMastery::on_visibility_changed() {
    // The signal comes for hiding as well, and a parent may still be hidden, so the whole chain of
    // parents is checked.
    if (is_visible_in_tree()) start(show_page());
}

engine::Task<> PanelMastery::show_page() {
    const auto* players = service<PlayerData>(*this);
    // The page works with its own copy of the level, which is brought up to date here, each time
    // it is shown.
    if (players && players->getPlayer().level != player_level) {
        player_level = players->getPlayer().level;
        refresh_low();
        refresh_high();
    }
    // The first low node still to learn near the middle, once the layout has settled.
    const auto centre_next = [this] {
        // Clamped to the last node once the chain is fully bought; an empty chain gives -1 and
        // does not scroll.
        const int64_t next =
            std::min<int64_t>(low_last_index + 1, static_cast<int64_t>(low_items.size()) - 1);
        if (next < 0) return;
        const double middle = node_top(true, next) + MasteryItem::HEIGHT / 2;
        scroll_->set_v_scroll(middle - scroll_->get_size().y / 2);
    };
    // Centres on two frames in a row, because the scroll area's size can still change after the
    // first.
    for (int pass = 0; pass < 2; ++pass) {
        co_await engine::wait_idle_frame(this);
        // The page may have been hidden during the wait, and then neither the scrolling nor the
        // tutorial should go on.
        if (!is_visible_in_tree()) co_return;
        centre_next();
    }
    co_await engine::wait_idle_frame(this);
    if (is_visible_in_tree()) check_show_tutorial();
}

void PanelMastery::check_show_tutorial() {
    auto* tutorials = service<TutorialManager>(*this);
    // Goes on only if this tutorial is running and not yet completed, and there is a node to point
    // at.
    if (!tutorials || !tutorials->in_tutorial(TutorialManager::TALENT) ||
        tutorials->is_module_tutorial_completed(TutorialManager::TALENT) || low_items.empty())
        return;
    MasteryItem* first = low_items.front();
    if (first->is_gained) {
        // Nothing left to show: the player found the chain already.
        tutorials->complete_moduel_tutorial(TutorialManager::TALENT, false, false);
        return;
    }
    // The tutorial's node is free: the player learns the way before paying for it.
    first->consume_num = 0;
    // Set by hand because no refresh runs here. The zero price outlasts later refreshes, since
    // set_state leaves consume_num alone, and both the dialog and gain_low_item read the price
    // from there.
    first->enough_consume = true;
    first->ShowUI();
    // The callback may run after the page and its nodes are freed; the handle then tests false and
    // the press is dropped.
    engine::Handle<MasteryItem> node(first);
    tutorials->show_external_tutorial_simple(first->button(), [node] {
        if (node) node->call_pressed();
    });
}

// ---- presses and purchases -------------------------------------------------------------------

void PanelMastery::_on_click_low_item(int64_t idx) {
    if (idx >= 0 && idx < static_cast<int64_t>(low_items.size()))
        open_dialog(*low_items[static_cast<size_t>(idx)], true);
}

void PanelMastery::_on_click_high_item(int64_t idx) {
    if (idx >= 0 && idx < static_cast<int64_t>(high_items.size()))
        open_dialog(*high_items[static_cast<size_t>(idx)], false);
}

void PanelMastery::open_dialog(MasteryItem& item, bool low) {
    auto* ui = service<UI>(*this);
    if (!ui) return;
    // A node for sale gets the buy dialog even when the purse is too small, and enough_pay tells
    // the dialog so. Bought and locked nodes get the information dialog.
    const std::string name = item.check_gain() ? BUY_DIALOG : INFO_DIALOG;
    engine::Dictionary msg;
    msg.set("name", name);
    msg.set("row", item.node.row_id);
    msg.set("talent", item.node.talent);
    msg.set("idx", item.idx);
    msg.set("level_idx", item.levelIdx);
    msg.set("price", item.consume_num);
    msg.set("enough_pay", item.consume_num <= purse(low));
    // Row, talent, idx and level_idx are the four arguments of the named method, and the target is
    // this page. It is passed as a handle, which does not keep the page alive.
    msg.set("method", low ? GAIN_LOW : GAIN_HIGH);
    msg.set("is_high_talent", !low);
    msg.set("target", engine::Handle<engine::Node>(this));
    // Remembered so that close_dialog closes whichever of the two was opened last.
    last_dialog = name;
    ui->open(name, msg, SUB_DIR);
}

void PanelMastery::close_dialog() {
    if (auto* ui = service<UI>(*this); ui && !last_dialog.empty()) ui->close(last_dialog);
}

// The dialog closes before any check, so a refused purchase does not leave it open. The price
// comes from the item, not from the caller.
void PanelMastery::gain_low_item(int64_t row, int64_t talent, int64_t idx, int64_t levelIdx) {
    close_dialog();
    auto* mastery = service<MasteryManager>(*this);
    if (!mastery || idx < 0 || idx >= static_cast<int64_t>(low_items.size())) return;
    MasteryItem& item = *low_items[static_cast<size_t>(idx)];
    if (item.node.unlock_level > player_level) return;
    // Keeps on_gold_changed from refreshing during the payment, and must be lifted again before
    // after_gain.
    buying_ = true;
    const bool gained =
        mastery->check_gain_mastery_by_gold(item.consume_num, row, talent, levelIdx);
    buying_ = false;
    if (gained) {
        // Three outcomes: bought, so the show runs; too little gold, so the gold guide is opened
        // or queued; or refused for another reason, so the chain is read afresh.
        after_gain(true, item, GAIN_DELAY);
    } else if (!mastery->check_enough_pay_by_gold(item.consume_num)) {
        if (auto* ui = service<UI>(*this)) ui->enqueue_or_open_ui(GOLD_GUIDE);
    } else {
        refresh_low();  // the page was behind: the node is no longer for sale
    }
    // The first attempt on the low chain, paid or not, is the tutorial's end.
    auto* tutorials = service<TutorialManager>(*this);
    // Completes the tutorial only if its module is unlocked and it is not done yet, so later
    // purchases skip this.
    if (tutorials && tutorials->is_module_unlock(TutorialManager::TALENT) &&
        !tutorials->is_module_tutorial_completed(TutorialManager::TALENT))
        tutorials->complete_moduel_tutorial(TutorialManager::TALENT, false, false);
}

// Follows gain_low_item with the other currency, but opens no guide when the talent currency is
// short and does not touch the tutorial.
void PanelMastery::gain_high_item(int64_t row, int64_t talent, int64_t idx, int64_t levelIdx) {
    close_dialog();
    auto* mastery = service<MasteryManager>(*this);
    if (!mastery || idx < 0 || idx >= static_cast<int64_t>(high_items.size())) return;
    MasteryItem& item = *high_items[static_cast<size_t>(idx)];
    if (item.node.unlock_level > player_level) return;
    buying_ = true;
    const bool gained =
        mastery->check_gain_mastery_by_talent(item.consume_num, row, talent, levelIdx);
    buying_ = false;
    if (!gained) {
        // Any refusal, too small a purse included, only brings the chain's display up to date.
        refresh_high();
        return;
    }
    after_gain(false, item, GAIN_DELAY);
    // Counts successful high purchases only. With INTER_EVERY at 3, the third asks for an advert
    // and the count starts again from 0.
    if (++inter_count >= INTER_EVERY) {
        inter_count = 0;
        if (auto* ads = service<AdManager>(*this)) ads->show_inter(AdManager::TALENT_INTER);
    }
}

void PanelMastery::after_gain(bool low, MasteryItem& item, double delay) {
    // Must come before refresh_chain, which clears the flags that gain_Item checks. The bar moves
    // first, the page glides after the delay, and the plate swells once delay and GAIN_TIME have
    // passed, when the glide is over.
    item.gain_Item(delay + GAIN_TIME, GAIN_TIME);
    // The spend changes what the other nodes of the chain can be paid with.
    refresh_chain(low);
    move_bar(low, item.idx, GAIN_TIME);
    // Up by one node, so that the next one comes to the middle.
    const double to = scroll_->get_v_scroll() - (low ? LOW_STEP : 0);
    engine::ScrollContainer* view = scroll_;
    auto glide = create_tween();
    // Holds the glide back by the delay. For the high chain the target equals the present
    // position, so the view stays where it is.
    glide->tween_interval(delay);
    glide->tween_method<double>([view](const double& y) { view->set_v_scroll(y); },
                                view->get_v_scroll(), to, GAIN_TIME);
    if (auto* challenges = service<ChallengeManager>(*this))
        challenges->trigger_challenge_event(low ? "LOW_MASTERY" : "HIGH_MASTERY", 1);
    if (auto* seven_day = service<SevenDayManager>(*this)) {
        seven_day->trigger_task_event("MASTERY", 1);
        // A high purchase counts for both tasks, a low one only for the general task.
        if (!low) seven_day->trigger_task_event("HIGH_MASTERY", 1);
    }
    // Comes last, after the purchase has been shown and reported, so that the check sees the new
    // state.
    if (auto* mastery = service<MasteryManager>(*this)) mastery->check_unlock_talent(true);
}

}  // namespace game
