#pragma once

#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class Label;
class PanelContainer;
}  // namespace engine

namespace game {

class PanelClose;

// The quit dialog "PanelContinueGame2", opened by the pause menu's quit over the paused run.
// Yes abandons the run without earnings: the run and its saved state are cleared, the run
// counts as ended, and the game fades back to the title screen. No, the close button and the
// close widget only close the dialog, leaving the pause menu.
class PanelContinueGame2 : public engine::Control, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::LEAVE_RUN;
    static constexpr const char* DEC_TEXT = "This game will yield no earnings.\nBack to Home?";

    PanelContinueGame2();

    void _on_BtnYes_pressed();
    void _on_BtnNo_pressed();

    engine::Button* yes_button() const { return yes_; }
    engine::Button* no_button() const { return no_; }
    engine::Button* close_button() const { return close_button_; }
    engine::Label* dec() const { return dec_; }
    PanelClose* close_widget() const { return close_; }
    // Its close widget's button: the run goes on.
    engine::BaseButton* close_control() const override;

protected:
    void _ready() override;

private:
    engine::Task<> quit_run();
    void close();

    engine::PanelContainer* board_ = nullptr;
    engine::Label* dec_ = nullptr;
    engine::Button* yes_ = nullptr;
    engine::Button* no_ = nullptr;
    engine::Button* close_button_ = nullptr;
    PanelClose* close_ = nullptr;
    bool quitting_ = false;
};

}  // namespace game
