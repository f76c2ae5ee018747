#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace game {

class MyTextureButton;

// The button of a task row: claim, watch an ad to claim, or go to where the task is done, and
// a mask over a claimed row.
class Goto_Button : public engine::Control {
public:
    explicit Goto_Button(std::string name = "Goto_Button");

    void show_btn(bool is_ad, bool can_gain, bool is_gained);
    void refresh_btn(bool is_ad, bool can_gain, bool is_gained) {
        show_btn(is_ad, can_gain, is_gained);
    }

    engine::Signal<> click_normal;
    engine::Signal<> click_ad;
    engine::Signal<> click_goto;

    MyTextureButton* gainBtn = nullptr;
    MyTextureButton* adBtn = nullptr;
    MyTextureButton* gotoBtn = nullptr;
    engine::Control* mask = nullptr;

    // What the row last showed.
    bool _is_ad = false;
    bool _can_gain = false;
    bool _is_gained = false;
};

}  // namespace game
