#pragma once

#include <string>

#include "engine/ui/base_button.h"

namespace engine {
class Control;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

// One button of the title screen's bottom bar: an icon over a title, in three looks: normal
// ("Unsel"), selected ("Sel", raised and lit) and locked ("Locked", a padlock over the dimmed
// normal look). "Unsel" shows exactly when it is neither locked nor selected, "Sel" exactly when
// selected, "Locked" exactly when locked. A locked button hides its red point's dot, so a locked
// tab never shows a count. Its press always reaches the bar, which decides what a locked tab
// says.
class MainUIButton : public engine::BaseButton {
public:
    static constexpr const char* LOCK_ICON = "res://ui/title/tab_lock.svg";
    static constexpr double HEIGHT = 210;
    // How far its red point sits inside its top right corner.
    static constexpr double RED_POINT_INSET = 14;

    MainUIButton(std::string name, std::string title_key, std::string icon_path);

    bool selected = false;
    int button_index = 0;

    void set_status(bool status);
    void set_is_locked(bool is_locked);
    bool is_locked() const { return _is_locked; }
    // Whether the tab's page can answer what its red point tells. One still to come cannot:
    // its dot stays hidden rather than call the player to a tab with nothing to do.
    void set_red_point_answered(bool answered);
    void set_current_texture();

    engine::TextureRect* icon() const { return icon_; }
    engine::Label* title() const { return title_; }
    engine::Control* group_sel() const { return group_sel_; }
    engine::Control* group_unsel() const { return group_unsel_; }
    engine::Control* locked() const { return locked_; }

protected:
    void _ready() override;
    // The press sound, for an unlocked button only.
    void _pressed() override;

private:
    void show_red_point();

    bool _is_locked = false;
    bool red_point_answered_ = true;
    std::string icon_path_;
    engine::TextureRect* icon_ = nullptr;
    engine::TextureRect* sel_icon_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Control* group_sel_ = nullptr;
    engine::Control* group_unsel_ = nullptr;
    engine::Control* locked_ = nullptr;
    engine::TextureRect* locked_icon_ = nullptr;
    engine::TextureRect* lock_icon_ = nullptr;
};

}  // namespace game
