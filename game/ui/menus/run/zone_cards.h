#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/panel_container.h"

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class MyMenuButton;
class ZoneData;

// A zone of the older zone selection that the player may enter: its picture, its name and a
// choose button. The older game let each zone's danger be set on its card; the danger is chosen
// by the difficulty selection now, so the card has no danger row.
class ZoneUI : public engine::PanelContainer {
public:
    ZoneUI();

    int64_t my_id = 0;

    void set_zone_data(const ZoneData& zone);
    // Gives the choose button the focus.
    void focus();

    engine::Signal<ZoneUI*> choose_button_pressed;

    MyMenuButton* choose_button() const { return choose_; }
    engine::Label* title() const { return title_; }
    engine::TextureRect* icon() const { return icon_; }

private:
    MyMenuButton* choose_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::TextureRect* icon_ = nullptr;
};

// A zone still closed, and what opens it: winning the zone before it ("NOT_SET" for the first).
class ZoneUILocked : public engine::PanelContainer {
public:
    ZoneUILocked();

    // `opened_by`: the id of the zone whose win opens this one, 0 for none.
    void set_zone_data(const ZoneData& zone, int64_t opened_by);
    void focus() {}

    engine::Label* description() const { return description_; }

private:
    engine::Label* description_ = nullptr;
};

}  // namespace game
