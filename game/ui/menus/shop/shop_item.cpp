/*
 * Builds one offer card in the constructor and drives it between an active and a deactivated
 * state. set_shop_item wakes the card, stores and prices the offer, picks the buy or the advert
 * button and fits the text; presses leave as signals, and the card takes no payment itself. The
 * lock has two paths: a toggle runs on_lock_toggled, which also edits the run's locked_shop_items,
 * while show_lock changes the look and the flag alone. value, force_ad_, ad_collect_count_ and the
 * run's currency together decide which button shows, so a change to one of them needs
 * show_ad_button afterwards.
 */
#include "game/ui/menus/shop/shop_item.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/engine.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/style_box.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/ui/menus/global/gold_icon.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/global/my_texture_button.h"
#include "game/ui/menus/global/price_buttons.h"
#include "game/ui/menus/ingame/item_description.h"

namespace game {

namespace {

constexpr double FRAME_MARGIN = 22;
constexpr double BUTTON_HEIGHT = 104;
constexpr double LOCK_SIZE = 88;
// The card's text: at most this tall, in a size from the first down to the second. Smaller than
// other cards' text, since three cards share the row.
constexpr double BODY_HEIGHT = 430;
constexpr int BODY_FONT_SIZE = text_size::SMALL_BODY;
constexpr int MIN_BODY_FONT_SIZE = 20;
constexpr engine::Color LOCK_LIGHT = engine::Color::from_rgba8(242, 166, 60, 70);

// Makes a new box on each call, so the accent border never touches frame_, which
// set_tier_background puts back on unlocking.
std::shared_ptr<engine::StyleBoxFlat> locked_board() {
    auto box = panel_look::board(panel_look::BOARD, FRAME_MARGIN - 8);
    box->set_border_color(panel_look::ACCENT);
    box->set_border_width_all(8);
    return box;
}

}  // namespace

ShopItem::ShopItem(int p_index) : engine::VBoxContainer("ShopItem"), index(p_index) {
    set_custom_minimum_size({WIDTH, 0});
    add_theme_constant_override("separation", 12);
    background_ = add_new<engine::PanelContainer>("Background");
    background_->set_v_size_flags(engine::SIZE_EXPAND_FILL);
    frame_ = std::make_shared<engine::StyleBoxTexture>();
    frame_->set_texture_margin_all(FRAME_MARGIN);
    // The content starts 14 in from the edge while the frame's texture margin is 22, so the board
    // covers the inner 8 of the frame.
    frame_->set_content_margin_all(FRAME_MARGIN - 8);
    background_->add_theme_stylebox_override("panel", frame_);
    // The dark board inside the tier's frame keeps the text readable.
    auto* board = background_->add_new<engine::PanelContainer>("Board");
    board->add_theme_stylebox_override("panel", panel_look::board(panel_look::OUTLINE, 10));
    // Behind the card's text: the glow of a locked offer.
    lock_light_ = board->add_new<engine::ColorRect>("LockLight", LOCK_LIGHT);
    lock_light_->set_mouse_filter(engine::MouseFilter::IGNORE);
    lock_light_->hide();
    auto description = std::make_unique<ItemDescription>();
    description->expand_indefinitely = false;
    description_ = board->add_child(std::move(description));
    if (auto* icon_panel = dynamic_cast<engine::Control*>(description_->icon()->get_parent()))
        icon_panel->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    // The text's width is known once the row has laid the card out.
    description_->get_effects()->resized.connect(this, &ShopItem::fit_body);
    description_->get_weapon_stats()->resized.connect(this, &ShopItem::fit_body);
    // An inactive card starts no hover, yet the exit below is passed on in either state, so a
    // hover begun before the card was sold still gets its end.
    description_->mouse_hovered_category.connect(this, [this] {
        if (active) mouse_hovered_category.emit(this);
    });
    description_->mouse_exited_category.connect(this, [this] { mouse_exited_category.emit(this); });

    buy_container_ = add_new<engine::HBoxContainer>("BuyContainer");
    buy_ = buy_container_->add_child(std::make_unique<ButtonWithIcon>("BuyButton"));
    buy_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    buy_->set_custom_minimum_size({0, BUTTON_HEIGHT});
    buy_->label()->add_theme_font_size_override("font_size", text_size::ACTION);
    buy_->pressed.connect(this, &ShopItem::_on_BuyButton_pressed);
    // Focus and pointer raise the same pair of signals, so the row needs one handler for both.
    buy_->focus_entered.connect(this, [this] { shop_item_focused.emit(this); });
    buy_->mouse_entered.connect(this, [this] { shop_item_focused.emit(this); });
    buy_->focus_exited.connect(this, [this] { shop_item_unfocused.emit(this); });
    buy_->mouse_exited.connect(this, [this] { shop_item_unfocused.emit(this); });

    ad_container_ = add_new<engine::HBoxContainer>("AdContainer");
    ad_ = ad_container_->add_child(std::make_unique<MyMenuButton>("AdButton", "SHOP_BUY_AD"));
    ad_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    ad_->set_custom_minimum_size({0, BUTTON_HEIGHT});
    ad_->add_theme_font_size_override("font_size", text_size::LABEL);
    ad_->pressed.connect(this, [this] { ad_button_pressed.emit(this); });
    ad_container_->hide();

    choose_ = add_child(std::make_unique<MyMenuButton>("ChooseButton", "MENU_CHOOSE"));
    choose_->set_custom_minimum_size({0, BUTTON_HEIGHT});
    choose_->add_theme_font_size_override("font_size", text_size::BODY);
    choose_->pressed.connect(this, [this] { choose_button_pressed.emit(this); });
    choose_->hide();

    lock_ = add_child(std::make_unique<MyTextureButton>("LockButton"));
    lock_->set_toggle_mode(true);
    lock_->set_custom_minimum_size({LOCK_SIZE, LOCK_SIZE});
    lock_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    lock_->set_expand(true);
    lock_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    lock_->toggled.connect(this, &ShopItem::on_lock_toggled);
}

// show_lock runs again here because its icons are loaded only inside the tree: a lock state set
// earlier has its style but not its icon yet. gold_connected_ keeps a second _ready from adding a
// second gold_changed connection.
void ShopItem::_ready() {
    engine::Textures& textures = engine_of(*this).textures();
    buy_->set_icon(textures.load(BOLT_ICON));
    show_lock(locked);
    if (!gold_connected_) {
        if (auto* run = service<RunData>(*this)) {
            run->gold_changed.connect(this, [this](int64_t) { update_color(); });
            gold_connected_ = true;
        }
    }
}

// With refresh_dec false, activate clears the lock's look but not the run's list, so a lock that
// is to be restored must be set after this call. item_data and wave_value are assigned before the
// price is asked for, since offer() is built from them.
void ShopItem::set_shop_item(std::shared_ptr<ItemParentData> item, int64_t p_wave_value,
                             bool refresh_dec, int64_t ad_collect_count) {
    activate(refresh_dec);
    item_data = std::move(item);
    description_->set_item(item_data);
    wave_value = p_wave_value;
    const auto* catalogue = service<ItemService>(*this);
    const RunData* run = service<RunData>(*this);
    value = catalogue && item_data ? catalogue->get_offer_price(offer()) : 0;
    if (is_inside_tree()) {
        engine::Textures& textures = engine_of(*this).textures();
        if (run && rule_flag(run->effects, rules::HP_SHOP)) {
            // Rounding up keeps a positive price at 1 or more: 45 / 20 = 2.25 becomes 3 and 5 / 20
            // = 0.25 becomes 1, while 0 stays 0.
            value = static_cast<int64_t>(std::ceil(static_cast<double>(value) / HP_PRICE_DIVISOR));
            buy_->set_icon(textures.load(catalogue->get_stat_icon("stat_max_hp")));
            buy_->gold_icon()->set_custom_minimum_size({HP_ICON_SIZE, HP_ICON_SIZE});
        } else {
            // The card is reused, so icon and size are put back here in case an earlier offer was
            // priced in health.
            buy_->set_icon(textures.load(BOLT_ICON));
            buy_->gold_icon()->set_custom_minimum_size({GoldIcon::SIZE, GoldIcon::SIZE});
        }
    }
    ad_collect_count_ = ad_collect_count;
    show_ad_button();
    // A locked card that is priced again keeps locked_board; restyling it here would wipe the
    // lock's border.
    if (!locked) set_tier_background();
    fit_body();
}

// Tries font sizes from the largest down and measures the visible texts at each one. Until one of
// them is visible with a width above zero there is nothing to measure, and the resized signals
// bring the call back after layout.
void ShopItem::fit_body() {
    engine::RichTextLabel* texts[] = {description_->get_effects(),
                                      description_->get_weapon_stats()};
    const bool laid_out = std::any_of(std::begin(texts), std::end(texts), [](const auto* text) {
        return text->is_visible() && text->get_size().x > 0;
    });
    // Changing a font size can resize a text, whose resized signal leads back here; fitting_body_
    // cuts that recursion off.
    if (fitting_body_ || !laid_out) return;
    fitting_body_ = true;
    const bool both = texts[0]->is_visible() && texts[1]->is_visible();
    const auto* column = dynamic_cast<const engine::Control*>(texts[0]->get_parent());
    double height = 0;
    for (int size = BODY_FONT_SIZE; size >= MIN_BODY_FONT_SIZE; --size) {
        height = both && column ? column->get_theme_constant("separation") : 0;
        for (engine::RichTextLabel* text : texts) {
            text->add_theme_font_size_override("font_size", size);
            if (text->is_visible()) height += text->get_content_height();
        }
        // The first size that fits is kept. If none does, the loop ends with the least size
        // applied and the height still above the limit. A height of 412.3 gives an area of 413;
        // one of 500 gives 430, and the rest scrolls.
        if (height <= BODY_HEIGHT) break;
    }
    // The card takes its text's height; only a text too long even in the least size scrolls.
    description_->scrolled_area()->set_custom_minimum_size(
        {0, std::min(std::ceil(height), BODY_HEIGHT)});
    fitting_body_ = false;
}

void ShopItem::set_shop_item_challenge_start(std::shared_ptr<ItemParentData> item,
                                             int64_t p_wave_value, bool refresh_dec) {
    // This goes first because it shows the buy or the advert container again, which would undo the
    // hiding below. The visible choose_ is also the mark by which update_color leaves the card
    // alone.
    set_shop_item(std::move(item), p_wave_value, refresh_dec);
    lock_->hide();
    choose_->show();
    buy_container_->hide();
    ad_container_->hide();
}

// Restyles the card's one frame_ for the item's tier, then sets it as the override again, because
// a lock may have put locked_board in its place.
void ShopItem::set_tier_background() {
    const auto* catalogue = service<ItemService>(*this);
    if (catalogue && item_data)
        catalogue->change_panel_stylebox_from_tier(*frame_, static_cast<int>(item_data->tier));
    background_->add_theme_stylebox_override("panel", frame_);
}

// force_ad_ outlasts set_shop_item, so a reused card needs this call after each new fill to match
// its new offer.
void ShopItem::set_force_ad(bool force_ad) {
    force_ad_ = force_ad;
    lock_->set_visible(!force_ad);
    show_ad_button();
}

// A price equal to the currency counts as enough. With value 30, currency 20 and ad_collect_count_
// 1 the advert replaces the buy button; with a count of 0 the buy button stays. Exactly one of the
// two containers is left showing.
void ShopItem::show_ad_button() {
    const int64_t currency = run_currency(*this);
    buy_->set_value(value, currency);
    const bool enough = value <= currency;
    bool by_ad = false;
    if (force_ad_) {
        by_ad = true;
    } else {
        by_ad = !enough && ad_collect_count_ > 0;
    }
    buy_container_->set_visible(!by_ad);
    ad_container_->set_visible(by_ad);
}

void ShopItem::update_color() {
    // A start-item card shows no price.
    if (choose_->is_visible()) return;
    show_ad_button();
}

// Undoes deactivate. The shrinking tween is killed before the scale is reset, or it would go on
// pulling the card to zero.
void ShopItem::activate(bool refresh_dec) {
    if (!refresh_dec) show_lock(false);
    if (tween_) tween_->kill();
    tween_.reset();
    set_scale({1, 1});
    buy_->reinitialize_colors();
    buy_->set_disabled(false);
    lock_->set_disabled(false);
    active = true;
    shop_item_activated.emit(this);
}

// The pivot in the centre lets the card shrink in place. item_data, wave_value and value are kept,
// so a listener told of the sale after this call can still read what was sold.
void ShopItem::deactivate() {
    set_pivot_offset(get_size() / 2);
    if (tween_) tween_->kill();
    tween_ = create_tween();
    tween_->set_trans(engine::TransitionType::BACK).set_ease(engine::EaseType::IN);
    tween_->tween_property<engine::Vector2>(
        this, [this] { return get_scale(); }, [this](const engine::Vector2& s) { set_scale(s); },
        engine::Vector2{0, 0}, DEACTIVATE_SECONDS);
    buy_->set_disabled(true);
    lock_->set_disabled(true);
    // A bought locked offer leaves the run's locked list through the lock's own change.
    if (lock_->is_pressed()) lock_->set_pressed(false);
    locked = false;
    // Cleared before the signal goes out: the row answers it by looking for an active card to
    // focus and must not find this one.
    active = false;
    shop_item_deactivated.emit(this);
}

// set_pressed_no_signal keeps on_lock_toggled from running, so restoring a lock adds no second
// entry to the run's list.
void ShopItem::show_lock(bool is_locked) {
    locked = is_locked;
    lock_->set_pressed_no_signal(is_locked);
    if (is_inside_tree()) {
        auto icon = engine_of(*this).textures().load(is_locked ? LOCKED_ICON : UNLOCKED_ICON);
        lock_->set_normal_texture(icon);
        lock_->set_pressed_texture(icon);
    }
    lock_light_->set_visible(is_locked);
    if (is_locked) {
        background_->add_theme_stylebox_override("panel", locked_board());
    } else {
        set_tier_background();
    }
}

// Shows the lock without touching the run's list; a card that holds no item is left as it is.
void ShopItem::lock_visually() {
    if (!item_data) return;
    show_lock(true);
}

void ShopItem::unlock_visually() {
    if (!item_data) return;
    show_lock(false);
}

// Reached by a press on the lock and by deactivate releasing it. Here the run's list follows the
// button.
void ShopItem::on_lock_toggled(bool pressed) {
    auto* run = service<RunData>(*this);
    if (pressed) {
        show_lock(true);
        if (run) run->locked_shop_items.push_back(offer());
    } else {
        show_lock(false);
        if (run && item_data) {
            auto& list = run->locked_shop_items;
            // Entries are matched by item id; the wave they were offered in is not compared.
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [this](const ShopOffer& o) {
                                          return o.item && o.item->my_id == item_data->my_id;
                                      }),
                       list.end());
        }
    }
    if (run) run->shop_item_locked.emit(offer(), pressed);
}

void ShopItem::_on_BuyButton_pressed() { buy_button_pressed.emit(this, false); }

void ShopItem::focus() { buy_->grab_focus(); }

// An inactive card gets NONE even here, which keeps a sold card out of focus navigation.
void ShopItem::enable_focus() {
    buy_->set_focus_mode(active ? engine::FocusMode::ALL : engine::FocusMode::NONE);
}

void ShopItem::disable_focus() { buy_->set_focus_mode(engine::FocusMode::NONE); }

void ShopItem::enable_lock_focus() {
    lock_->set_focus_mode(active ? engine::FocusMode::ALL : engine::FocusMode::NONE);
}

void ShopItem::disable_lock_focus() { lock_->set_focus_mode(engine::FocusMode::NONE); }

engine::Vector2 ShopItem::get_category_text_pos() const {
    return description_->category_label()->get_global_position();
}

}  // namespace game
