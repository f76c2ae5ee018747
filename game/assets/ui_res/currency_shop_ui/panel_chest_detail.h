#pragma once

#include <cstdint>

#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class PanelContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

class MyMenuButton;

// The contents of a chest: each entry of its single opening's row with what it gives and its
// share of the total weight (weight / total x 100 %); a random character reads as its 40 pieces.
class PanelChestDetail : public engine::Control, public ClosablePanel {
public:
    PanelChestDetail(const char* name, int64_t chest_id);

    engine::BaseButton* close_control() const override;
    engine::VBoxContainer* rows() const { return rows_; }

protected:
    void _ready() override;

private:
    int64_t chest_id_;
    engine::PanelContainer* board_ = nullptr;
    engine::VBoxContainer* rows_ = nullptr;
    MyMenuButton* close_ = nullptr;
};

class PanelChestDiamondDetail : public PanelChestDetail {
public:
    static constexpr const char* NAME = panel_names::CHEST_DIAMOND_DETAIL;
    PanelChestDiamondDetail();
};

class PanelChestGoldDetail : public PanelChestDetail {
public:
    static constexpr const char* NAME = panel_names::CHEST_GOLD_DETAIL;
    PanelChestGoldDetail();
};

}  // namespace game
