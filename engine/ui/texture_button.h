#pragma once

#include <memory>
#include <string>

#include "engine/ui/base_button.h"
#include "engine/ui/texture_stretch.h"

namespace engine {

class Texture;

// A button drawn with pictures: the normal one, and optionally one for pressed, hover and
// disabled (in its place: the normal one greyed), with a focused one drawn over while it has
// the focus. Its minimum size is the normal picture's, unless `expand` lets it be any size,
// the picture filling it as `stretch_mode` says.
class TextureButton : public BaseButton {
public:
    explicit TextureButton(std::string name = "TextureButton");

    const std::shared_ptr<Texture>& get_normal_texture() const { return normal_; }
    void set_normal_texture(std::shared_ptr<Texture> texture);
    void set_pressed_texture(std::shared_ptr<Texture> texture);
    void set_hover_texture(std::shared_ptr<Texture> texture);
    void set_disabled_texture(std::shared_ptr<Texture> texture);
    void set_focused_texture(std::shared_ptr<Texture> texture);
    bool is_expand() const { return expand_; }
    void set_expand(bool expand);
    StretchMode get_stretch_mode() const { return stretch_mode_; }
    void set_stretch_mode(StretchMode mode);
    void set_flip_h(bool flip);
    void set_flip_v(bool flip);

    // The picture drawn in the present state.
    std::shared_ptr<Texture> get_current_texture() const;

protected:
    Vector2 _get_minimum_size() const override;
    void _draw(DrawList& draw) override;

private:
    std::shared_ptr<Texture> normal_, pressed_tex_, hover_, disabled_tex_, focused_;
    bool expand_ = false;
    bool flip_h_ = false;
    bool flip_v_ = false;
    StretchMode stretch_mode_ = StretchMode::SCALE;
};

}  // namespace engine
