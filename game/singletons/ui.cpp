/*
 * Turns panel names into live nodes and takes them away again. An open request looks for a live
 * panel of that name on the chosen layer, else instances its cached scene, then raises it, names
 * it and passes the message. Closing marks the node for deletion, then tries the queue and after
 * it the tutorial, so a waiting panel goes first. `ui_root` holds the layer of the latest open
 * request, and the showing check and close_all look at that layer alone.
 */
#include "game/singletons/ui.h"

#include "engine/engine.h"
#include "engine/render/canvas_item.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui_panel.h"

namespace game {

namespace {

// Above every layer a scene makes for itself.
constexpr int NORMAL_LAYER = 50;
constexpr int MIDDLE_LAYER = 60;

// A panel given to queue_free stays a child of its layer until the end of the step. Leaving it out
// here lets the same name be opened afresh within that step instead of getting the dying node
// back.
bool is_open(const engine::Node* child) { return !child->is_queued_for_deletion(); }

bool is_visible_panel(const engine::Node* child) {
    const auto* item = dynamic_cast<const engine::CanvasItem*>(child);
    return item && item->is_visible() && is_open(child);
}

}  // namespace

UI::UI() : engine::Node("UI") {
    set_process_mode(engine::ProcessMode::ALWAYS);
    normal_ = add_child(std::make_unique<engine::CanvasLayer>("Normal", NORMAL_LAYER));
    middle_ = add_child(std::make_unique<engine::CanvasLayer>("Middle", MIDDLE_LAYER));
}

void UI::_enter_tree() {
    window_logic_size = logic_size_of(engine_of(*this).display().get_viewport_size());
    screen_match = window_logic_size.y / window_logic_size.x;
}

// Keeps the window's proportions at a fixed width: 720 x 1600 becomes 1080 x 2400. A width of zero
// or less gives the default size, which also avoids dividing by zero.
engine::Vector2 UI::logic_size_of(engine::Vector2 window_size) {
    if (window_size.x <= 0) return {DEFAULT_WIDTH, DEFAULT_HEIGHT};
    return {DEFAULT_WIDTH, window_size.y / window_size.x * DEFAULT_WIDTH};
}

// Naming and lookup both go through here, so they agree: "a/b" is stored and searched as "ab".
std::string UI::node_name_of(std::string_view ui_name) {
    std::string name(ui_name);
    std::erase(name, '/');
    return name;
}

engine::Logger& UI::logger() const { return engine_of(*this).log().get("UI"); }

engine::CanvasLayer* UI::layer(UI_LAYER layer) const {
    return layer == UI_LAYER::MIDDLE ? middle_ : normal_;
}

engine::Node* UI::get_ui(std::string_view ui_name, UI_LAYER which) const {
    const std::string name = node_name_of(ui_name);
    for (engine::Node* child : layer(which)->get_children()) {
        if (child->get_name() == name && is_open(child)) return child;
    }
    return nullptr;
}

std::shared_ptr<const engine::PackedScene> UI::scene_of(std::string_view ui_name,
                                                        std::string_view sub_dir,
                                                        std::string_view suffix) {
    // The key is the name alone, so folder and suffix matter only on the first ask; a later ask
    // with another folder gets the scene already kept.
    const std::string key(ui_name);
    auto cached = ui_res_map.find(key);
    if (cached != ui_res_map.end()) {
        engine_of(*this).log().debug("ui_res_map has that ui");
        return cached->second;
    }
    const std::string path = ui_dir + std::string(sub_dir) + key + std::string(suffix);
    auto scene = engine_of(*this).scenes().load(path);
    ui_res_map.emplace(key, scene);
    return scene;
}

bool UI::has_panel(std::string_view ui_name, std::string_view sub_dir,
                   std::string_view suffix) const {
    auto cached = ui_res_map.find(std::string(ui_name));
    if (cached != ui_res_map.end()) return cached->second != nullptr;
    return engine_of(*this).scenes().has(ui_dir + std::string(sub_dir) + std::string(ui_name) +
                                         std::string(suffix));
}

engine::Node* UI::open(std::string_view ui_name, const engine::Dictionary& msg,
                       std::string_view sub_dir, std::string_view suffix, UI_LAYER which) {
    engine::CanvasLayer* parent = layer(which);
    // Set before anything is opened, so a failed open changes the current layer too.
    ui_root = parent;
    engine::Node* panel = get_ui(ui_name, which);
    if (!panel) {
        auto scene = scene_of(ui_name, sub_dir, suffix);
        std::unique_ptr<engine::Node> made =
            scene && scene->can_instance() ? scene->instance() : nullptr;
        if (made) {
            panel = parent->add_child(std::move(made));
        } else {
            engine_of(*this).log().debug("ui scn = null or scn cannot be instantiated");
        }
    }
    if (!panel) {
        const std::string failed = "Failed to open UI:" + std::string(ui_name);
        engine_of(*this).log().debug(failed);
        logger().error(failed);
        return nullptr;
    }
    parent->move_child(panel, parent->get_child_count() - 1);
    // get_ui compares node names, so without this a scene whose root is named differently would
    // not be found and a second copy would open.
    panel->set_name(node_name_of(ui_name));
    if (auto* receiver = dynamic_cast<MessagePanel*>(panel)) receiver->open(msg);
    ui_opened.emit(std::string(ui_name));
    return panel;
}

bool UI::enqueue_or_open_ui(std::string_view ui_name, const engine::Dictionary& msg,
                            std::string_view sub_dir, std::string_view suffix) {
    if (is_has_showing_ui()) {
        ui_queue.push_back({std::string(ui_name), msg, std::string(sub_dir), std::string(suffix)});
        return false;
    }
    // The result is not checked: true means the request was not queued, not that the panel exists.
    open(ui_name, msg, sub_dir, suffix, UI_LAYER::NORMAL);
    return true;
}

bool UI::is_has_showing_ui() const {
    if (!ui_root) return false;
    for (const engine::Node* child : ui_root->get_children()) {
        if (!is_visible_panel(child)) continue;
        if (child->get_name() == TEST_PANEL || child->get_name() == TIP_MESSAGE) continue;
        engine_of(*this).log().debug(child->get_name());
        return true;
    }
    return false;
}

engine::Node* UI::panel_of(engine::Node& node) const {
    // Climbs until the parent is one of the two layers, so a button deep inside a panel finds that
    // panel. A layer itself, or a node outside both, runs out of parents and gives null.
    for (engine::Node* at = &node; at; at = at->get_parent()) {
        const engine::Node* parent = at->get_parent();
        if (parent == normal_ || parent == middle_) return is_open(at) ? at : nullptr;
    }
    return nullptr;
}

void UI::free_panel(std::string_view ui_name, UI_LAYER which) {
    if (engine::Node* panel = get_ui(ui_name, which)) free_panel(*panel);
}

// Acts only on a direct child of a layer that is not already being freed; a widget inside a panel,
// or a second close in the same step, is ignored.
void UI::free_panel(engine::Node& panel) {
    // Freed at the end of the step; from now on it no longer counts as open or showing.
    if (panel_of(panel) == &panel) panel.queue_free();
}

void UI::open_queued_panel() {
    const auto* tutorials = service<TutorialManager>(*this);
    const bool tutorial_runs = tutorials && tutorials->is_tutorial_opened();
    if (is_has_showing_ui() || ui_queue.empty() || tutorial_runs) return;
    // Taken off the queue before opening, because the panel may close itself while it handles its
    // message; that close comes back here and must not meet the same entry again.
    QueuedPanel next = std::move(ui_queue.front());
    ui_queue.pop_front();
    open(next.ui_name, next.msg, next.sub_dir, next.suffix, UI_LAYER::NORMAL);
}

void UI::close(std::string_view ui_name, UI_LAYER which) {
    free_panel(ui_name, which);
    after_close();
}

void UI::close(engine::Node& panel) {
    free_panel(panel);
    after_close();
}

void UI::after_close() {
    open_queued_panel();
    auto* tutorials = service<TutorialManager>(*this);
    // Asked again after the queue step, since a panel may just have opened or others may still
    // wait.
    if (can_show_tutorial() && tutorials) tutorials->enter_next_tutorial();
}

void UI::close2(std::string_view ui_name, UI_LAYER which) { free_panel(ui_name, which); }

void UI::close2(engine::Node& panel) { free_panel(panel); }

void UI::close_all() {
    // The queue is left as it is and no closing steps follow, so waiting panels stay until
    // something else triggers them.
    if (!ui_root) return;
    for (engine::Node* child : ui_root->get_children()) child->queue_free();
}

void UI::show_tip_message(std::string_view message_info) {
    open(TIP_MESSAGE, {{"message_info", std::string(message_info)}});
}

}  // namespace game
