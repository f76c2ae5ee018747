#pragma once

#include <string>

#include "engine/ui/control.h"

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

// A tab page of the title screen whose own screen is still to come: the tab's picture, its
// name and a few lines on what the player will find there, so that a tab never opens on an
// empty screen.
class TabPage : public engine::Control {
public:
    TabPage(std::string name, std::string title_key, std::string text_key, std::string icon);

    engine::Label* title() const { return title_; }
    engine::Label* text() const { return text_; }

protected:
    void _ready() override;

private:
    std::string icon_path_;
    engine::TextureRect* icon_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* text_ = nullptr;
};

}  // namespace game
