#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class HBoxContainer;
class PanelContainer;
class RichTextLabel;
class VBoxContainer;
}  // namespace engine

namespace game {

class MyMenuButton;
class PanelClose;

// What the rewarded tier-up offers share: their board, the ad of their placement on request,
// and an answer given exactly once — true once that ad has paid, false however else the offer
// goes (its refusal, its close widget, or freed with the scene) — after which the offer closes
// itself without opening a queued panel.
//
// The board, popped in as the offer enters: "Centre/Background/Column" holding the "Header"
// (the title and the close widget), what the offer shows (added by the offer under the header),
// the "Description", the ad button and the refusal below it. The offer says how it answers.
class AdTierUpOffer : public engine::Control, public ClosablePanel {
public:
    // What a tier-up offer shows around its own rows.
    struct Layout {
        const char* title_key;
        const char* description_key;
        double width;    // the board's least width
        int separation;  // between the board's rows
        const char* ad_button_name;
        const char* refuse_button_name;
    };

    engine::Button* ad_button() const;
    engine::Button* refuse_button() const;
    PanelClose* close_widget() const { return close_; }
    engine::RichTextLabel* description() const { return description_; }
    engine::PanelContainer* board() const { return board_; }
    // The refusal.
    engine::BaseButton* close_control() const override;

protected:
    AdTierUpOffer(std::string name, std::string_view ad_place, const Layout& layout);

    // The row where the offer shows what it gives, just under the header.
    engine::HBoxContainer* add_row_under_header(const char* name);
    void show_ad();
    void answer(bool is_upgraded);
    void _ready() override;
    void _exit_tree() override;
    virtual void emit_answer(bool is_upgraded) = 0;

private:
    void on_ad_event(const std::string& place, bool given);

    std::string ad_place_;
    std::string description_key_;
    engine::PanelContainer* board_ = nullptr;
    engine::VBoxContainer* column_ = nullptr;
    PanelClose* close_ = nullptr;
    engine::RichTextLabel* description_ = nullptr;
    MyMenuButton* ad_button_ = nullptr;
    MyMenuButton* refuse_button_ = nullptr;
    bool answered_ = false;
};

}  // namespace game
