#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {

// A picture that fades from one colour to another, top to bottom (or left to right). Changing
// the colours redraws its pixels, and every drawing of it follows.
class GradientTexture : public Texture {
public:
    static std::shared_ptr<GradientTexture> make(const Color& from, const Color& to, int width = 64,
                                                 int height = 64, bool vertical = true);

    void set_colors(const Color& from, const Color& to);
    const Color& get_from() const { return from_; }
    const Color& get_to() const { return to_; }

private:
    GradientTexture() = default;
    void paint(int width, int height);

    Color from_;
    Color to_;
    bool vertical_ = true;
};

}  // namespace engine
