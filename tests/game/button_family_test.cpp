// The button family: the press lock against double presses, disabling and activating, the
// price colour that stays red while the currency is short, the price buttons' focus sound, the
// reroll caption and the grey look of picture buttons.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/canvas_layer.h"
#include "engine/render/material.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/run_data.h"
#include "game/singletons/sound_manager.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/global/my_texture_button.h"
#include "game/ui/menus/global/price_buttons.h"
#include "game/ui/menus/global/sliders.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using engine::Color;

// Presses, hovers and focuses buttons by emitting their signals or calling their handlers
// directly, so no pointer or key input is involved. The fixture hangs one canvas layer under the
// root, and the tests put their controls on it. They then advance frames with step(), which is
// what lets a press lock run out or the shine move on. Price colours are read back from the
// label's tint and compared with pure red, the colour of a price the player cannot pay.
class ButtonFamily : public test_support::GameTest {
protected:
    ButtonFamily() { layer_ = root()->add_child(std::make_unique<engine::CanvasLayer>("Ui", 1)); }
    template <class T>
    T* add() {
        // The layer owns the button, and the caller gets a borrowed pointer. The fixed size
        // matters to the pivot check, which expects half of 300 by 100.
        auto* b = layer_->add_child(std::make_unique<T>());
        b->set_size({300, 100});
        return b;
    }
    engine::CanvasLayer* layer_ = nullptr;
};

TEST_F(ButtonFamily, APressLocksAMenuButtonForAFewFramesUnlessItIsDisabledMeanwhile) {
    auto* button = add<game::MyMenuButton>();
    step();
    button->pressed.emit();
    EXPECT_TRUE(button->is_disabled());  // a second press finds it disabled
    // The lock must lift by itself within these four steps.
    step(4);
    EXPECT_FALSE(button->is_disabled());

    button->pressed.emit();
    // Disabling while the lock still holds must win: the ten steps run well past the point where
    // the lock alone would have let go.
    button->disable();
    step(10);
    EXPECT_TRUE(button->is_disabled());
    EXPECT_EQ(button->get_focus_mode(), engine::FocusMode::NONE);
    button->activate();
    EXPECT_FALSE(button->is_disabled());
    EXPECT_TRUE(button->active);
}

TEST_F(ButtonFamily, APressLocksAPictureButtonByItsActiveFlag) {
    auto* button = add<game::MyTextureButton>();
    step();
    button->pressed.emit();
    EXPECT_FALSE(button->active);
    // Unlike the menu button, this one stays enabled during the lock, so code that asks whether it
    // may be pressed has to look at the active flag.
    EXPECT_FALSE(button->is_disabled());
    step(4);
    EXPECT_TRUE(button->active);
    button->pressed.emit();
    button->disable();
    step(10);
    EXPECT_FALSE(button->active);
}

TEST_F(ButtonFamily, APressShrinksTheButtonAboutItsMiddleUntilLetGo) {
    auto* button = add<game::MyMenuButton>();
    step();
    button->button_down.emit();
    EXPECT_DOUBLE_EQ(button->get_scale().x, 0.9);
    // Half of the 300 by 100 size, so the button shrinks towards its centre; letting go puts both
    // scale and pivot back.
    EXPECT_EQ(button->get_pivot_offset(), engine::Vector2(150, 50));
    button->button_up.emit();
    EXPECT_DOUBLE_EQ(button->get_scale().x, 1.0);
    EXPECT_EQ(button->get_pivot_offset(), engine::Vector2(0, 0));
}

// Both price buttons keep a short price red through hover, focus and press, and follow their
// state colours once the currency reaches the price.
template <class Button>
void check_price_colours(Button* b, const std::function<Color()>& tint) {
    // One short of the price: 29 held against 30.
    b->set_value(30, 29);
    EXPECT_EQ(b->label()->get_text(), "30");
    EXPECT_EQ(tint(), Color(1, 0, 0));
    b->on_mouse_entered_price();
    b->on_focus_entered_price();
    b->on_pressed();
    b->on_mouse_exited_price();
    b->on_focus_exited_price();
    EXPECT_EQ(tint(), Color(1, 0, 0));

    // Holding exactly the price is enough, so 30 against 30 lifts the lock.
    b->set_color_from_currency(30);
    EXPECT_FALSE(b->tag().color_locked());
    // Taken only after the lock is lifted, as the resting colour that the later checks compare
    // with.
    const Color normal = tint();
    EXPECT_NE(normal, Color(1, 0, 0));
    b->on_mouse_entered_price();
    EXPECT_TRUE(b->tag().hovered());
    b->on_focus_entered_price();
    b->on_mouse_exited_price();  // still focused: the colour stays
    EXPECT_NE(tint(), normal);
    // With hover already gone, losing focus is what brings the resting colour back.
    b->on_focus_exited_price();
    EXPECT_EQ(tint(), normal);
}

TEST_F(ButtonFamily, APriceShortOfTheCurrencyStaysRedThroughEveryState) {
    auto* plain = add<game::ButtonWithIcon>();
    // The three state colours differ from one another and from red, so a wrong state shows up as a
    // wrong tint.
    plain->add_theme_color_override("font_color", Color(0.8, 0.8, 0.7));
    plain->add_theme_color_override("font_color_hover", Color(1, 1, 1));
    plain->add_theme_color_override("font_color_focus", Color(1, 1, 0.5));
    step();
    check_price_colours(plain, [&] { return plain->label()->get_modulate(); });

    auto* picture = add<game::TextureButtonWithIcon>();
    // Here the overrides go on the label, and the tint is read from its self modulate rather than
    // its modulate; that is why the shared check takes a function for reading it.
    picture->label()->add_theme_color_override("font_color", Color(0.8, 0.8, 0.7));
    picture->label()->add_theme_color_override("font_color_hover", Color(1, 1, 1));
    picture->label()->add_theme_color_override("font_color_focus", Color(1, 1, 0.5));
    step();
    check_price_colours(picture, [&] { return picture->label()->get_self_modulate(); });
}

TEST_F(ButtonFamily, APriceButtonSoundsOnFocusAsItsBaseDoes) {
    auto* plain = add<game::ButtonWithIcon>();
    auto* picture = add<game::TextureButtonWithIcon>();
    step();
    // A reference to the live queue, so each size() below sees what has just been added. No step
    // runs between the calls, and the counts differ only by what the focus handlers queue.
    const auto& waiting = get<game::SoundManager>().sounds_to_play;
    const size_t before = waiting.size();
    plain->on_focus_entered_price();
    EXPECT_EQ(waiting.size(), before + 1) << "a plain button sounds on focus";
    picture->on_focus_entered_price();
    EXPECT_EQ(waiting.size(), before + 1) << "a picture button is silent on focus";
    EXPECT_TRUE(plain->tag().focused());
    EXPECT_TRUE(picture->tag().focused());
}

TEST_F(ButtonFamily, WithoutACurrencyThePriceIsTestedAgainstTheRun) {
    auto* b = add<game::ButtonWithIcon>();
    step();
    run().gold = 10;
    b->set_value(11);
    EXPECT_TRUE(b->tag().color_locked());
    run().gold = 11;
    // The price of 11 is kept from set_value; only the gold is looked up again, and 11 against 11
    // unlocks the colour.
    b->set_color_from_currency();
    EXPECT_FALSE(b->tag().color_locked());
}

TEST_F(ButtonFamily, TheRerollButtonShowsItsPriceOrTheShopsOwnText) {
    auto* b = add<game::RerollButton>();
    step();
    run().gold = 0;
    // A text passed in replaces the caption altogether, and a price of 0 can be paid with no gold.
    b->init(0, "Free");
    EXPECT_EQ(b->label()->get_text(), "Free");
    EXPECT_FALSE(b->tag().color_locked());
    b->init(3);
    EXPECT_EQ(b->label()->get_text(), "Reroll - 3");
    EXPECT_TRUE(b->tag().color_locked());
    // Without a text, a price of 0 shows as the bare number, with no "Reroll - " before it.
    b->init(0);
    EXPECT_EQ(b->label()->get_text(), "0");
    EXPECT_FALSE(b->tag().color_locked());
}

TEST_F(ButtonFamily, APictureButtonDisabledDirectlyGreysAtItsNextRedrawAndShinesAgainAfter) {
    auto* b = add<game::MyTextureButton>();
    auto* picture = b->add_new<engine::TextureRect>("Picture");
    b->show_shiny();
    step();
    EXPECT_EQ(b->get_material(), b->shiny_material());
    // The qualified call runs the base class's version and bypasses any override, so the grey look
    // can come only from the redraw that follows.
    b->engine::TextureButton::set_disabled(true);
    b->queue_redraw();
    (void)b->draw_list();
    EXPECT_EQ(b->get_material(), b->gray_material());
    EXPECT_EQ(picture->get_material(), b->gray_material());
    b->set_disabled(false);
    EXPECT_EQ(b->get_material(), b->shiny_material());
    // The child had no material of its own, so it must end with none, while the button returns to
    // its shine.
    EXPECT_EQ(picture->get_material(), nullptr);
}

TEST_F(ButtonFamily, TheShineSweepsAfterItsPauseAndHaltsWhileDisabled) {
    auto* b = add<game::MyTextureButton>();
    b->show_shiny();
    step(121);  // the pause
    const double start = b->shiny_material()->get_number("effect_offset");
    // At 60 steps a second this is half a second, in which the offset moves about 0.7.
    step(30);
    const double mid = b->shiny_material()->get_number("effect_offset");
    EXPECT_NEAR(mid - start, 0.7, 0.05);
    b->set_disabled(true);
    step(10);
    // Compared exactly: ten steps while disabled must not move the offset at all.
    EXPECT_EQ(b->shiny_material()->get_number("effect_offset"), mid);
}

TEST_F(ButtonFamily, ASliderOptionShowsItsValueInPercentAndTellsOfChanges) {
    auto* option = layer_->add_child(std::make_unique<game::SliderOption>());
    step();
    // The spy listens before the value is set, so the count covers that one change.
    test_support::SignalSpy changed(option->value_changed);
    option->set_value(0.35);
    EXPECT_EQ(option->percent()->get_text(), "35%");
    EXPECT_EQ(changed.count(), 1u);
}

}  // namespace
