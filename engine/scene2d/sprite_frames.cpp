/*
 * Keeps animations in a plain list searched by name from the front. add_frame goes through
 * add_animation, so a frame for an unknown name creates its animation, while the const lookups
 * create nothing and answer 0 or null.
 */
#include "engine/scene2d/sprite_frames.h"

#include "engine/render/texture.h"

namespace engine {

SpriteFrames::Animation& SpriteFrames::add_animation(std::string_view name) {
    if (Animation* a = find(name)) return *a;
    // The list is a vector: adding another animation may move its elements and invalidate
    // references and pointers handed out before.
    animations_.push_back({std::string(name), {}, 5.0, true});
    return animations_.back();
}

const SpriteFrames::Animation* SpriteFrames::find(std::string_view name) const {
    for (const auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

SpriteFrames::Animation* SpriteFrames::find(std::string_view name) {
    for (auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

void SpriteFrames::add_frame(std::string_view animation, std::shared_ptr<Texture> frame) {
    add_animation(animation).frames.push_back(std::move(frame));
}

size_t SpriteFrames::frame_count(std::string_view animation) const {
    const Animation* a = find(animation);
    return a ? a->frames.size() : 0;
}

std::shared_ptr<Texture> SpriteFrames::get_frame(std::string_view animation, size_t index) const {
    const Animation* a = find(animation);
    return a && index < a->frames.size() ? a->frames[index] : nullptr;
}

}  // namespace engine
