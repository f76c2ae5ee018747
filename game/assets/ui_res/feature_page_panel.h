#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class PanelClose;

// A feature's page as it stands until its own screen comes: a board with the feature's title,
// a line saying what it will hold, and a way out. Closing it, by its button or its close widget,
// closes it through UI by its name and emits `ui_close`, so whoever opened it can go on.
class FeaturePagePanel : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    FeaturePagePanel(std::string name, std::string title_key, std::string description_key);

    void open(const engine::Dictionary& msg) override;
    // Its close widget's button (OK closes it the same way).
    engine::BaseButton* close_control() const override;
    void close_page();

    engine::Signal<> ui_close;

    engine::Label* title() const { return title_; }
    engine::Label* description() const { return description_; }
    engine::Button* ok_button() const { return ok_; }

private:
    engine::Label* title_ = nullptr;
    engine::Label* description_ = nullptr;
    engine::Button* ok_ = nullptr;
    PanelClose* close_ = nullptr;
    bool closed_ = false;
};

}  // namespace game
