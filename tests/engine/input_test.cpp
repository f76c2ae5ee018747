// Input: the project's input map, action state across frames, routing of events through the
// tree, touches acting as the mouse, and scripted presses.
#include "engine/input/input.h"

#include <SDL.h>

#include <tuple>

#include "engine/input/scripted_input.h"
#include "support/engine_fixture.h"
#include "support/signal_spy.h"

using namespace engine;
using test_support::EngineTest;

namespace {

// Records the events it sees, and marks those of its kind handled when asked to.
class Listener : public Node {
public:
    // Listeners share one log by reference, so its order shows which node heard an event first.
    Listener(std::string name, std::vector<std::string>& log, bool handle = false)
        : Node(std::move(name)), log_(log), handle_(handle) {
        set_process_input(true);
        set_process_unhandled_input(true);
    }

protected:
    void _input(InputEvent& e) override {
        // Logged before it is marked handled, so the node that stops an event still appears in the
        // log.
        log_.push_back(get_name() + ":" + describe(e));
        if (handle_) e.set_handled();
    }
    // Reached by events that no _input call marked handled.
    void _unhandled_input(InputEvent& e) override {
        log_.push_back(get_name() + ":unhandled:" + describe(e));
    }

private:
    // Gives short forms such as "touch3+" for finger 3 going down, "drag4" and "emulated~" for
    // motion made from a touch. A key is just "key", so its press and release look alike.
    static std::string describe(const InputEvent& e) {
        if (const auto* t = e.as<TouchEvent>())
            return "touch" + std::to_string(t->index) + (t->pressed ? "+" : "-");
        if (const auto* d = e.as<DragEvent>()) return "drag" + std::to_string(d->index);
        if (const auto* m = e.as<MouseButtonEvent>())
            return std::string(m->emulated ? "emulated" : "mouse") + (m->pressed ? "+" : "-");
        if (const auto* m = e.as<MouseMotionEvent>())
            return std::string(m->emulated ? "emulated" : "mouse") + "~";
        if (e.as<KeyEvent>()) return "key";
        return "other";
    }
    std::vector<std::string>& log_;
    bool handle_;
};

}  // namespace

TEST_F(EngineTest, ActionsFollowTheProjectInputMapAcrossFrames) {
    Input& in = eng().input();
    in.push<KeyEvent>(SDLK_LEFT, true);
    bool pressed_in_step = false, just_in_step = false;
    // The state is sampled from inside the step, because "just pressed" lasts for a single step.
    auto watching = tree().physics_frame.connect(nullptr, [&] {
        pressed_in_step = in.is_action_pressed("ui_left");
        just_in_step = in.is_action_just_pressed("ui_left");
    });
    step();
    EXPECT_TRUE(pressed_in_step);
    EXPECT_TRUE(just_in_step);
    step();
    EXPECT_TRUE(pressed_in_step);
    EXPECT_FALSE(just_in_step);  // only the first step after the press

    // A second source holds the action while the first lets go.
    auto pad = std::make_unique<GamepadButtonEvent>(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    // The pad's press is queued ahead of the key's release, so the action always has a holder and
    // stays pressed. It ends when the pad lets go too.
    in.parse_input_event(std::move(pad));
    in.push<KeyEvent>(SDLK_LEFT, false);
    step();
    EXPECT_TRUE(in.is_action_pressed("ui_left"));
    in.push<GamepadButtonEvent>(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    bool just_released = false;
    auto watching_release = tree().process_frame.connect(
        nullptr, [&] { just_released = in.is_action_just_released("ui_left"); });
    step();
    EXPECT_FALSE(in.is_action_pressed("ui_left"));
    EXPECT_TRUE(just_released);
}

// Strength is rescaled from the edge of the dead zone, here 0.5: an axis at -0.75 gives (0.75 -
// 0.5) / (1 - 0.5) = 0.5 to the left, and exactly 0.5 still gives nothing. The cases run in order
// on one axis, so each value also has to undo the one before.
TEST_F(EngineTest, AxesPressPastTheDeadZoneAndCodePressesWithAStrength) {
    Input& in = eng().input();
    struct Case {
        double value;
        double left, right;
    } cases[] = {
        {-0.75, 0.5, 0.0}, {-1.0, 1.0, 0.0}, {-0.3, 0.0, 0.0}, {0.5, 0.0, 0.0}, {1.0, 0.0, 1.0}};
    for (const auto& c : cases) {
        in.push<GamepadAxisEvent>(SDL_CONTROLLER_AXIS_LEFTX, c.value);
        step();
        EXPECT_DOUBLE_EQ(in.get_action_strength("ui_left"), c.left) << c.value;
        EXPECT_DOUBLE_EQ(in.get_action_strength("ui_right"), c.right) << c.value;
        EXPECT_EQ(in.is_action_pressed("ui_left"), c.left > 0) << c.value;
    }
    in.action_press("ui_up", 0.25);
    // The axis still holds right at 1.0 from the last case, and up counts as negative y. A press
    // from code shows at once, without a step.
    EXPECT_EQ(in.get_vector("ui_left", "ui_right", "ui_up", "ui_down"), Vector2(1.0, -0.25));
    in.action_press("ui_up", 2.0);  // held at most fully
    EXPECT_DOUBLE_EQ(in.get_action_strength("ui_up"), 1.0);
    in.action_release("ui_up");
    EXPECT_FALSE(in.is_action_pressed("ui_up"));
}

// Nodes hear events in reverse tree order: later siblings first, and children before their parent.
// With A holding A1, and B added after A, that gives B, A1, A. The whole _input round ends before
// the unhandled round starts.
TEST_F(EngineTest, EventsGoToTheFrontmostNodesFirstUntilHandled) {
    std::vector<std::string> log;
    auto* a = root()->add_child(std::make_unique<Listener>("A", log));
    a->add_child(std::make_unique<Listener>("A1", log));
    auto* b = root()->add_child(std::make_unique<Listener>("B", log));
    eng().input().push<KeyEvent>(SDLK_x, true);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"B:key", "A1:key", "A:key", "B:unhandled:key",
                                             "A1:unhandled:key", "A:unhandled:key"}));

    log.clear();
    // Added last, so it is asked first and can stop the event before the others.
    auto* c = root()->add_child(std::make_unique<Listener>("C", log, /*handle=*/true));
    eng().input().push<KeyEvent>(SDLK_x, false);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"C:key"}));  // handled: nobody else hears it

    log.clear();
    // C would be first and stop the event, but it does not run while paused; B hears it in both
    // rounds.
    b->set_process_mode(ProcessMode::ALWAYS);
    tree().set_pause(true);  // only B still runs
    eng().input().push<KeyEvent>(SDLK_x, true);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"B:key", "B:unhandled:key"}));
    tree().set_pause(false);
    log.clear();
    c->queue_free();
    // A step lets the queued free take effect before the next key. With C gone, B is first again.
    step();
    eng().input().push<KeyEvent>(SDLK_x, true);
    step();
    EXPECT_EQ(log.front(), "B:key");
}

// Each emulated mouse event comes right after the touch event it is made from. Finger 3 is the
// mouse until it lifts; finger 4, already down by then, does not take over, but becomes the mouse
// when it presses again with no other finger down. The listener handles everything, so no
// unhandled entries appear.
TEST_F(EngineTest, TheFirstFingerAlsoActsAsTheLeftMouseButton) {
    std::vector<std::string> log;
    root()->add_child(std::make_unique<Listener>("L", log, /*handle=*/true));
    Input& in = eng().input();
    in.push<TouchEvent>(3, true, Vector2(100, 200));
    in.push<TouchEvent>(4, true, Vector2(500, 500));  // a second finger: no mouse
    in.push<DragEvent>(4, Vector2(510, 500), Vector2(10, 0));
    in.push<DragEvent>(3, Vector2(120, 200), Vector2(20, 0));
    in.push<TouchEvent>(3, false, Vector2(120, 200));
    in.push<TouchEvent>(4, false, Vector2(510, 500));
    in.push<TouchEvent>(4, true, Vector2(600, 600));  // now the first finger
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"L:touch3+", "L:emulated+", "L:touch4+", "L:drag4",
                                             "L:drag3", "L:emulated~", "L:touch3-", "L:emulated-",
                                             "L:touch4-", "L:touch4+", "L:emulated+"}));
    EXPECT_EQ(in.get_mouse_position(), Vector2(600, 600));
    EXPECT_TRUE(in.is_mouse_button_pressed(MouseButton::LEFT));
    EXPECT_EQ(in.get_touches().size(), 1u);
}

// The form is action[:strength][@from[-to]], with strength 1 and frame 0 when left out.
// "ui_accept@30-31" starts at 30 and ends at 31; "5-5" would hold no frame and is refused, as is a
// strength of nan.
TEST(ScriptedPress, ParsesActionStrengthAndFrames) {
    struct Case {
        const char* text;
        bool ok;
        const char* action;
        double strength;
        uint64_t from;
        int64_t to;  // -1: none
    } cases[] = {
        {"ui_right", true, "ui_right", 1.0, 0, -1},
        {"ui_right:0.5", true, "ui_right", 0.5, 0, -1},
        {"ui_accept@30-31", true, "ui_accept", 1.0, 30, 31},
        {"ui_up:1@10", true, "ui_up", 1.0, 10, -1},
        {"", false, "", 0, 0, -1},
        {"ui_up:2", false, "", 0, 0, -1},
        {"ui_up:x", false, "", 0, 0, -1},
        {"ui_up@5-5", false, "", 0, 0, -1},
        {":1", false, "", 0, 0, -1},
        {"ui_up:nan", false, "", 0, 0, -1},
    };
    for (const auto& c : cases) {
        auto p = ScriptedPress::parse(c.text);
        ASSERT_EQ(p.has_value(), c.ok) << c.text;
        if (!p) continue;
        EXPECT_EQ(p->action, c.action);
        EXPECT_DOUBLE_EQ(p->strength, c.strength);
        EXPECT_EQ(p->from, c.from);
        EXPECT_EQ(p->to ? static_cast<int64_t>(*p->to) : -1, c.to) << c.text;
    }
}

// The frames are split at the dash before they are read, so "@-4" is reported as an empty first
// frame, not as a negative number.
TEST(ScriptedPress, SaysWhatIsWrong) {
    struct Case {
        const char* text;
        const char* problem;
    } cases[] = {
        {"", "no action name"},
        {":0.5@3", "no action name"},
        {"ui_up:2", "the strength \"2\" is not a number from 0 to 1"},
        {"ui_up:", "the strength \"\" is not a number from 0 to 1"},
        {"ui_up@x", "the first frame \"x\" is not a whole number"},
        {"ui_up@-4", "the first frame \"\" is not a whole number"},
        {"ui_up@3-y", "the last frame \"y\" is not a whole number"},
        {"ui_up@9-4", "the press ends at frame 4, not after it starts (9)"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so an earlier message cannot pass for this one.
        std::string problem;
        EXPECT_FALSE(ScriptedPress::parse(c.text, &problem)) << c.text;
        EXPECT_EQ(problem, c.problem) << c.text;
    }
}

// The end frame is not held: "2-4" covers frames 2 and 3, and the action is released when frame 4
// is applied. No step is needed, as the script sets the action directly.
TEST_F(EngineTest, ScriptedPressesHoldTheirFrames) {
    ScriptedInput script;
    script.add(*ScriptedPress::parse("ui_accept@2-4"));
    std::vector<bool> held;
    for (uint64_t frame = 0; frame < 6; ++frame) {
        script.apply(eng().input(), frame);
        held.push_back(eng().input().is_action_pressed("ui_accept"));
    }
    EXPECT_EQ(held, (std::vector<bool>{false, false, true, true, false, false}));
}

TEST_F(EngineTest, GamepadsConnectAndDisconnect) {
    // The spy listens before the first connection. The exact list of two emissions proves that the
    // repeated disconnect sent no signal.
    test_support::SignalSpy seen(eng().input().gamepad_connection_changed);
    eng().input().gamepad_connected(0, "Pad");
    EXPECT_EQ(eng().input().get_connected_gamepads(), std::vector<int>{0});
    eng().input().gamepad_disconnected(0);
    eng().input().gamepad_disconnected(0);  // already gone: nothing
    EXPECT_EQ(seen.emissions(), (std::vector<std::tuple<int, bool>>{{0, true}, {0, false}}));
}
