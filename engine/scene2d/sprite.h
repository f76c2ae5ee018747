#pragma once

#include <memory>
#include <string>

#include "engine/scene2d/node2d.h"

namespace engine {

class Texture;

// A picture at the node: centred on it (or with its top-left corner there), moved by
// `offset`, optionally only a region of the texture, mirrored by the flips.
class Sprite : public Node2D {
public:
    explicit Sprite(std::string name = "Sprite") : Node2D(std::move(name)) {}

    const std::shared_ptr<Texture>& get_texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> texture);
    bool is_centered() const { return centered_; }
    void set_centered(bool centered);
    Vector2 get_offset() const { return offset_; }
    void set_offset(Vector2 offset);
    bool is_flipped_h() const { return flip_h_; }
    void set_flip_h(bool flip);
    bool is_flipped_v() const { return flip_v_; }
    void set_flip_v(bool flip);
    bool is_region_enabled() const { return region_enabled_; }
    void set_region_enabled(bool enabled);
    Rect2 get_region_rect() const { return region_; }
    void set_region_rect(const Rect2& region);

    // The rectangle the picture covers, in the node's coordinates (empty without a texture).
    Rect2 get_rect() const;

protected:
    void _draw(DrawList& draw) override;

private:
    std::shared_ptr<Texture> texture_;
    Vector2 offset_;
    Rect2 region_;
    bool centered_ = true;
    bool flip_h_ = false;
    bool flip_v_ = false;
    bool region_enabled_ = false;
};

}  // namespace engine
