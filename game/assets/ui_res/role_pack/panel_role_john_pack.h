#pragma once

#include <string>

#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class BaseButton;
class PanelContainer;
}  // namespace engine

namespace game {

class PageRolePack;
class PanelClose;

// "PanelRoleJohnPack": role pack 4 alone, the short offer of one robot's parts with its two-hour
// countdown. Paid, it closes.
class PanelRoleJohnPack : public engine::Control, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::JOHN_PACK;

    PanelRoleJohnPack();

    engine::BaseButton* close_control() const override;
    PageRolePack* page() const { return page_; }

protected:
    void _ready() override;

private:
    void on_purchase(const std::string& iap_id);
    void close();

    engine::PanelContainer* board_ = nullptr;
    PageRolePack* page_ = nullptr;
    PanelClose* close_ = nullptr;
    bool closed_ = false;
};

}  // namespace game
