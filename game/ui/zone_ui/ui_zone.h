#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Label;
class VBoxContainer;
}  // namespace engine

namespace game {

class ItemScroll;
class MyMenuButton;
struct GameDRGameZone;
class Types;

// The zone panel "ui_zone": every normal and placeholder zone as a card of a swipe carousel
// (never the gold rush), opened on the selected zone. The centred card's zone shows its name and
// description; an opened zone offers "Play here", a locked one says which zone to win first.
// Choosing selects the zone, tells the opener (`zone_select_signal`) and closes the panel.
class UiZone : public engine::Control, public ClosablePanel {
public:
    static constexpr const char* NAME = "ui_zone";
    static constexpr const char* SUB_DIR = "/ui_zone/";

    UiZone();

    engine::BaseButton* close_control() const override;
    void show_zone(const GameDRGameZone& zone);
    void on_select_pressed();

    // The zones the carousel lists, in table order.
    static std::vector<const GameDRGameZone*> zones_listed(const Types& tables);

    engine::Signal<const GameDRGameZone*> zone_select_signal;

    ItemScroll* carousel() const { return carousel_; }
    const GameDRGameZone* current_zone() const { return current_; }
    engine::Label* title() const { return title_; }
    engine::Label* description() const { return description_; }
    engine::Label* unlock_condition() const { return condition_; }
    MyMenuButton* select_button() const { return select_; }
    MyMenuButton* back_button() const { return back_; }

protected:
    void _ready() override;

private:
    engine::Task<> play_opening();
    void on_scroll_start();
    void on_scroll_end();

    std::vector<const GameDRGameZone*> zones_;
    const GameDRGameZone* current_ = nullptr;
    bool scrolled_ = false;
    bool chosen_ = false;
    engine::Control* content_ = nullptr;
    engine::Label* title_ = nullptr;
    ItemScroll* carousel_ = nullptr;
    engine::VBoxContainer* bottom_ = nullptr;
    engine::Label* description_ = nullptr;
    engine::Label* condition_ = nullptr;
    MyMenuButton* select_ = nullptr;
    MyMenuButton* back_ = nullptr;
};

}  // namespace game
