/*
 * Builds the price part of the buy dialog and hands the purchase over to the talent page. The
 * constructor lays out the two price rows and the Learn button once; each `open` of the base class
 * then reads the message into the shared fields and calls `show_node`, which fills the rows from
 * them. Learn passes the row, talent and places of that same message back to the page, so nothing
 * is paid or recorded here.
 */
#include "game/assets/ui_res/mastery_ui/stat_locked_preview.h"

#include <string>

#include "engine/core/format.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/mastery_ui/panel_mastery.h"
#include "game/singletons/app.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/mastery_manager.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"

namespace game {

namespace {

constexpr double PRICE_ICON = 64;
const engine::Color SHORT_COLOUR = engine::Color::from_rgba8(230, 60, 50);

// Returns the row and hands its picture and amount back through the reference parameters, so that
// the caller can keep the ones it refills on each opening.
engine::HBoxContainer* price_row(engine::Node* parent, const char* name, engine::TextureRect*& icon,
                                 engine::Label*& amount) {
    auto* row = parent->add_new<engine::HBoxContainer>(name);
    row->add_theme_constant_override("separation", 12);
    icon = row->add_new<engine::TextureRect>("Icon");
    icon->set_custom_minimum_size({PRICE_ICON, PRICE_ICON});
    icon->set_expand(true);
    icon->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    icon->set_mouse_filter(engine::MouseFilter::IGNORE);
    amount = row->add_new<engine::Label>("Amount");
    amount->set_auto_translate(false);
    amount->add_theme_font_size_override("font_size", 44);
    amount->set_valign(engine::VAlign::CENTER);
    amount->set_v_size_flags(engine::SIZE_EXPAND_FILL);
    return row;
}

void colour(engine::Label* label, bool enough) {
    label->add_theme_color_override("font_color", enough ? panel_look::TEXT : SHORT_COLOUR);
}

}  // namespace

StatLockedPreview::StatLockedPreview() : StatPreview(NAME, "MENU_CLOSE") {
    auto* prices = column()->add_new<engine::HBoxContainer>("Prices");
    prices->set_alignment(engine::BoxContainer::Alignment::CENTER);
    prices->add_theme_constant_override("separation", 48);
    // The prices were added behind the button row that the base has already built; moving them to
    // that row's index puts them just before it.
    column()->move_child(prices, button_row()->get_index());
    price_row(prices, "Price", price_icon_, price_label_);
    engine::TextureRect* diamond_icon = nullptr;
    diamond_row_ = price_row(prices, "DiamondPrice", diamond_icon, diamond_label_);
    // Both rows name their picture "Icon". This one is kept in no field, and `show_node` finds it
    // again by the new name, so the two strings must stay equal.
    diamond_icon->set_name("DiamondIcon");
    buy_ = add_button("BuyButton", "TALENT_LEARN");
    // The base constructor has already added the close button, so Learn is moved to the front to
    // stand before it.
    button_row()->move_child(buy_, 0);
    buy_->pressed.connect(this, &StatLockedPreview::on_buy_pressed);
}

void StatLockedPreview::show_node() {
    const auto* resources = service<ResourceManager>(*this);
    const auto* players = service<PlayerData>(*this);
    if (resources) {
        price_icon_->set_texture(resources->get_rewardIconTexture_by_reward_id(price_reward_id_));
        if (auto* icon = diamond_row_->find_child_as<engine::TextureRect>("DiamondIcon")) {
            icon->set_texture(resources->get_rewardIconTexture_by_reward_id(
                static_cast<double>(Currencies::REWARD_ID_DIAMOND)));
        }
    }
    price_label_->set_text(engine::vformat("x %d", {price_}));
    // Whether the first price can be paid comes with the message, as the page judged it on
    // opening; the crystals below are compared with the player's data here, and show as short when
    // that data is absent.
    colour(price_label_, enough_pay_);
    diamond_row_->set_visible(high_);
    // The crystal price is derived from the node's own price. It is computed for a low node too,
    // where it stays unseen because the row is hidden.
    const int64_t diamonds = MasteryManager::get_talent_consume_diamond(price_);
    diamond_label_->set_text(engine::vformat("x %d", {diamonds}));
    colour(diamond_label_, players && players->getPlayer().diamond >= diamonds);

    auto* tutorials = service<TutorialManager>(*this);
    if (tutorials && tutorials->in_tutorial(TutorialManager::TALENT) &&
        !tutorials->is_module_tutorial_completed(TutorialManager::TALENT)) {
        // The callback may run after this call has returned, so it holds a handle instead of a
        // bare `this`: once the dialog is freed the handle tests false and nothing is called.
        engine::Handle<StatLockedPreview> self(this);
        tutorials->show_external_tutorial_simple(buy_, [self] {
            if (self) self->on_buy_pressed();
        });
    }
}

void StatLockedPreview::on_buy_pressed() {
    // The cast gives null both when the page has been freed and when the target is some other
    // node; the dialog then closes without a purchase.
    auto* page = dynamic_cast<PanelMastery*>(target_.get());
    if (!page) {
        close_panel();
        return;
    }
    // The page closes this dialog as it buys.
    if (method_ == PanelMastery::GAIN_HIGH) {
        page->gain_high_item(row_, talent_, idx_, level_idx_);
    } else {
        // Any method name other than `GAIN_HIGH` ends up here, so a new kind of purchase needs a
        // branch of its own above.
        page->gain_low_item(row_, talent_, idx_, level_idx_);
    }
}

}  // namespace game
