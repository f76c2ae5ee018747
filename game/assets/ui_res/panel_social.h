#pragma once

#include <array>

#include "engine/ui/control.h"
#include "game/singletons/ui_panel.h"

namespace game {

class MyMenuButton;
class PanelClose;

// The community panel "PanelSocial", from the home page's Community button: a few words and
// three community-site buttons. The game links to no site: each button, like the close
// button, only closes the panel.
class PanelSocial : public engine::Control, public ClosablePanel {
public:
    static constexpr const char* NAME = "PanelSocial";

    PanelSocial();

    engine::BaseButton* close_control() const override;
    void close_panel();

    const std::array<MyMenuButton*, 3>& site_buttons() const { return sites_; }

protected:
    void _ready() override;

private:
    std::array<MyMenuButton*, 3> sites_{};
    PanelClose* close_ = nullptr;
    bool closed_ = false;
};

}  // namespace game
