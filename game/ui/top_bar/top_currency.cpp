/*
 * Shows the player's currencies and follows their change events. The constructor builds the whole
 * row, so the public pointers are set before _ready() loads textures, connects events and draws
 * the stored amounts. Diamond and gold events go through count_up(), which either starts a tween
 * or writes the amount at once; talent events write directly. The origin_* fields hold the amounts
 * last settled on the labels, and a count begins from them. Tab changes from App swap power for
 * talent, and the two shop icons share shop_pressed().
 */
#include "game/ui/top_bar/top_currency.h"

#include "engine/core/tween.h"
#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/singletons/app.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/title_navigation.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/singletons/utils.h"
#include "game/ui/menus/global/my_texture_button.h"
#include "game/ui/top_bar/level_widget.h"
#include "game/ui/top_bar/power_widget.h"

namespace game {

namespace {

constexpr const char* DIAMOND_ICON = "res://ui/panels/crystal.svg";
constexpr const char* GOLD_ICON = "res://effects/characters/icons/effect_brass_penny.svg";
constexpr const char* TALENT_ICON = "res://ui/title/tab_talent.svg";
constexpr const char* SHOP_LOCKED_TIP = "Shop is still locked";
// Plays needed before the shop icons work: 0 or 1 gives the tip, 2 opens the shop.
constexpr int64_t SHOP_PLAY_COUNT = 2;

// One amount: its pressable icon and its label, side by side.
engine::HBoxContainer* amount(engine::Node* row, const char* name, MyTextureButton*& button,
                              engine::Label*& label) {
    auto* box = row->add_new<engine::HBoxContainer>(name);
    box->add_theme_constant_override("separation", 8);
    box->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    // `button` and `label` are references to the caller's pointers, so the new nodes land directly
    // in the members passed in. The parent owns the nodes.
    button = box->add_new<MyTextureButton>("Button");
    button->set_custom_minimum_size({60, 60});
    button->set_expand(true);
    label = box->add_new<engine::Label>("Label");
    label->set_auto_translate(false);
    label->add_theme_font_size_override("font_size", text_size::DESCRIPTION);
    label->add_theme_color_override("font_color", panel_look::TEXT);
    label->set_valign(engine::VAlign::CENTER);
    label->set_v_size_flags(engine::SIZE_FILL);
    return box;
}

}  // namespace

TopCurrency::TopCurrency() : engine::PanelContainer("TopCurrency") {
    add_theme_stylebox_override("panel", panel_look::board(panel_look::OUTLINE, 18));
    set_custom_minimum_size({0, HEIGHT});
    auto* row = add_new<engine::HBoxContainer>("Row");
    row->add_theme_constant_override("separation", 20);
    playerinfo_label = row->add_child(std::make_unique<LevelWidget>());
    amount(row, "Diamond", diamond_button, diamond_label);
    amount(row, "Gold", gold_button, gold_label);
    power_conatiner = row->add_new<engine::HBoxContainer>("PowerContainer");
    power_conatiner->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    power_widget = power_conatiner->add_child(std::make_unique<PowerWidget>());
    talent_container = amount(row, "Talent", talent_button, talent_label);
    // Power and talent share one place in the row, and power is the one shown until a tab event
    // says otherwise.
    talent_container->hide();
}

void TopCurrency::_ready() {
    auto& textures = engine_of(*this).textures();
    diamond_button->set_normal_texture(textures.load(DIAMOND_ICON));
    gold_button->set_normal_texture(textures.load(GOLD_ICON));
    talent_button->set_normal_texture(textures.load(TALENT_ICON));
    diamond_button->pressed.connect(this, [this] { shop_pressed(true); });
    gold_button->pressed.connect(this, [this] { shop_pressed(false); });
    talent_button->pressed.connect(
        this, [this] { engine_of(*this).log().debug("top bar -> talent pressed"); });
    if (auto* app = service<App>(*this))
        app->tab_toggle_event.connect(this, &TopCurrency::on_bottom_button_toggle);
    if (auto* currencies = service<Currencies>(*this)) {
        currencies->diamond_changed_event.connect(this, &TopCurrency::on_diamond_change_handler);
        currencies->gold_changed_event.connect(this, &TopCurrency::on_gold_change_handler);
        currencies->talent_changed_event.connect(this, &TopCurrency::on_talent_change_handler);
    }
    show_currency();
}

// Sets labels and settled amounts together; a label changed without its origin_* field would make
// the next gain count from a stale number.
void TopCurrency::show_currency() {
    const auto& players = required_service<PlayerData>(*this);
    const PlayerInfo& player = players.getPlayer();
    origin_diamond_num = player.diamond;
    origin_gold_num = player.gold;
    origin_talent_num = player.talent;
    diamond_label->set_text(Utils::get_currency_text(static_cast<double>(player.diamond)));
    gold_label->set_text(Utils::get_currency_text(static_cast<double>(player.gold)));
    talent_label->set_text(Utils::get_currency_text(static_cast<double>(player.talent)));
}

// Exactly one of the two containers is visible after this call.
void TopCurrency::show_top_ui(bool is_talent) {
    talent_container->set_visible(is_talent);
    power_conatiner->set_visible(!is_talent);
}

void TopCurrency::on_bottom_button_toggle(int64_t index) {
    show_top_ui(index == TitleNavigation::MASTERY_TAB);
}

// `now` is the new total and `change` only decides whether to count. `settled` and `tween` are
// references to the caller's members, because both must outlive this call: the tween keeps running
// and its last step writes `settled`. Pass members here, never locals.
void TopCurrency::count_up(engine::Label* label, int64_t& settled, int64_t now, int64_t change,
                           std::shared_ptr<engine::Tween>& tween) {
    // Killing a count also drops its final callback, so `settled` keeps the older amount. With 100
    // settled, a gain to 150 cut short by another to 170 counts again from 100, up to 170.
    if (tween) tween->kill();
    tween.reset();
    auto* tweens = service<TweenManager>(*this);
    if (change > 0 && tweens) {
        tween = tweens->do_number_increase(label, settled, now);
        tween->tween_callback(
            [this, label, &settled, now] {
                // Ends on the shortened currency text, the same form that the direct path writes,
                // and only now accepts `now` as settled.
                label->set_text(Utils::get_currency_text(static_cast<double>(now)));
                settled = now;
            },
            this);
        return;
    }
    // Spends, zero changes and a missing TweenManager come here. The old tween is already dead, so
    // it can't overwrite this text.
    label->set_text(Utils::get_currency_text(static_cast<double>(now)));
    settled = now;
}

// `tmp_num` is the change, not the total. The total is read from PlayerData, which must be updated
// before the event is sent. Each currency has its own tween, so a gold change doesn't cut a
// diamond count short.
void TopCurrency::on_diamond_change_handler(int64_t tmp_num) {
    if (const auto* players = service<PlayerData>(*this)) {
        count_up(diamond_label, origin_diamond_num, players->getPlayer().diamond, tmp_num,
                 tween_diamond_);
    }
}

void TopCurrency::on_gold_change_handler(int64_t tmp_num) {
    if (const auto* players = service<PlayerData>(*this))
        count_up(gold_label, origin_gold_num, players->getPlayer().gold, tmp_num, tween_gold_);
}

// Talent has no tween: the label and origin_talent_num take the stored total at once, for gains
// and spends alike.
void TopCurrency::on_talent_change_handler(int64_t /*tmp_num*/) {
    const auto& players = required_service<PlayerData>(*this);
    origin_talent_num = players.getPlayer().talent;
    talent_label->set_text(Utils::get_currency_text(static_cast<double>(origin_talent_num)));
}

void TopCurrency::shop_pressed(bool diamond) {
    auto& app = required_service<App>(*this);
    if (app.get_play_count() < SHOP_PLAY_COUNT) {
        if (auto* ui = service<UI>(*this)) ui->show_tip_message(SHOP_LOCKED_TIP);
        return;
    }
    // The tab is switched before the scroll target is sent, so the request follows the move to the
    // shop. The string tells listeners which section was asked for.
    app.bottom_toggle_pressed(0);
    app.shop_scroll_target.emit(diamond ? "diamond" : "gold");
}

}  // namespace game
