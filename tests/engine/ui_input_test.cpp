// Input reaching controls: presses by mouse and by finger, drags that scroll a list out from
// under a button, focus moving between neighbours, hit-testing of turned and scaled controls,
// mouse filters, hover, a paused tree, and the option list and slider built on them.
#include <SDL.h>

#include <cmath>
#include <numbers>

#include "engine/input/input.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/check_button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/option_button.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/slider.h"
#include "engine/ui/style_box.h"
#include "support/signal_spy.h"
#include "support/spy.h"
#include "support/ui_fixture.h"

using namespace engine;
using test_support::Journal;
using test_support::SignalSpy;
using test_support::UiTest;

namespace {

// Writes what a button says into the journal, for as long as the button lives.
void watch(Journal& j, BaseButton* b) {
    const std::string name = b->get_name();
    b->button_down.connect(b, [&j, name] { j.add(name + " down"); });
    b->button_up.connect(b, [&j, name] { j.add(name + " up"); });
    b->pressed.connect(b, [&j, name] { j.add(name + " pressed"); });
}

Button* button_at(Node* parent, std::string name, Rect2 rect) {
    auto* b = parent->add_new<Button>(std::move(name), "Go");
    b->set_rect(rect);
    return b;
}

// Records events that no control took.
class Leftovers : public Node {
public:
    explicit Leftovers(int& count) : Node("Leftovers"), count_(count) {
        set_process_unhandled_input(true);
    }

protected:
    void _unhandled_input(InputEvent& e) override {
        if (e.as<TouchEvent>() || e.as<MouseButtonEvent>()) ++count_;
    }

private:
    int& count_;
};

using Strings = std::vector<std::string>;

// The journal outlives the engine, whose controls may still speak as they leave the tree.
class UiInput : public UiTest {
protected:
    Journal j;
};

}  // namespace

TEST_F(UiInput, AButtonIsPressedByReleasingOverItByMouseOrFinger) {
    auto* b = button_at(layer_, "B", {100, 100, 300, 120});
    watch(j, b);
    int leftovers = 0;
    root()->add_child(std::make_unique<Leftovers>(leftovers));

    click({200, 150});
    EXPECT_EQ(j.entries, (Strings{"B down", "B pressed", "B up"}));
    EXPECT_FALSE(b->has_focus());  // buttons take the focus from navigation only

    // Pressed, dragged off and let go outside: no press, and the pointer stayed with it.
    j.clear();
    press({200, 150});
    move({700, 900}, {500, 750}, true);
    step();
    EXPECT_EQ(b->get_draw_mode(), BaseButton::DrawMode::NORMAL);
    release({700, 900});
    step();
    EXPECT_EQ(j.entries, (Strings{"B down", "B up"}));

    // A finger: the touch and the mouse events made from it both stop at the button.
    j.clear();
    finger_down({150, 200});
    finger_up({150, 200});
    step();
    EXPECT_EQ(j.entries, (Strings{"B down", "B pressed", "B up"}));
    EXPECT_EQ(leftovers, 0);
    finger_down({900, 1500});
    step();
    EXPECT_EQ(leftovers, 2);  // nothing there: the touch and its mouse press go on to the world
    EXPECT_FALSE(b->is_hovered());
}

TEST_F(UiInput, DraggingAListScrollsItAndTheButtonUnderTheFingerLetsGo) {
    auto* scroll = add<ScrollContainer>("Scroll");
    scroll->set_rect({0, 0, 600, 500});
    scroll->set_horizontal_scroll_mode(ScrollContainer::ScrollMode::DISABLED);
    auto* list = scroll->add_new<VBoxContainer>("List");
    list->add_theme_constant_override("separation", 0);
    std::vector<Button*> rows;
    for (int i = 0; i < 10; ++i) {
        rows.push_back(list->add_new<Button>("Row" + std::to_string(i), "Row"));
        rows.back()->set_custom_minimum_size({0, 100});
        watch(j, rows.back());
    }
    SignalSpy started(scroll->scroll_started);
    SignalSpy ended(scroll->scroll_ended);
    step();
    EXPECT_EQ(scroll->get_max_scroll(), Vector2(0, 500));

    // A small wobble stays a tap.
    finger_down({300, 250});
    finger_move({300, 258}, {0, 8});
    finger_up({300, 258});
    step();
    EXPECT_EQ(j.entries, (Strings{"Row2 down", "Row2 pressed", "Row2 up"}));
    EXPECT_EQ(scroll->get_v_scroll(), 0);

    // A drag upwards: past the dead zone the list follows the finger and the row lets go.
    j.clear();
    finger_down({300, 450});
    step();
    Vector2 at{300, 450};
    for (int i = 0; i < 10; ++i) {
        finger_move(at - Vector2{0, 25}, {0, -25});
        at -= Vector2{0, 25};
        step();
    }
    EXPECT_EQ(j.entries, (Strings{"Row4 down", "Row4 up"}));
    EXPECT_EQ(started.count(), 1u);
    EXPECT_TRUE(scroll->is_dragging());
    const double dragged = scroll->get_v_scroll();
    EXPECT_GE(dragged, 200);  // 250 moved, less what went into the dead zone
    EXPECT_LE(dragged, 250);
    EXPECT_DOUBLE_EQ(list->get_position().y, -dragged);
    finger_up(at);
    step(120);
    EXPECT_EQ(j.entries, (Strings{"Row4 down", "Row4 up"}));  // released: still no press
    EXPECT_EQ(ended.count(), 1u);
    EXPECT_GT(scroll->get_v_scroll(), dragged);  // it coasted on, and stopped in bounds
    EXPECT_LE(scroll->get_v_scroll(), 500);

    // The row now under the finger is the one pressed; rows scrolled out of view take nothing.
    j.clear();
    const double top = scroll->get_v_scroll();
    click({300, 50});
    EXPECT_EQ(j.entries.size(), 3u);
    EXPECT_EQ(j.entries[1],
              "Row" + std::to_string(static_cast<int>((top + 50) / 100)) + " pressed");
    j.clear();
    click({300, 550});
    EXPECT_TRUE(j.entries.empty());

    // The wheel scrolls, and scrolling to a row brings it into view.
    scroll->set_v_scroll(0);
    eng().input().push<MouseButtonEvent>(MouseButton::WHEEL_DOWN, true, Vector2{300, 250});
    step();
    EXPECT_GT(scroll->get_v_scroll(), 0);
    scroll->ensure_control_visible(rows[9]);
    EXPECT_EQ(scroll->get_v_scroll(), 500);
    scroll->ensure_control_visible(rows[1]);
    EXPECT_EQ(scroll->get_v_scroll(), 100);
}

TEST_F(UiInput, FocusMovesToNeighboursByKeysAndPadAndAcceptPresses) {
    auto* panel = add<Control>("Panel");
    panel->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    auto* left = button_at(panel, "Left", {100, 800, 200, 100});
    auto* middle = button_at(panel, "Middle", {400, 800, 200, 100});
    auto* right = button_at(panel, "Right", {700, 800, 200, 100});
    auto* below = button_at(panel, "Below", {420, 1200, 200, 100});
    auto* far_side = button_at(panel, "FarSide", {700, 100, 200, 100});
    for (auto* b : {left, middle, right, below, far_side}) {
        const std::string name = b->get_name();
        b->focus_entered.connect(b, [this, name] { j.add(name + " focused"); });
        b->focus_exited.connect(b, [this, name] { j.add(name + " unfocused"); });
    }
    watch(j, right);
    step();

    auto key = [&](int code) {
        eng().input().push<KeyEvent>(code, true);
        eng().input().push<KeyEvent>(code, false);
        step();
    };
    middle->grab_focus();
    key(SDLK_RIGHT);  // nearest that way
    key(SDLK_RIGHT);  // nothing further: stays
    EXPECT_EQ(eng().gui().get_focus_owner(), right);
    right->set_focus_neighbor(Side::TOP, far_side);
    key(SDLK_UP);  // an explicit neighbour wins
    EXPECT_EQ(eng().gui().get_focus_owner(), far_side);
    key(SDLK_DOWN);  // from up there, straight down is the right-hand button
    EXPECT_EQ(eng().gui().get_focus_owner(), right);
    EXPECT_EQ(j.entries,
              (Strings{"Middle focused", "Middle unfocused", "Right focused", "Right unfocused",
                       "FarSide focused", "FarSide unfocused", "Right focused"}));

    // The pad's stick moves once per push, however long it is held.
    middle->grab_focus();
    eng().input().push<GamepadAxisEvent>(SDL_CONTROLLER_AXIS_LEFTY, 0.9);
    eng().input().push<GamepadAxisEvent>(SDL_CONTROLLER_AXIS_LEFTY, 1.0);
    step();
    EXPECT_EQ(eng().gui().get_focus_owner(), below);
    eng().input().push<GamepadAxisEvent>(SDL_CONTROLLER_AXIS_LEFTY, 0.0);
    step();

    // Accept presses the focused button; a control that takes no focus is skipped.
    j.clear();
    right->grab_focus();
    key(SDLK_RETURN);
    EXPECT_EQ(j.entries, (Strings{"Below unfocused", "Right focused", "Right down", "Right pressed",
                                  "Right up"}));
    left->set_focus_mode(FocusMode::NONE);
    middle->grab_focus();
    key(SDLK_LEFT);
    EXPECT_EQ(eng().gui().get_focus_owner(), middle);
    left->grab_focus();
    EXPECT_EQ(eng().gui().get_focus_owner(), middle);
}

TEST_F(UiInput, ATurnedAndScaledButtonIsHitWhereItIsDrawn) {
    auto* b = button_at(layer_, "Turned", {100, 100, 200, 100});
    auto face = std::make_shared<StyleBoxFlat>();
    face->set_bg_color(colors::RED);
    b->add_theme_stylebox_override("normal", face);
    b->add_theme_stylebox_override("hover", face);
    b->set_text("");
    SignalSpy presses(b->pressed);
    b->set_pivot_offset({100, 50});
    b->set_rotation(std::numbers::pi / 2);
    b->set_scale({1.5, 1.5});
    step();
    // Drawn 150 wide and 300 tall about its middle (200, 150): x 125 to 275, y 0 to 300.
    EXPECT_EQ(pixel(200, 280).to_html(), colors::RED.to_html());
    EXPECT_EQ(pixel(290, 150).to_html(), colors::BLACK.to_html());
    const Rect2 drawn = b->get_global_rect();
    EXPECT_NEAR(drawn.position.x, 125, 1e-9);
    EXPECT_NEAR(drawn.position.y, 0, 1e-9);
    EXPECT_NEAR(drawn.size.x, 150, 1e-9);
    EXPECT_NEAR(drawn.size.y, 300, 1e-9);
    click({200, 280});  // below its unturned rectangle, on its drawing
    EXPECT_EQ(presses.count(), 1u);
    click({290, 150});  // inside its unturned rectangle, off its drawing
    EXPECT_EQ(presses.count(), 1u);
}

TEST_F(UiInput, MouseFiltersStopPassOrIgnoreThePointer) {
    auto* back = button_at(layer_, "Back", {0, 0, 400, 400});
    watch(j, back);
    auto* cover = add<ColorRect>("Cover", Color(0, 0, 1, 0.5));
    cover->set_rect({0, 0, 400, 200});
    Strings seen;
    auto seeing = cover->gui_input.connect(nullptr, [&](const InputEvent& e) {
        if (const auto* mb = e.as<MouseButtonEvent>(); mb && mb->pressed && !mb->emulated)
            seen.push_back(std::to_string(static_cast<int>(mb->position.x)) + "," +
                           std::to_string(static_cast<int>(mb->position.y)));
    });
    step();
    click({100, 100});  // STOP: the cover takes it (in its own coordinates)
    EXPECT_TRUE(j.entries.empty());
    cover->set_position({50, 50});
    click({100, 100});
    EXPECT_EQ(seen, (Strings{"100,100", "50,50"}));

    cover->set_mouse_filter(MouseFilter::IGNORE);
    click({100, 100});
    EXPECT_EQ(j.entries, (Strings{"Back down", "Back pressed", "Back up"}));

    // PASS: the cover sees it, then its parent control does.
    j.clear();
    cover->set_mouse_filter(MouseFilter::PASS);
    auto* parent = add<Control>("Parent");
    parent->set_rect({0, 0, 1080, 1920});
    parent->set_mouse_filter(MouseFilter::STOP);
    int parent_saw = 0;
    auto parent_seeing = parent->gui_input.connect(
        nullptr, [&](const InputEvent& e) { parent_saw += e.as<MouseButtonEvent>() != nullptr; });
    auto* chip = parent->add_new<ColorRect>("Chip", colors::GREEN);
    chip->set_rect({500, 500, 100, 100});
    chip->set_mouse_filter(MouseFilter::PASS);
    step();
    click({550, 550});
    EXPECT_EQ(parent_saw, 2);
}

TEST_F(UiInput, HoverFollowsTheMouseAndLeavesWithTheFinger) {
    auto* b = button_at(layer_, "B", {100, 100, 300, 120});
    auto entering = b->mouse_entered.connect(nullptr, [&] { j.add("entered"); });
    auto exiting = b->mouse_exited.connect(nullptr, [&] { j.add("exited"); });
    step();
    move({200, 150});
    step();
    EXPECT_TRUE(b->is_hovered());
    EXPECT_EQ(b->get_draw_mode(), BaseButton::DrawMode::HOVER);
    move({600, 150});
    step();
    finger_down({200, 150});
    step();
    EXPECT_TRUE(b->is_hovered());
    finger_up({200, 150});
    step();
    EXPECT_FALSE(b->is_hovered());
    EXPECT_EQ(j.entries, (Strings{"entered", "exited", "entered", "exited"}));
    b->hide();
    move({200, 150});
    step();
    EXPECT_EQ(j.entries.size(), 4u);  // hidden: nothing to hover
}

TEST_F(UiInput, WhileThePauseLastsOnlyControlsThatRunPausedTakeInput) {
    auto* in_game = button_at(layer_, "InGame", {100, 100, 300, 120});
    SignalSpy game(in_game->pressed);
    auto* tutorial = add<Control>("Tutorial");
    tutorial->set_process_mode(ProcessMode::ALWAYS);
    tutorial->set_mouse_filter(MouseFilter::IGNORE);
    auto* tap = button_at(tutorial, "Tap", {100, 400, 300, 120});
    SignalSpy overlay(tap->pressed);
    tree().set_pause(true);
    step();
    click({200, 150});
    click({200, 450});
    EXPECT_EQ(game.count(), 0u);
    EXPECT_EQ(overlay.count(), 1u);
    tree().set_pause(false);
    click({200, 150});
    EXPECT_EQ(game.count(), 1u);
}

TEST_F(UiInput, OptionListsCheckButtonsAndSlidersTakeTheirInput) {
    auto* options = add<OptionButton>("Language");
    options->set_rect({100, 100, 500, 80});
    options->add_item("English");
    options->add_item("Deutsch", 7);
    options->add_item("中文");
    SignalSpy chosen(options->item_selected);
    step();
    EXPECT_EQ(options->get_text(), "English");

    click({300, 140});
    ASSERT_TRUE(options->is_popup_open());
    auto items = options->get_popup_buttons();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_GE(items[0]->get_screen_rect().position.y, 180);  // the list opens under the button
    Rect2 second = items[1]->get_screen_rect();
    click(second.center());
    step();
    EXPECT_FALSE(options->is_popup_open());
    EXPECT_EQ(chosen.emissions(), (std::vector<int>{1}));
    EXPECT_EQ(options->get_selected_id(), 7);
    EXPECT_EQ(options->get_text(), "Deutsch");
    click({300, 140});
    click({900, 1700});  // outside the list: closes it, chooses nothing
    step();
    EXPECT_FALSE(options->is_popup_open());
    EXPECT_EQ(chosen.count(), 1u);

    auto* check = add<CheckButton>("Sound", "Sound");
    check->set_position({100, 400});
    SignalSpy toggles(check->toggled);
    step();
    click(check->get_rect().center());
    click(check->get_rect().center());
    EXPECT_EQ(toggles.emissions(), (std::vector<bool>{true, false}));

    auto* slider = add<HSlider>("Volume");
    slider->set_rect({100, 600, 444, 60});
    slider->set_max(1);
    SignalSpy changes(slider->value_changed);
    step();
    const double grab = 2 * slider->get_theme_constant("grabber_radius");
    const double track = 444 - grab;
    press({100 + grab / 2 + 0.75 * track, 630});
    step();
    EXPECT_NEAR(slider->get_value(), 0.75, 1e-9);
    move({100 + grab / 2 + 0.25 * track, 700}, {}, true);
    release({100 + grab / 2 + 0.25 * track, 700});
    step();
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.last(), 0.25, 1e-9);
    EXPECT_TRUE(slider->has_focus());
    eng().input().push<KeyEvent>(SDLK_RIGHT, true);
    step();
    EXPECT_NEAR(slider->get_value(), 0.30, 1e-9);  // a twentieth of the range
}
