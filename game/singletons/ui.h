#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/node.h"
#include "engine/core/scene_registry.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/math/vector2.h"
#include "engine/render/canvas_layer.h"
#include "game/singletons/panel_names.h"

namespace engine {
class Logger;
}

namespace game {

// The panel manager: opens every screen by name (see ui_panel.h for the panel contract) into
// one of its two canvas layers, "Normal" and "Middle" above it, keeps the panels that must wait
// until the screen is free in a first-in, first-out queue, shows toasts, lets the tutorial go
// on once the screen is free, and knows the logical screen size that layouts use.
//
// The layers are its children and own the open panels; panels run while the tree is paused (the
// pause menu and what it opens). Loaded scenes are kept by name for the life of the process, a
// failed load too. It starts before App, whose start-up may open the developer panel.
class UI : public engine::Node {
public:
    enum class UI_LAYER { NORMAL = 0, MIDDLE = 1, TOP = 2 };

    static constexpr double DEFAULT_WIDTH = 1080.0;
    static constexpr double DEFAULT_HEIGHT = 1920.0;
    static constexpr std::string_view DEFAULT_UI_DIR = "res://assets/ui_res";
    static constexpr std::string_view SCENE_SUFFIX = ".tscn";
    static constexpr std::string_view DEFAULT_SUB_DIR = "/";
    // Panels that never count as showing: the toast and the developer panel.
    static constexpr std::string_view TIP_MESSAGE = panel_names::TIP_MESSAGE;
    static constexpr std::string_view TEST_PANEL = panel_names::TEST_PANEL;

    // A panel waiting in the queue.
    struct QueuedPanel {
        std::string ui_name;
        engine::Dictionary msg;
        std::string sub_dir;
        std::string suffix;
    };

    UI();

    // The panel folder; panel scenes are registered under it.
    std::string ui_dir{DEFAULT_UI_DIR};

    // Shows the panel `ui_name` on `layer` (TOP, like any value but MIDDLE, is "Normal") and
    // hands it `msg`; a panel already open there is raised and given the message again. The
    // panel, or null when its scene cannot be had (two console lines and a logged error).
    engine::Node* open(std::string_view ui_name, const engine::Dictionary& msg = {},
                       std::string_view sub_dir = DEFAULT_SUB_DIR,
                       std::string_view suffix = SCENE_SUFFIX, UI_LAYER layer = UI_LAYER::NORMAL);
    // Whether a panel of that name can be had: its scene is registered (or already loaded).
    bool has_panel(std::string_view ui_name, std::string_view sub_dir = DEFAULT_SUB_DIR,
                   std::string_view suffix = SCENE_SUFFIX) const;
    template <class T>
    T* open_as(std::string_view ui_name, const engine::Dictionary& msg = {},
               std::string_view sub_dir = DEFAULT_SUB_DIR, std::string_view suffix = SCENE_SUFFIX,
               UI_LAYER layer = UI_LAYER::NORMAL) {
        return dynamic_cast<T*>(open(ui_name, msg, sub_dir, suffix, layer));
    }
    // Opens at once on "Normal" (true) when nothing counts as showing, else queues (false).
    bool enqueue_or_open_ui(std::string_view ui_name, const engine::Dictionary& msg = {},
                            std::string_view sub_dir = DEFAULT_SUB_DIR,
                            std::string_view suffix = SCENE_SUFFIX);
    // Frees the panel, then opens at most one queued panel (unless a module tutorial runs) and,
    // when the screen is then free, lets the tutorial go on. Both steps run even when no panel
    // of that name was open.
    void close(std::string_view ui_name, UI_LAYER layer = UI_LAYER::NORMAL);
    // The same for the open panel `panel`, on whichever layer holds it: how a panel closes
    // itself, whatever it was opened by and wherever it was opened.
    void close(engine::Node& panel);
    // Opens the first queued panel when nothing shows and no module tutorial runs: the queue
    // step of `close`, also taken when a module tutorial ends.
    void open_queued_panel();
    // Frees the panel only: no queue step, no tutorial step.
    void close2(std::string_view ui_name, UI_LAYER layer = UI_LAYER::NORMAL);
    void close2(engine::Node& panel);
    // Frees every panel of the current layer; nothing before the first open.
    void close_all();
    void free_queue() { ui_queue.clear(); }
    // The open panel of that name on the layer, or null.
    engine::Node* get_ui(std::string_view ui_name, UI_LAYER layer = UI_LAYER::NORMAL) const;
    // The open panel that holds `node` (the node itself, or its ancestor that is a child of a
    // layer), or null when it lies in no open panel.
    engine::Node* panel_of(engine::Node& node) const;
    template <class T>
    T* get_ui_as(std::string_view ui_name, UI_LAYER layer = UI_LAYER::NORMAL) const {
        return dynamic_cast<T*>(get_ui(ui_name, layer));
    }
    // Whether a visible panel other than the toast and the developer panel is on the current
    // layer (the layer of the last open); the first one found is printed.
    bool is_has_showing_ui() const;
    // Nothing showing and nothing queued.
    bool can_show_tutorial() const { return !is_has_showing_ui() && ui_queue.empty(); }
    // The toast: "PanelTipMessage" on "Normal" with the text under "message_info".
    void show_tip_message(std::string_view message_info);

    const std::deque<QueuedPanel>& queue() const { return ui_queue; }
    engine::CanvasLayer* layer(UI_LAYER layer) const;
    engine::CanvasLayer* current_layer() const { return ui_root; }

    // The logical screen size, read once when the service enters the tree (1080 wide), and its
    // height over its width: above 2.0 a screen counts as tall.
    engine::Vector2 window_logic_size{DEFAULT_WIDTH, DEFAULT_HEIGHT};
    double screen_match = 1.777;
    static engine::Vector2 logic_size_of(engine::Vector2 window_size);

    // The node name of a panel name: a name with a folder in it ("role_upgrades/ui_role_
    // evolution") names its node without the separators.
    static std::string node_name_of(std::string_view ui_name);

    engine::Signal<std::string> ui_opened;

protected:
    void _enter_tree() override;

private:
    // The cached scene of a name, loaded on the first ask; null when it cannot be had.
    std::shared_ptr<const engine::PackedScene> scene_of(std::string_view ui_name,
                                                        std::string_view sub_dir,
                                                        std::string_view suffix);
    void free_panel(std::string_view ui_name, UI_LAYER layer);
    void free_panel(engine::Node& panel);
    // What follows every close: the queue step and the tutorial step.
    void after_close();
    engine::Logger& logger() const;

    engine::CanvasLayer* normal_ = nullptr;
    engine::CanvasLayer* middle_ = nullptr;
    engine::CanvasLayer* ui_root = nullptr;
    std::unordered_map<std::string, std::shared_ptr<const engine::PackedScene>> ui_res_map;
    std::deque<QueuedPanel> ui_queue;
};

}  // namespace game
