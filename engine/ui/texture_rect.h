#pragma once

#include <memory>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/texture_stretch.h"

namespace engine {

class Texture;

// A picture filling the control as `stretch_mode` says. Its minimum size is the picture's,
// unless `expand` lets it be any size. The pointer goes through it unless told otherwise.
class TextureRect : public Control {
public:
    explicit TextureRect(std::string name = "TextureRect",
                         std::shared_ptr<Texture> texture = nullptr);

    const std::shared_ptr<Texture>& get_texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> texture);
    bool is_expand() const { return expand_; }
    void set_expand(bool expand);
    StretchMode get_stretch_mode() const { return stretch_mode_; }
    void set_stretch_mode(StretchMode mode);
    void set_flip_h(bool flip);
    void set_flip_v(bool flip);

protected:
    Vector2 _get_minimum_size() const override;
    void _draw(DrawList& draw) override;

private:
    std::shared_ptr<Texture> texture_;
    bool expand_ = false;
    bool flip_h_ = false;
    bool flip_v_ = false;
    StretchMode stretch_mode_ = StretchMode::SCALE;
};

}  // namespace engine
