#pragma once

#include "engine/core/signal.h"
#include "engine/ui/panel_container.h"
#include "game/ui/menus/ingame/ingame_menus.h"

namespace engine {
class Button;
}

namespace game {

// A page of the pause menu that asks a question: its title and text, Confirm and Cancel. Cancel
// tells the menu (`cancel_button_pressed`), which goes back to the main page; the page shows
// with the focus on Confirm.
class MenuQuestionPage : public engine::PanelContainer, public IngameMenuPage {
public:
    MenuQuestionPage(const char* name, const char* title_key, const char* text_key);

    void init() override;
    virtual void on_confirm_pressed() = 0;

    engine::Button* confirm_button() const { return confirm_; }
    engine::Button* cancel_button() const { return cancel_; }

    engine::Signal<> cancel_button_pressed;

private:
    engine::Button* confirm_ = nullptr;
    engine::Button* cancel_ = nullptr;
};

}  // namespace game
