#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/ui/menus/global/my_texture_button.h"

namespace engine {
class Texture;
}

namespace game {

// A tab: its press tells its group; it shows one picture selected and another not.
class Toggle : public MyTextureButton {
public:
    explicit Toggle(std::string name = "Toggle");

    std::shared_ptr<engine::Texture> sel_texture;
    std::shared_ptr<engine::Texture> unsel_texture;

    void sel(bool selected);
    void set_index(int index) { index_ = index; }
    int get_index() const { return index_; }
    bool is_selected() const { return selected_; }

    engine::Signal<Toggle*> toggle_press;

private:
    int index_ = 0;
    bool selected_ = false;
};

// Tabs of which one is selected: the Toggle children of the node at `toggle_parent_path` (or
// of the group itself), numbered in order, other children skipped. A press of any of them,
// the selected one too, selects it alone and tells `toggle_sel_item`.
class ToggleGroup : public engine::Control {
public:
    explicit ToggleGroup(std::string name = "ToggleGroup");

    std::string toggle_parent_path;
    int default_index = 0;
    bool ready_init = true;

    // Collects the toggles once and presses the one at `default_index`.
    void init();

    const std::vector<Toggle*>& toggles() const { return toggles_; }
    Toggle* current_toggle() const { return current_; }

    engine::Signal<Toggle*> toggle_sel_item;

protected:
    void _ready() override;

private:
    void on_toggle_pressed(Toggle* toggle);

    std::vector<Toggle*> toggles_;
    Toggle* current_ = nullptr;
};

}  // namespace game
