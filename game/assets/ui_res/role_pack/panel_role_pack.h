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

// "PanelRolePack" (sub-folder "/role_pack/"): the pages of role packs 1 to 3, each shown only
// while its pack is unbought. Once App has granted any role pack the panel closes.
class PanelRolePack : public engine::Control, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::ROLE_PACK;
    static constexpr const char* SUB_DIR = panel_names::ROLE_PACK_DIR;

    PanelRolePack();

    engine::BaseButton* close_control() const override;
    // Pages 1 to 3.
    PageRolePack* page(int pack) const { return pages_[pack - 1]; }
    // Each page shows while its pack's bought stamp is 0.
    void refresh_pages();

protected:
    void _ready() override;

private:
    void on_role_pack_bought(const std::string& iap_id);
    void close();

    engine::PanelContainer* board_ = nullptr;
    PageRolePack* pages_[3] = {};
    PanelClose* close_ = nullptr;
    bool closed_ = false;
};

}  // namespace game
