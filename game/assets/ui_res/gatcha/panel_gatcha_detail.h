#pragma once

#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Label;
class PanelContainer;
}  // namespace engine

namespace game {

class MyMenuButton;

// How many rolls of the lucky wheel have been made.
class PanelGatchaDetail : public engine::Control, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::GATCHA_DETAIL;

    PanelGatchaDetail();

    engine::BaseButton* close_control() const override;
    engine::Label* count_label() const { return count_; }

protected:
    void _ready() override;

private:
    engine::PanelContainer* board_ = nullptr;
    engine::Label* count_ = nullptr;
    MyMenuButton* close_ = nullptr;
};

}  // namespace game
