#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class HBoxContainer;
class Label;
class PanelContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

// A plain message panel of the meta game: a dimmed screen under one board with a title, a text
// and a row of buttons, popped in when it opens. Panels of this shape derive from it and fill
// the text and the buttons; `close_panel` closes it through UI by its own name, and `ui_close`
// is emitted when it leaves the tree, by whatever road it closed.
class BoardPanel : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    explicit BoardPanel(std::string name);

    void open(const engine::Dictionary& /*msg*/) override {}
    void close_panel();

    engine::Signal<> ui_close;

    engine::PanelContainer* content() const { return content_; }
    engine::Label* title_label() const { return title_; }
    engine::Label* text_label() const { return text_; }
    engine::HBoxContainer* button_row() const { return buttons_; }

protected:
    void _ready() override;
    void _exit_tree() override;
    // A button of the row with a translation key for its text.
    engine::Button* add_button(const char* name, const std::string& key);
    engine::VBoxContainer* column() const { return column_; }

private:
    engine::PanelContainer* content_ = nullptr;
    engine::VBoxContainer* column_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* text_ = nullptr;
    engine::HBoxContainer* buttons_ = nullptr;
};

}  // namespace game
