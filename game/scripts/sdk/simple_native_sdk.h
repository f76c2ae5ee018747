#pragma once

#include "engine/core/node.h"
#include "engine/engine.h"

namespace game {

// The bridge toward the phone's native companion SDK. No native layer is reached from here:
// touches are passed on and dropped, and the page refresh only says it was asked for.
class SimpleNativeSdk : public engine::Node {
public:
    SimpleNativeSdk() : engine::Node("SimpleNativeSdk") {}

    // App hands it the position of every press and release of the pointer.
    void dispatchTouchEvent(double /*pos_x*/, double /*pos_y*/) {}
    void refresh_web_show_more() { engine_of(*this).log().debug("SDK refresh_web_show_more "); }

protected:
    void _ready() override { engine_of(*this).log().debug("SDK ready "); }
};

}  // namespace game
