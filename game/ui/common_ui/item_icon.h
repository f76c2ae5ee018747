#pragma once

#include <memory>
#include <string>

#include "engine/ui/texture_rect.h"

namespace game {

// An item's icon inside its tier's inventory frame.
class ItemIcon : public engine::TextureRect {
public:
    explicit ItemIcon(std::string name = "ItemIcon");

    void show_icon(std::shared_ptr<engine::Texture> icon_texture, int quality);
    engine::TextureRect* icon() const { return icon_; }

private:
    engine::TextureRect* icon_ = nullptr;
};

}  // namespace game
