#include <string_view>

#include "engine/render/canvas_layer.h"
#include "engine/ui/button.h"
#include "game/assets/ui_res/add_power.h"
#include "game/autoplay/choices.h"
#include "game/singletons/ui.h"
#include "game/singletons/ui_panel.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/ingame/new_item_popup.h"

namespace game {

namespace {

// The answer of one open panel; null when it passes by itself.
engine::BaseButton* answer_of(engine::Node& panel) {
    if (auto* power = dynamic_cast<AddPowerPanel*>(&panel); power && crystals_pay_for_power(panel))
        return power->diamond_button();
    if (const auto* closable = dynamic_cast<const ClosablePanel*>(&panel))
        return closable->close_control();
    return nullptr;
}

}  // namespace

engine::BaseButton* popup_answer(const engine::Node& root) {
    for (engine::Node* child : root.get_children()) {
        if (const auto* popup = dynamic_cast<const NewItemPopup*>(child);
            popup && popup->is_visible_in_tree())
            return popup->cancel_button();
    }
    return nullptr;
}

engine::BaseButton* panel_answer(const UI& ui) {
    for (const UI::UI_LAYER which : {UI::UI_LAYER::MIDDLE, UI::UI_LAYER::NORMAL}) {
        const engine::CanvasLayer* layer = ui.layer(which);
        if (!layer) continue;
        const auto panels = layer->get_children();
        for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
            engine::Node& panel = **it;
            const auto* control = dynamic_cast<const engine::Control*>(&panel);
            const std::string_view name = panel.get_name();
            // The toast and the developer panel never stand in the way.
            if (!control || !control->is_visible() || name == UI::TIP_MESSAGE ||
                name == UI::TEST_PANEL)
                continue;
            // The topmost panel covers the others.
            return answer_of(panel);
        }
    }
    return nullptr;
}

}  // namespace game
