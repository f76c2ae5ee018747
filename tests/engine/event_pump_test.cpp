// The platform layer: SDL's events become input events in logical units, and the window's and
// the app's notices reach the tree.
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include "support/engine_fixture.h"

using namespace engine;
using test_support::EngineTest;

// Pushes hand-made SDL events into SDL's own queue and checks what one poll of the pump makes of
// them. Input events wait in the input queue until a step, while window and app notices come out
// as tree signals during the poll itself. The pump lives in an inner scope so that it is gone
// before the event subsystem shuts down.
TEST_F(EngineTest, SdlEventsReachInputAndTheTree) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    {
        EventPump pump(eng().input(), eng().display(), tree());
        std::vector<std::string> notices;
        auto lost = tree().focus_lost.connect(nullptr, [&] { notices.push_back("focus lost"); });
        auto gained =
            tree().focus_gained.connect(nullptr, [&] { notices.push_back("focus gained"); });
        auto backgrounded =
            tree().app_backgrounded.connect(nullptr, [&] { notices.push_back("background"); });
        auto closing = tree().close_requested.connect(nullptr, [&] { notices.push_back("close"); });

        // One event is reused: SDL copies it on push, and clearing it between pushes keeps the
        // last kind's fields out of the next.
        SDL_Event e{};
        e.type = SDL_FINGERDOWN;
        e.tfinger.fingerId = 7;
        e.tfinger.x = 0.5f;
        e.tfinger.y = 0.25f;
        SDL_PushEvent(&e);
        e = {};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_LEFT;
        SDL_PushEvent(&e);
        e = {};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
        e = {};
        e.type = SDL_APP_WILLENTERBACKGROUND;
        SDL_PushEvent(&e);
        EXPECT_TRUE(pump.poll());

        EXPECT_EQ(notices, (std::vector<std::string>{"focus lost", "background"}));
        // The finger and the key are queued here; the two notices are not.
        EXPECT_EQ(eng().input().pending_events(), 2u);
        step();
        ASSERT_EQ(eng().input().get_touches().size(), 1u);
        EXPECT_EQ(eng().input().get_touches().begin()->second,
                  Vector2(540, 480));                                           // of 1080 x 1920
        EXPECT_TRUE(eng().input().is_mouse_button_pressed(MouseButton::LEFT));  // the first finger

        e = {};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
        // A quit request makes poll return false, after close_requested has gone out.
        EXPECT_FALSE(pump.poll());
        EXPECT_EQ(notices.back(), "close");
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
