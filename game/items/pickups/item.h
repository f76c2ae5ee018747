#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/math/vector2.h"
#include "engine/physics/area2d.h"
#include "game/items/pickups/pickup_keeper.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace game {

// The base of every pickup lying in the arena: gold, coins and consumables. An overlap area
// with a picture child "Sprite" and a round shape. It slides from where it dropped to
// `push_back_destination`, rests IDLE_FRAMES physics frames, then flies to `attracted_by`
// (whatever node attracts it: the player, a collector) with a speed that grows every step.
// Reaching that node collects nothing by itself: a collecting area that sees the pickup calls
// `pickup()`. While it slides nothing can see it; from its rest on it sits on its layer. Once
// rested with nothing attracting it, it is not stepped until something does.
//
// The run scene creates pickups and the tree owns them; `pickup()` frees one at the end of the
// frame (or gives it back to its keeper, for use again), and the wave's scene frees the rest
// with it. Keep a Handle, not a pointer.
class Item : public engine::Area2D {
public:
    // Collision layers (bits counted from 0): gold and coins lie on MATERIAL_LAYER_BIT, which
    // the player's pickup areas stop seeing at a wave's end; consumables on CONSUMABLE_LAYER_BIT;
    // what the collectors gather at a wave's end is moved to LEFTOVER_LAYER_BIT (value 256).
    static constexpr int MATERIAL_LAYER_BIT = 6;
    static constexpr int CONSUMABLE_LAYER_BIT = 7;
    static constexpr int LEFTOVER_LAYER_BIT = 8;

    static constexpr double RADIUS = 24.0;
    // Closer than this to its destination, a sliding pickup stops sliding.
    static constexpr double PUSH_BACK_REACHED = 20.0;
    static constexpr double IDLE_FRAMES = 10.0;
    static constexpr double START_SPEED = 500.0;         // units a second
    static constexpr double SPEED_GAIN_PER_STEP = 20.0;  // units a second, every flying step

    explicit Item(std::string name = "Item", int layer_bit = MATERIAL_LAYER_BIT);

    bool push_back = true;
    engine::Vector2 push_back_destination;
    double idle_time_after_pushed_back = IDLE_FRAMES;
    int64_t _push_back_speed = 5;
    double _current_speed = START_SPEED;

    // Emitted once, when it is collected, with itself; every listener sees it before it goes.
    engine::Signal<Item*> picked_up;

    // Null while nothing attracts it; a freed target leaves it where it is, keeping its speed.
    const engine::Handle<engine::Node2D>& attracted_by() const { return attracted_by_; }
    void attract_to(engine::Node2D* target);

    void set_texture(std::shared_ptr<engine::Texture> texture);
    engine::Sprite* sprite() const { return sprite_; }

    // Emits `picked_up` and frees the pickup at the end of the frame. A pickup is collected once:
    // a second call (two collecting areas seeing it in one step) does nothing.
    virtual void pickup();
    bool is_picked_up() const { return picked_up_; }

    // Where it goes once collected: back to `keeper`, which may give it out again.
    void set_keeper(PickupKeeper* keeper) { keeper_ = engine::Handle<PickupKeeper>(keeper); }
    // Back to a new instance's state (the keeper's own connections and its picture kept), before
    // it drops again. Subclasses reset their own fields, then call up.
    virtual void reset_for_reuse();

protected:
    // What it wears until its creator gives it a picture; none for a consumable.
    std::string_view default_picture;

    void _enter_tree() override;
    void _ready() override;
    void _physics_process(double delta) override;

private:
    engine::Sprite* sprite_ = nullptr;
    engine::Handle<engine::Node2D> attracted_by_;
    engine::Handle<PickupKeeper> keeper_;
    int layer_bit_;
    bool detectable_ = false;
    bool picked_up_ = false;
};

}  // namespace game
