#pragma once

#include <memory>
#include <string>

#include "engine/ui/box_container.h"

namespace engine {
class RichTextLabel;
class Texture;
class TextureRect;
}  // namespace engine

namespace game {

// One effect on a card that lists effects one per row: its icon and its text.
class EffectRow : public engine::HBoxContainer {
public:
    static constexpr double ICON_SIZE = 48;

    EffectRow();

    void show_label_info(std::shared_ptr<engine::Texture> icon, const std::string& text);
    engine::RichTextLabel* desc() const { return desc_; }
    engine::TextureRect* icon() const { return icon_; }

private:
    engine::TextureRect* icon_ = nullptr;
    engine::RichTextLabel* desc_ = nullptr;
};

}  // namespace game
