/*
 * Shows a board with a title, a description and two ways out that end in the same close. The texts
 * are given as translation keys and the labels translate them. close_page() tells listeners first
 * and then asks UI to close the panel, with closed_ keeping this to one run per opening.
 */
#include "game/assets/ui_res/feature_page_panel.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

constexpr double PANEL_WIDTH = 820;

}  // namespace

FeaturePagePanel::FeaturePagePanel(std::string name, std::string title_key,
                                   std::string description_key)
    : engine::Control(std::move(name)) {
    const PanelBoard parts = add_centred_board(*this, {.name = "Content", .width = PANEL_WIDTH});
    auto* header = parts.column->add_new<engine::HBoxContainer>("Header");
    title_ = add_board_label(header, "Title", text_size::TITLE, panel_look::ACCENT);
    title_->set_auto_translate(true);
    title_->set_text(std::move(title_key));
    title_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = header->add_new<PanelClose>();
    close_->close_handler_from_parent = true;
    // The close widget's event and the OK button both lead to close_page(), so ui_close is emitted
    // whichever is used.
    close_->close_event.connect(this, [this](const std::string&) { close_page(); });
    description_ = add_board_label(parts.column, "Description", text_size::DESCRIPTION);
    description_->set_auto_translate(true);
    description_->set_autowrap(true);
    description_->set_text(std::move(description_key));
    ok_ = parts.column->add_new<engine::Button>("OkButton", "FEATURE_PAGE_OK");
    ok_->add_theme_font_size_override("font_size", text_size::ACTION);
    ok_->set_custom_minimum_size({360, 110});
    ok_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    ok_->pressed.connect(this, &FeaturePagePanel::close_page);
}

// Lets a panel that is opened again be closed again.
void FeaturePagePanel::open(const engine::Dictionary& /*msg*/) { closed_ = false; }

engine::BaseButton* FeaturePagePanel::close_control() const { return close_->button(); }

void FeaturePagePanel::close_page() {
    if (closed_) return;
    // Set before the signal, so a listener that calls close_page() itself returns at once instead
    // of emitting a second time.
    closed_ = true;
    // Emitted before the close frees this panel; listeners must not keep it.
    ui_close.emit();
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
