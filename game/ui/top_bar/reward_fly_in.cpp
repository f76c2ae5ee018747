/*
 * Plays a burst of reward icons that ends at a counter on a hidden copy of the top bar.
 * fly_index() measures the targets again, picks the icon and target for the index and hands both
 * to play_anim_with_icon1(), which adds the start point. play_anim_with_icon2() then takes icons
 * from the pool and gives each its own tween, whose last step calls land() to put the icon back.
 * The copy is shown by a separate call, show_temp_top(), and is hidden by land() once no icon is
 * in flight.
 */
#include "game/ui/top_bar/reward_fly_in.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/tween.h"
#include "engine/engine.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/menus/global/my_texture_button.h"
#include "game/ui/top_bar/level_widget.h"
#include "game/ui/top_bar/top_currency.h"

namespace game {

namespace {

// By announcement index: experience, gold, diamonds, power.
constexpr std::array<const char*, RewardFlyIn::INDEX_COUNT> ICONS = {
    "res://ui/rewards/icon_exp.svg", "res://ui/rewards/icon_gold.svg",
    "res://ui/rewards/icon_diamond.svg", "res://ui/rewards/icon_power.svg"};

// A control at (100, 40) with size (60, 60) gives (130, 70).
engine::Vector2 centre_of(const engine::Control* control) {
    return control->get_global_position() + control->get_size() / 2.0;
}

}  // namespace

RewardAnimItem::RewardAnimItem() : engine::Control("RewardAnimItem") {
    set_size({SIZE, SIZE});
    set_pivot_offset({SIZE / 2, SIZE / 2});
    set_mouse_filter(engine::MouseFilter::IGNORE);
    icon_ = add_new<engine::TextureRect>("Icon");
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    icon_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    icon_->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void RewardAnimItem::set_icon(std::shared_ptr<engine::Texture> texture) {
    icon_->set_texture(std::move(texture));
}

// The copy is added before the pool parent, so the icons come after it in child order. It starts
// hidden but is a full TopCurrency, whose controls exist as soon as it is constructed and can be
// measured.
RewardFlyIn::RewardFlyIn() : RewardFlight("RewardFlyIn", LAYER) {
    top_copy_ = add_child(std::make_unique<TopCurrency>());
    top_copy_->set_anchors_and_offsets_preset(engine::LayoutPreset::TOP_WIDE);
    top_copy_->hide();
    pool_parent_ = add_new<engine::Control>("PoolParent");
    pool_parent_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    pool_parent_->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void RewardFlyIn::_ready() { read_targets(); }

// Relative to pool_parent_, while the targets are global positions. The two can be mixed as long
// as pool_parent_ begins at the global origin, so keep it filling the layer.
engine::Vector2 RewardFlyIn::start_point() const { return pool_parent_->get_size() / 2.0; }

// An index out of range, or one whose target was never set, falls back to the start point: the
// icons spread out and gather again in the middle.
engine::Vector2 RewardFlyIn::target_of(int64_t index) const {
    if (index < 0 || index >= INDEX_COUNT) return start_point();
    const auto i = static_cast<size_t>(index);
    return target_set_[i] ? targets_[i] : start_point();
}

void RewardFlyIn::read_targets() {
    // The order must match ICONS, since one index picks both the picture and the target.
    const std::array<const engine::Control*, INDEX_COUNT> targets = {
        top_copy_->playerinfo_label, top_copy_->gold_button, top_copy_->diamond_button,
        top_copy_->power_conatiner};
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targets[i]) init_top_global_pos(static_cast<int64_t>(i), centre_of(targets[i]));
    }
}

// A position set from outside lasts until the next read_targets(), which fly_index() runs before
// each burst.
void RewardFlyIn::init_top_global_pos(int64_t index, engine::Vector2 pos) {
    if (index < 0 || index >= INDEX_COUNT) return;
    targets_[static_cast<size_t>(index)] = pos;
    target_set_[static_cast<size_t>(index)] = true;
}

std::shared_ptr<engine::Texture> RewardFlyIn::icon_of(int64_t index) const {
    if (index < 0 || index >= INDEX_COUNT) return nullptr;
    return engine_of(*this).textures().load(ICONS[static_cast<size_t>(index)]);
}

void RewardFlyIn::show_temp_top() { top_copy_->show(); }

bool RewardFlyIn::fly_index(int64_t index, int64_t num) {
    if (index < 0 || index >= INDEX_COUNT) return false;
    // The top bar may have moved since the last burst (a tall screen's fit).
    read_targets();
    play_anim_with_icon1(icon_of(index), target_of(index), num);
    return true;
}

// Reuses the icon that landed last, or adds a node when none is waiting. Overlapping bursts can
// therefore grow the pool beyond item_max_count.
RewardAnimItem* RewardFlyIn::take_icon() {
    if (!hide_nodes_.empty()) {
        RewardAnimItem* item = hide_nodes_.back();
        hide_nodes_.pop_back();
        return item;
    }
    return pool_parent_->add_child(std::make_unique<RewardAnimItem>());
}

void RewardFlyIn::land(RewardAnimItem* item) {
    item->hide();
    hide_nodes_.push_back(item);
    // Equal counts mean that every icon has landed. With bursts of 10 and 5 overlapping, the copy
    // stays until the fifteenth is down. This relies on pool_parent_ having no children other than
    // pooled icons.
    if (hide_nodes_.size() == pool_parent_->get_child_count()) top_copy_->hide();
}

void RewardFlyIn::play_anim_with_icon2(std::shared_ptr<engine::Texture> icon,
                                       engine::Vector2 startpos, engine::Vector2 targetpos,
                                       int64_t num) {
    // Zero or a negative `num` launches nothing.
    const int64_t count = std::min(item_max_count, num);
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    const engine::Vector2 half{RewardAnimItem::SIZE / 2, RewardAnimItem::SIZE / 2};
    for (int64_t i = 0; i < count; ++i) {
        RewardAnimItem* item = take_icon();
        item->show();
        // A reused icon still sits at its last target, so it is moved back first. Positions are
        // top left corners, hence the half size taken off to centre the icon on the point.
        item->set_position(startpos - half);
        item->set_icon(icon);
        // One random number sets both direction and distance: 0.5 puts the icon 200 from the
        // start, half of SPREAD.
        const double r = rng.randf();
        const double angle = 360.0 * r;  // taken as radians: any direction will do
        const engine::Vector2 spread{r * std::cos(angle) * SPREAD, r * std::sin(angle) * SPREAD};
        auto tween = item->create_tween();
        auto getter = [item] { return item->get_position(); };
        auto setter = [item](const engine::Vector2& p) { item->set_position(p); };
        tween->set_trans(engine::TransitionType::BACK).set_ease(engine::EaseType::IN_OUT);
        tween->tween_property<engine::Vector2>(item, getter, setter, startpos + spread - half,
                                               SPREAD_SECONDS);
        // Each icon waits 0.05 s longer than the one before. The first lands after 0.3 + 0.5 + 1.0
        // = 1.8 s, the tenth after 2.25 s.
        tween->tween_interval(WAIT_SECONDS + WAIT_STEP_SECONDS * static_cast<double>(i));
        tween->set_trans(engine::TransitionType::EXPO).set_ease(engine::EaseType::IN_OUT);
        tween->tween_property<engine::Vector2>(item, getter, setter, targetpos - half,
                                               FLIGHT_SECONDS);
        tween->tween_callback([this, item] { land(item); }, this);
    }
}

}  // namespace game
