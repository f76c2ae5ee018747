// Who holds the keys: focus from a click or from navigation by focus mode, the focus given back
// by Escape and by a click elsewhere, and disabled buttons that never hold it.
#include <SDL.h>

#include <functional>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/slider.h"
#include "support/ui_fixture.h"

using namespace engine;
using test_support::UiTest;

namespace {

// Counts the key presses that no control took.
class KeyLeftovers : public Node {
public:
    explicit KeyLeftovers(int& count) : Node("KeyLeftovers"), count_(count) {
        set_process_unhandled_input(true);
    }

protected:
    void _unhandled_input(InputEvent& e) override {
        if (const auto* k = e.as<KeyEvent>(); k && k->pressed) ++count_;
    }

private:
    int& count_;
};

class UiFocus : public UiTest {
protected:
    UiFocus() {
        panel_ = add<ColorRect>("Panel");
        panel_->set_rect({0, 0, 1080, 1000});
        left_ = button(panel_, "Left", {100, 400});
        right_ = button(panel_, "Right", {700, 400});
        root()->add_child(std::make_unique<KeyLeftovers>(leftovers_));
        step();
    }
    static Button* button(Control* parent, std::string name, Vector2 at) {
        auto* b = parent->add_new<Button>(std::move(name), "Go");
        b->set_rect({at, {200, 100}});
        return b;
    }
    void key(int code) {
        eng().input().push<KeyEvent>(code, true);
        eng().input().push<KeyEvent>(code, false);
        step();
    }
    Control* owner() { return eng().gui().get_focus_owner(); }

    ColorRect* panel_ = nullptr;
    Button* left_ = nullptr;
    Button* right_ = nullptr;
    int leftovers_ = 0;
};

}  // namespace

// A control to the right of a focused button, in each focus mode: whether a click gives it the
// focus, whether the Right key brings it there, whether code can give it.
TEST_F(UiFocus, EachModeTakesTheFocusOnlyTheWaysItAsksFor) {
    struct Case {
        FocusMode mode;
        bool by_click, by_navigation, by_code;
    };
    const Case cases[] = {
        {FocusMode::NONE, false, false, false},
        {FocusMode::CLICK, true, false, true},
        {FocusMode::NAVIGATION, false, true, true},
        {FocusMode::ALL, true, true, true},
    };
    right_->queue_free();
    auto* target = panel_->add_new<Control>("Target");
    target->set_rect({700, 400, 200, 100});
    step();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        target->set_focus_mode(c.mode);
        target->release_focus();
        click(target->get_rect().center());
        EXPECT_EQ(owner() == target, c.by_click);

        left_->grab_focus();
        key(SDLK_RIGHT);
        EXPECT_EQ(owner() == target, c.by_navigation);

        target->release_focus();
        target->grab_focus();
        EXPECT_EQ(owner() == target, c.by_code);
    }
}

TEST_F(UiFocus, ButtonsTakeItByNavigationNotByATap) {
    click(left_->get_rect().center());
    EXPECT_EQ(owner(), nullptr);
    finger_down(right_->get_rect().center());
    finger_up(right_->get_rect().center());
    step();
    EXPECT_EQ(owner(), nullptr);
    key(SDLK_RIGHT);  // nothing focused: the key is the game's
    EXPECT_EQ(owner(), nullptr);
    EXPECT_EQ(leftovers_, 1);

    left_->grab_focus();
    key(SDLK_d);  // WASD navigate as the arrows do
    EXPECT_EQ(owner(), right_);
    EXPECT_EQ(leftovers_, 1);
}

// Whatever held the focus, Escape or a click on anything that takes no focus from a click gives
// the keys back; the Escape that does it goes no further.
TEST_F(UiFocus, EscapeAndAClickElsewhereGiveTheKeysBack) {
    auto* slider = panel_->add_new<HSlider>("Volume");
    slider->set_rect({100, 700, 800, 60});
    step();
    struct Case {
        const char* what;
        std::function<void()> give_back;
    };
    const Case cases[] = {
        {"Escape", [&] { key(SDLK_ESCAPE); }},
        {"a click on nothing",
         [&] {
             click({540, 1500});
         }},
        {"a click on the panel",
         [&] {
             click({540, 200});
         }},
        {"a click on a button", [&] { click(right_->get_rect().center()); }},
    };
    for (const Case& c : cases) {
        for (Control* held : std::initializer_list<Control*>{left_, slider}) {
            SCOPED_TRACE(std::string(c.what) + " from " + held->get_name());
            held->grab_focus();
            ASSERT_EQ(owner(), held);
            leftovers_ = 0;
            c.give_back();
            EXPECT_EQ(owner(), nullptr);
            key(SDLK_UP);
            EXPECT_EQ(owner(), nullptr);
            EXPECT_EQ(leftovers_, 1);  // the Up key, not the Escape
        }
    }
    click(slider->get_rect().center());  // a slider takes it from a click
    EXPECT_EQ(owner(), slider);
}

TEST_F(UiFocus, ADisabledButtonNeverHoldsTheFocus) {
    auto* beyond = button(panel_, "Beyond", {1000, 400});
    beyond->set_size({60, 100});
    right_->set_disabled(true);
    step();

    right_->grab_focus();
    EXPECT_EQ(owner(), nullptr);
    left_->grab_focus();
    click(right_->get_rect().center());  // a click on it takes the focus from the other
    EXPECT_EQ(owner(), nullptr);
    left_->grab_focus();
    key(SDLK_RIGHT);  // navigation passes it by
    EXPECT_EQ(owner(), beyond);

    right_->set_disabled(false);
    right_->grab_focus();
    EXPECT_EQ(owner(), right_);
    right_->set_disabled(true);  // disabled while focused: it lets go
    EXPECT_EQ(owner(), nullptr);
}
