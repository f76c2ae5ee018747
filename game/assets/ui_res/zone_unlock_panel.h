#pragma once

#include <cstdint>

#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class Label;
class TextureRect;
class VBoxContainer;
}  // namespace engine

namespace game {

// "ZoneUnlockPanel": announces the zone the last run opened (the character's selected zone by
// then), with its art, name and description sliding down into view. A tap anywhere tells App
// (`zone_unlocked`, on which the home page shows its zone card again) and closes the panel, so
// the next queued popup follows.
class ZoneUnlockPanel : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::ZONE_UNLOCK;
    static constexpr double SLIDE_FROM_ABOVE = 200;
    static constexpr double RAISED_BY = 65;
    static constexpr double SLIDE_SECONDS = 0.3;

    ZoneUnlockPanel();

    void open(const engine::Dictionary& /*msg*/) override {}
    void set_zone_id(int64_t zone_id);
    void on_bg_pressed();

    int64_t zone_id() const { return zone_id_; }
    engine::Button* bg_button() const { return bg_button_; }
    // The tap anywhere.
    engine::BaseButton* close_control() const override;
    engine::Label* zone_name() const { return zone_name_; }
    engine::Label* zone_desc() const { return zone_desc_; }
    engine::TextureRect* zone_texture() const { return zone_texture_; }

protected:
    void _ready() override;

private:
    engine::Task<> set_zone_info();
    engine::Task<> dismiss();
    void show_animation();

    int64_t zone_id_ = 1;
    bool dismissed_ = false;
    engine::Button* bg_button_ = nullptr;
    engine::VBoxContainer* zone_container_ = nullptr;
    engine::Label* zone_name_ = nullptr;
    engine::Label* zone_desc_ = nullptr;
    engine::TextureRect* zone_texture_ = nullptr;
};

}  // namespace game
