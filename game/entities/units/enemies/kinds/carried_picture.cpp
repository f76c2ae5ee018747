/*
 * Hangs a sprite on a holder node and puts off its texture until the sprite enters the tree, since
 * loading goes through the engine. The holder owns the sprite; the caller gets a plain pointer to
 * it.
 */
#include "game/entities/units/enemies/kinds/carried_picture.h"

#include <string>

#include "engine/engine.h"
#include "engine/render/textures.h"
#include "engine/scene2d/sprite.h"

namespace game {

namespace {

// A sprite that loads its picture once it can reach the engine.
class CarriedPicture : public engine::Sprite {
public:
    explicit CarriedPicture(std::string_view picture)
        : engine::Sprite("CarriedPicture"), picture_(picture) {}

protected:
    void _enter_tree() override {
        engine::Sprite::_enter_tree();
        // A texture already set is kept, so entering the tree again loads nothing.
        if (get_texture()) return;
        engine::Engine& eng = engine_of(*this);
        // A picture missing from the resources leaves the sprite without a texture.
        if (eng.resources().exists(picture_)) set_texture(eng.textures().load(picture_));
    }

private:
    std::string picture_;
};

}  // namespace

engine::Sprite* add_carried_picture(engine::Node2D& holder, std::string_view picture,
                                    engine::Vector2 offset) {
    auto* sprite = holder.add_child(std::make_unique<CarriedPicture>(picture));
    sprite->set_position(offset);
    return sprite;
}

}  // namespace game
