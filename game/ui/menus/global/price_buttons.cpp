/*
 * Builds buttons that show a price and colour it by what the player can pay. Signals and price
 * changes go to the `PriceTag`, which answers with a theme colour name or nothing, and `apply`
 * turns that into a tint on the label. The template's member bodies live here and are instantiated
 * for two bases at the end. The reroll and lock buttons build on the same pieces.
 */
#include "game/ui/menus/global/price_buttons.h"

#include <string>
#include <type_traits>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/ui/menus/global/gold_icon.h"

namespace game {

namespace {

// The icon and the price side by side in the middle of the button.
engine::HBoxContainer* price_row(engine::Control& button, GoldIcon*& icon, engine::Label*& label) {
    auto* row = button.add_new<engine::HBoxContainer>("Content");
    row->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    row->set_alignment(engine::BoxContainer::Alignment::CENTER);
    // The row covers the whole button, so it must let the pointer through for the button to be
    // hovered and pressed.
    row->set_mouse_filter(engine::MouseFilter::IGNORE);
    icon = row->add_child(std::make_unique<GoldIcon>());
    label = row->add_new<engine::Label>("Label");
    label->set_valign(engine::VAlign::CENTER);
    label->set_v_size_flags(engine::SIZE_FILL);
    label->set_auto_translate(false);
    return row;
}

}  // namespace

// With no run the result is 0, so a price above 0 shows red there and a price of 0 does not.
int64_t run_currency(const engine::Node& from) {
    auto* run = service<RunData>(from);
    return run ? run->get_currency() : 0;
}

template <class Base>
PricedButton<Base>::PricedButton(std::string name) : Base(std::move(name)) {
    // `pressed` is not connected here because both bases already connect it to the virtual
    // `on_pressed`; a second connection would run the override twice.
    price_row(*this, icon_, label_);
    this->focus_entered.connect(this, &PricedButton::on_focus_entered_price);
    this->focus_exited.connect(this, &PricedButton::on_focus_exited_price);
    this->mouse_entered.connect(this, &PricedButton::on_mouse_entered_price);
    this->mouse_exited.connect(this, &PricedButton::on_mouse_exited_price);
}

// The lock is checked first, so a short price is painted red even when the tag answers nothing.
// Unlocked with no colour name, the label keeps its tint.
template <class Base>
void PricedButton<Base>::apply(std::optional<std::string_view> color_name) {
    if constexpr (std::is_base_of_v<MyTextureButton, Base>) {
        if (tag_.color_locked()) {
            label_->set_self_modulate(PriceTag::SHORT_COLOR);
        } else if (color_name) {
            label_->set_self_modulate(label_->has_theme_color(*color_name)
                                          ? label_->get_theme_color(*color_name)
                                          : engine::colors::WHITE);
        }
    } else {
        if (tag_.color_locked()) {
            label_->set_modulate(PriceTag::SHORT_COLOR);
        } else if (color_name) {
            label_->set_modulate(this->get_theme_color(*color_name));
        }
    }
}

template <class Base>
void PricedButton<Base>::test_price(int64_t price, int64_t currency) {
    tag_.test(price, currency);
    // With price 30, currency 20 locks the label red, while currency 30 passes (30 < 30 is false)
    // and restores the normal colour, even on a focused button.
    apply(PriceTag::NORMAL);
}

template <class Base>
void PricedButton<Base>::set_value(int64_t value) {
    set_value(value, run_currency(*this));
}
template <class Base>
void PricedButton<Base>::set_value(int64_t value, int64_t currency) {
    tag_.value = value;
    label_->set_text(std::to_string(value));
    test_price(value, currency);
}
template <class Base>
void PricedButton<Base>::set_color_from_currency() {
    set_color_from_currency(run_currency(*this));
}
template <class Base>
void PricedButton<Base>::set_color_from_currency(int64_t currency) {
    test_price(tag_.value, currency);
}
template <class Base>
void PricedButton<Base>::set_text(std::string new_text) {
    label_->set_text(std::move(new_text));
}
template <class Base>
void PricedButton<Base>::set_icon(std::shared_ptr<engine::Texture> icon) {
    icon_->set_icon(std::move(icon));
}
template <class Base>
void PricedButton<Base>::reinitialize_colors() {
    // Drops the red lock too, so a price that is still short looks normal until the next currency
    // test.
    apply(tag_.reinitialize());
}

template <class Base>
void PricedButton<Base>::on_pressed() {
    Base::on_pressed();
    apply(tag_.press());
}
template <class Base>
void PricedButton<Base>::on_focus_entered_price() {
    apply(tag_.focus_entered());
    // Only the plain buttons sound on focus.
    if constexpr (requires(Base & b) { b.on_focus_entered(); }) this->on_focus_entered();
}
template <class Base>
void PricedButton<Base>::on_focus_exited_price() {
    // Leaves the colour alone while the pointer is still over the button; the later mouse exit
    // then restores the normal one.
    apply(tag_.focus_exited());
}
template <class Base>
void PricedButton<Base>::on_mouse_entered_price() {
    // Runs before `on_mouse_entered`, whose `grab_focus` can bring the focus colour; that colour
    // then comes last.
    apply(tag_.mouse_entered());
    this->on_mouse_entered();
}
template <class Base>
void PricedButton<Base>::on_mouse_exited_price() {
    apply(tag_.mouse_exited());
}

// Another `Base` would need its own instantiation here, as the bodies are not in the header.
template class PricedButton<MyMenuButton>;
template class PricedButton<MyTextureButton>;

void RerollButton::init(int64_t value, const std::string& custom_text) {
    auto* run = service<RunData>(*this);
    const int64_t gold = run ? run->gold : 0;
    if (!custom_text.empty()) {
        // Price 0 against currency 1 can't be short, so the custom text is never red. `set_text`
        // must come second, because `set_value` writes the number into the label.
        set_value(0, 1);
        set_text(custom_text);
    } else if (value > 0) {
        set_value(value, gold);
        const Text* text = service<Text>(*this);
        set_text((text ? text->tr("MENU_REROLL") : std::string("MENU_REROLL")) + " - " +
                 std::to_string(value));
    } else {
        // Zero and negative values both end here and show a plain "0".
        set_value(0, gold);
    }
}

LockedButton::LockedButton(std::string name) : MyMenuButton(std::move(name)) {
    // Added after the button's own set-up and given no texture here; `lockImage` is the handle for
    // setting or hiding it.
    auto* lock = add_new<engine::TextureRect>("LockImage");
    lock->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    lock->set_mouse_filter(engine::MouseFilter::IGNORE);
    lockImage = lock;
}

}  // namespace game
