#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/resource.h"

namespace engine {

class Texture;

// Named animations of an AnimatedSprite: each a list of pictures, a speed in frames per second
// and whether it loops. Shared like any resource.
class SpriteFrames : public Resource {
public:
    struct Animation {
        std::string name;
        std::vector<std::shared_ptr<Texture>> frames;
        double speed = 5.0;
        bool loop = true;
    };

    Animation& add_animation(std::string_view name);
    bool has_animation(std::string_view name) const { return find(name) != nullptr; }
    const Animation* find(std::string_view name) const;
    Animation* find(std::string_view name);
    void add_frame(std::string_view animation, std::shared_ptr<Texture> frame);
    size_t frame_count(std::string_view animation) const;
    std::shared_ptr<Texture> get_frame(std::string_view animation, size_t index) const;

private:
    std::vector<Animation> animations_;
};

}  // namespace engine
