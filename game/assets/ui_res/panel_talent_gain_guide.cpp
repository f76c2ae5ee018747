/*
 * Tells the player how many talent points a purchase still lacks and offers a way to the tab that
 * HOME_TAB names. The constructor lays out the text and buttons, open works out the shortfall and
 * fills the text, and both buttons end by closing the panel.
 */
#include "game/assets/ui_res/panel_talent_gain_guide.h"

#include <algorithm>
#include <string>

#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "game/singletons/app.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"

namespace game {

PanelTalentGainGuide::PanelTalentGainGuide() : BoardPanel(NAME) {
    title_label()->set_text("TALENT_GUIDE_TITLE");
    text_label()->hide();
    text_ = column()->add_new<engine::RichTextLabel>("GuideText");
    text_->set_fit_content_height(true);
    text_->add_theme_font_size_override("font_size", 40);
    text_->add_theme_color_override("default_color", panel_look::TEXT);
    // The text was added after the button row; taking the row's index puts it above the buttons.
    column()->move_child(text_, button_row()->get_index());
    go_ = add_button("GoButton", "TALENT_GUIDE_GO");
    go_->pressed.connect(this, &PanelTalentGainGuide::on_go_pressed);
    close_ = add_button("CloseButton", "MENU_CLOSE");
    close_->pressed.connect(this, &BoardPanel::close_panel);
}

engine::BaseButton* PanelTalentGainGuide::close_control() const { return close_; }

void PanelTalentGainGuide::open(const engine::Dictionary& msg) {
    const auto* players = service<PlayerData>(*this);
    const int64_t held = players ? players->getPlayer().talent : 0;
    // A price of 50 with 30 held gives 20; holding 60 gives 0, not -10. Without player data the
    // whole price counts as missing.
    missing = std::max<int64_t>(msg.get("amount").to_int() - held, 0);
    std::string text = engine_of(*this).translation().tr("TALENT_GUIDE_DEC");
    // A translation without the {0} mark is shown as it is, with no number.
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, engine::vformat("[color=#FF0000]%d[/color]", {missing}));
    text_->set_text("[center]" + text + "[/center]");
}

void PanelTalentGainGuide::on_go_pressed() {
    if (auto* app = service<App>(*this)) app->bottom_toggle_pressed(HOME_TAB);
    close_panel();
}

}  // namespace game
