#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {
class Label;
class Texture;
class TextureRect;
}  // namespace engine

namespace game {

// One reward in a tip or a preview: its icon, "x" and its amount, and the small role tag of a
// character's row. Its content (the first child, "Root") pops in from twice its size.
class RewardItem : public engine::Control {
public:
    static constexpr double SIZE = 190;
    static constexpr double SMALL_SIZE = 130;
    static constexpr double POP_SECONDS = 0.277;
    static constexpr double POP_FROM = 2.0;

    explicit RewardItem(bool small = false);

    // Shows the icon and "x<txt>"; the role tag only for a quality above 0. With `anim` the
    // content pops in and `animation_complete` follows.
    void show_item(std::shared_ptr<engine::Texture> icon, const std::string& txt, bool anim = false,
                   int64_t role_quality = 0);
    void show_animation();

    engine::Control* root() const { return root_; }
    engine::TextureRect* icon() const { return icon_; }
    engine::Label* label() const { return label_; }
    engine::TextureRect* role_tag() const { return role_tag_; }

    engine::Signal<> animation_complete;

private:
    engine::Control* root_ = nullptr;
    engine::TextureRect* icon_ = nullptr;
    engine::Label* label_ = nullptr;
    engine::TextureRect* role_tag_ = nullptr;
    double size_ = SIZE;
};

}  // namespace game
