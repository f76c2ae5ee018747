#pragma once

#include <memory>
#include <string>

#include "engine/ui/panel_container.h"

namespace engine {
class Button;
class Label;
class StyleBox;
}  // namespace engine

namespace game {

// One month card of the card screen: its name and what it brings, its state ("Active" while it
// runs, else "Inactive") with the days it has left, and its buy button with the price. A running
// card cannot be bought again. Bought, the card shows its new state and queues the day's
// collection popup (App has granted the card by then). Each kind sets its product and runs
// `to_init` when it enters the tree.
class BaseMonthCardItem : public engine::PanelContainer {
public:
    explicit BaseMonthCardItem(std::string name);

    // The backgrounds while it runs and while not.
    std::shared_ptr<engine::StyleBox> bg_enable;
    std::shared_ptr<engine::StyleBox> bg_disable;
    std::string iap_id;

    void to_init();
    void refresh_state();

    engine::Button* purchase_button() const { return purchase_; }
    engine::Label* state_label() const { return state_; }
    engine::Label* remain_label() const { return remain_; }

protected:
    void set_card_texts(const char* name_key, const char* desc_key);

private:
    void on_purchase_pressed();
    void on_purchase_event(const std::string& id);
    bool is_running() const;

    engine::Label* name_ = nullptr;
    engine::Label* desc_ = nullptr;
    engine::Label* state_ = nullptr;
    engine::Label* time_ = nullptr;
    engine::Label* remain_ = nullptr;
    engine::Button* purchase_ = nullptr;
};

// The basic card.
class MonthcardItem1 : public BaseMonthCardItem {
public:
    MonthcardItem1();

protected:
    void _ready() override;
};

// The advanced card.
class MonthCardItem2 : public BaseMonthCardItem {
public:
    MonthCardItem2();

protected:
    void _ready() override;
};

}  // namespace game
