/*
 * Colours a price by comparing it with what PlayerData says the player holds. The comparison runs
 * only inside refresh_label, so a change of balance or of currecy shows after the next call.
 */
#include "game/assets/ui_widget/currecy_label.h"

#include "game/singletons/data/player_data.h"
#include "game/singletons/service_access.h"

namespace game {

CurrecyLabel::CurrecyLabel(std::string name) : engine::Label(std::move(name)) {
    set_auto_translate(false);
}

void CurrecyLabel::_enter_tree() { add_theme_color_override("font_color", normal_color); }

int64_t CurrecyLabel::owned() const {
    const auto& data = required_service<PlayerData>(*this);
    switch (currecy) {
        case CurrecyType::Gold: return data.getPlayer().gold;
        case CurrecyType::Diamond: return data.getPlayer().diamond;
        case CurrecyType::Talent: return data.getPlayer().talent;
        case CurrecyType::Power: return data.get_power_info().power;
    }
    return 0;
}

void CurrecyLabel::refresh_label(int64_t amount) {
    // An amount equal to the holding counts as payable: with 50 owned, 50 gives normal_color and
    // 51 gives disbale_color.
    add_theme_color_override("font_color", amount <= owned() ? normal_color : disbale_color);
}

}  // namespace game
