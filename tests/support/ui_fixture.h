/*
 * Queues synthetic mouse and touch events on the engine's input and reads back drawn pixels, for
 * tests of controls on one canvas layer. Of the input helpers only click runs a step itself; after
 * the others a test calls step before checking results. Pixel reads share one cached capture.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/input/input_event.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/texture.h"
#include "support/engine_fixture.h"

namespace test_support {

// An engine with a portrait screen of 1080 x 1920 logical units and an interface layer to put
// controls on; pointer and touch input pushed as the platform would, delivered by `step`.
class UiTest : public EngineTest {
protected:
    UiTest() {
        eng().display().set_headless_size({1080, 1920});
        eng().display().clear_color = engine::colors::BLACK;
        layer_ = root()->add_child(std::make_unique<engine::CanvasLayer>("Ui", 1));
    }

    template <class T, class... A>
    T* add(A&&... args) {
        return layer_->add_new<T>(std::forward<A>(args)...);
    }

    void press(engine::Vector2 at) {
        eng().input().push<engine::MouseButtonEvent>(engine::MouseButton::LEFT, true, at);
    }
    void release(engine::Vector2 at) {
        eng().input().push<engine::MouseButtonEvent>(engine::MouseButton::LEFT, false, at);
    }
    // The motion `by` is passed on as given, not worked out from earlier positions; `held` sets
    // the left button's bit, as in a drag.
    void move(engine::Vector2 to, engine::Vector2 by = {}, bool held = false) {
        eng().input().push<engine::MouseMotionEvent>(
            to, by, held ? engine::mouse_button_bit(engine::MouseButton::LEFT) : 0u);
    }
    // Both events are queued before the single step, so no step runs between press and release.
    void click(engine::Vector2 at) {
        press(at);
        release(at);
        step();
    }
    void finger_down(engine::Vector2 at, int finger = 0) {
        eng().input().push<engine::TouchEvent>(finger, true, at);
    }
    void finger_move(engine::Vector2 to, engine::Vector2 by, int finger = 0) {
        eng().input().push<engine::DragEvent>(finger, to, by);
    }
    void finger_up(engine::Vector2 at, int finger = 0) {
        eng().input().push<engine::TouchEvent>(finger, false, at);
    }

    // Captures only when no frame is cached; later calls read that same image, so call redraw
    // after a change.
    engine::Color pixel(int x, int y) {
        if (!frame_) frame_ = eng().display().capture(tree());
        return frame_->get_pixel(x, y);
    }
    void redraw() { frame_.reset(); }

    engine::CanvasLayer* layer_ = nullptr;
    std::shared_ptr<engine::Texture> frame_;
};

// The color list holds w * h copies of c: 4 x 2 gives eight.
inline std::shared_ptr<engine::Texture> solid_texture(int w, int h, engine::Color c) {
    return engine::Texture::from_colors(w, h,
                                        std::vector<engine::Color>(static_cast<size_t>(w * h), c));
}

}  // namespace test_support
