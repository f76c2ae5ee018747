/*
 * Draws one talent node and plays its purchase. showItem stores the node and fills what stays
 * fixed, such as the picture, texts and level badge; set_state stores what the page worked out,
 * and ShowUI turns that state into visibility and colours. A press only emits the index, so the
 * buying is done by the owner. After a purchase gain_Item flips the state and starts play_gain,
 * which animates the plate and calls ShowUI again.
 */
#include "game/assets/ui_res/mastery_ui/mastery_item.h"

#include <string>

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_widget/shader_shiny.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/service_access.h"
#include "game/ui/menus/global/my_texture_button.h"

namespace game {

namespace {

constexpr const char* PLATE_LOW = "res://ui/mastery/plate_low.svg";
constexpr const char* PLATE_HIGH = "res://ui/mastery/plate_high.svg";
constexpr const char* PLATE_OFF = "res://ui/mastery/plate_off.svg";
constexpr const char* LOCK_ICON = "res://ui/panels/locked_icon.svg";
constexpr const char* FOR_SALE_MARK = "res://ui/panels/unlocked_icon.svg";
constexpr double ICON = 96;
constexpr double TEXT_LEFT = MasteryItem::PLATE + 20;
const engine::Color SHORT_COLOUR = engine::Color::from_rgba8(230, 60, 50);
const engine::Color SHADED = engine::Color{0.35, 0.35, 0.4, 1};

// Ignores the mouse, so that a press on a picture lying over the plate still reaches the button.
engine::TextureRect* picture(engine::Node* parent, const char* name, engine::Vector2 at,
                             double size) {
    auto* rect = parent->add_new<engine::TextureRect>(name);
    rect->set_position(at);
    rect->set_size({size, size});
    rect->set_expand(true);
    rect->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    rect->set_mouse_filter(engine::MouseFilter::IGNORE);
    return rect;
}

// Automatic translation is off because the strings set here are already translated or are plain
// numbers.
engine::Label* text(engine::Node* parent, const char* name, int size) {
    auto* label = parent->add_new<engine::Label>(name);
    label->set_auto_translate(false);
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", panel_look::TEXT);
    label->set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

// "+1 Max HP", "+3% Damage": the amount before the stat's own name.
std::string talent_text(engine::Engine& eng, const ItemMasteryItem* talent, int64_t amount) {
    std::string name = talent ? eng.translation().tr(talent->mastery_name_key) : "";
    // A leading percent sign in the translated name marks a percentage and moves behind the
    // number: "% Damage" with 3 becomes "+3% Damage", while "Max HP" with 1 becomes "+1 Max HP". A
    // null talent leaves the name empty, so only the amount shows.
    const bool percent = !name.empty() && name.front() == '%';
    if (percent) name.erase(0, name.find_first_not_of("% "));
    return "+" + std::to_string(amount) + (percent ? "% " : " ") + name;
}

}  // namespace

MasteryItem::MasteryItem(bool low_item)
    : engine::Control(low_item ? "MasteryLowItem" : "MasteryHighItem"), lowItem(low_item) {
    set_size({WIDTH, HEIGHT});
    set_mouse_filter(engine::MouseFilter::IGNORE);

    // Added before the plate and the labels, so that the line lies behind them.
    line_ = add_new<engine::ColorRect>("Line", panel_look::ACCENT);
    line_->set_mouse_filter(engine::MouseFilter::IGNORE);
    line_->hide();

    const double top = (HEIGHT - PLATE) / 2;
    button_ = add_new<MyTextureButton>("Button");
    button_->set_position({0, top});
    button_->set_size({PLATE, PLATE});
    button_->set_expand(true);
    // The pivot sits at the middle of the plate, so the scaling in play_gain swells it evenly
    // rather than away from its top left corner.
    button_->set_pivot_offset({PLATE / 2, PLATE / 2});
    const double inset = (PLATE - ICON) / 2;
    icon_ = button_->add_child(std::make_unique<ShaderShiny>("Icon"));
    icon_->set_position({inset, inset});
    icon_->set_size({ICON, ICON});
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    icon_->set_mouse_filter(engine::MouseFilter::IGNORE);
    lock_ = picture(button_, "Lock", {inset, inset}, ICON);
    lock_->set_self_modulate(SHADED);
    // A child of the shaded picture, so hiding lock_ hides the padlock with it.
    padlock_ = picture(lock_, "Padlock", {ICON * 0.5, ICON * 0.5}, ICON * 0.55);
    mark_ = picture(button_, "CanGain", {PLATE - 40, -8}, 48);

    talent_label_ = text(this, "Talent", 36);
    talent_label_->set_position({TEXT_LEFT, top + 14});
    price_row_ = add_new<engine::Control>("Price");
    price_row_->set_position({TEXT_LEFT, top + 72});
    price_row_->set_mouse_filter(engine::MouseFilter::IGNORE);
    price_icon_ = picture(price_row_, "PriceIcon", {0, 0}, 48);
    price_label_ = text(price_row_, "PriceAmount", 34);
    price_label_->set_position({58, 0});

    auto* badge = add_new<engine::PanelContainer>("LevelBadge");
    badge->add_theme_stylebox_override("panel", panel_look::board(panel_look::OUTLINE, 8));
    badge->set_position({-8, top - 34});
    badge->set_mouse_filter(engine::MouseFilter::IGNORE);
    badge_label_ = text(badge, "Level", 28);
    badge_label_->add_theme_color_override("font_color", panel_look::ACCENT);
    badge_ = badge;
    badge_->hide();
}

void MasteryItem::_ready() {
    engine::Textures& textures = engine_of(*this).textures();
    padlock_->set_texture(textures.load(LOCK_ICON));
    mark_->set_texture(textures.load(FOR_SALE_MARK));
    // The index is read at the moment of the press, so the connection holds whatever showItem sets
    // later.
    button_->pressed.connect(this, [this] { item_pressed.emit(idx); });
}

engine::TextureRect* MasteryItem::icon() const { return icon_; }

// Needs the item to be in the tree already, since it reaches the engine and services through it.
// It sets neither the state flags nor the visibility: set_state and then ShowUI must follow.
void MasteryItem::showItem(int64_t chain_index, const MasteryNode& chain_node,
                           const ItemMasteryItem* talent) {
    idx = chain_index;
    node = chain_node;
    levelIdx = chain_node.index;
    masteryItemConfig = talent;
    exchange_num = chain_node.amount;
    consume_num = chain_node.price;
    engine::Engine& eng = engine_of(*this);
    const auto* resources = service<ResourceManager>(*this);
    std::shared_ptr<engine::Texture> art =
        resources && talent ? resources->get_masteryIconTexture_by_gamemastery(*talent) : nullptr;
    // Both pictures get the same art, and ShowUI shows just one of them. Without the resource
    // service or a talent the art is null.
    icon_->set_texture(art);
    lock_->set_texture(art);
    if (resources) {
        price_icon_->set_texture(
            resources->get_rewardIconTexture_by_reward_id(node.price_reward_id));
    }
    talent_label_->set_text(talent_text(eng, talent, exchange_num));
    std::string badge = eng.translation().tr("TALENT_LEVEL_BADGE");
    // Replaces the first three-character placeholder with the unlock level: "Lv {0}" at level 5
    // reads "Lv 5". A translation without the placeholder is shown as it stands.
    if (const size_t at = badge.find("{0}"); at != std::string::npos)
        badge.replace(at, 3, std::to_string(node.unlock_level));
    badge_label_->set_text(badge);
}

// Only stores the flags; nothing on screen changes until ShowUI runs.
void MasteryItem::set_state(bool last_of_row, bool gained, bool level_reached, bool reachable,
                            bool enough) {
    level_last = last_of_row;
    is_gained = gained;
    can_gain = level_reached;
    last_gained = reachable;
    enough_consume = enough;
}

void MasteryItem::Set_texture() {
    engine::Textures& textures = engine_of(*this).textures();
    button_->set_normal_texture(
        textures.load(is_gained ? (lowItem ? PLATE_LOW : PLATE_HIGH) : PLATE_OFF));
}

void MasteryItem::ShowUI() {
    Set_texture();
    icon_->set_visible(is_gained);
    lock_->set_visible(!is_gained);
    // The mark needs a node that is for sale and can be paid for. A node for sale but too dear has
    // no mark, and its price is drawn in the short colour.
    mark_->set_visible(check_gain() && enough_consume);
    price_row_->set_visible(!is_gained);
    price_label_->set_text(std::to_string(consume_num));
    price_label_->add_theme_color_override("font_color",
                                           enough_consume ? panel_look::TEXT : SHORT_COLOUR);
    talent_label_->add_theme_color_override("font_color",
                                            is_gained ? panel_look::ACCENT : panel_look::TEXT);
    badge_->set_visible(lowItem && level_last);
}

void MasteryItem::show_line(bool show) { line_->set_visible(show); }

void MasteryItem::call_pressed() { button_->pressed.emit(); }

bool MasteryItem::gain_Item(double wait, double t) {
    // Both flags come from the last set_state, so this must run before the page refreshes the
    // bought node: that refresh clears last_gained and the show would be refused.
    if (!last_gained || !can_gain) return false;
    // The state flips before the animation begins, so a second call during the wait returns false.
    is_gained = true;
    last_gained = false;
    start(play_gain(wait, t));
    return true;
}

engine::Task<> MasteryItem::play_gain(double wait, double t) {
    co_await engine::wait_idle_frame(this);
    if (wait > 0) co_await engine::wait_seconds(this, wait);
    // An earlier tween still running would fight this one over the plate's scale.
    if (grow_) grow_->kill();
    grow_ = create_tween();
    MyTextureButton* plate = button_;
    const auto scale_of = [plate] { return plate->get_scale(); };
    const auto set_scale = [plate](const engine::Vector2& s) { plate->set_scale(s); };
    grow_->set_trans(engine::TransitionType::BACK).set_ease(engine::EaseType::OUT);
    // The two steps run one after the other: with t at 0.4 the plate reaches 1.144 after 0.4
    // seconds and is back at 1 after 0.6.
    grow_->tween_property<engine::Vector2>(plate, scale_of, set_scale, {GROW, GROW}, t);
    grow_->tween_property<engine::Vector2>(plate, scale_of, set_scale, {1, 1}, t / 2);
    // Called while the tween is only starting, so the bought look is in place as the plate swells.
    ShowUI();
    // The sweep runs once, then the shine rests off the picture again.
    icon_->shine()->set_param("effect_offset", -0.7);
    // Dividing by SHINE_TIME, about 4.2 here, keeps the product of the two at 1.4 if the duration
    // is changed. The wait below uses the same constant, so the reset does not cut the sweep
    // short.
    icon_->play_shiny(1, SHINE_TIME, 1.4 / SHINE_TIME);
    co_await engine::wait_seconds(this, SHINE_TIME);
    icon_->shine()->set_param("effect_offset", -0.7);
}

}  // namespace game
