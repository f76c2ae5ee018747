#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_tree.h"
#include "engine/math/vector2.h"
#include "engine/text/fonts.h"
#include "engine/ui/side.h"

namespace engine {

class Control;
class Display;
class FileSystem;
class InputEvent;
class Log;
class Theme;

// The interface's share of the engine: the fonts, the default theme, and the delivery of input
// to controls (the tree's GUI input stage, between the nodes' `_input` and `_unhandled_input`).
//
// Pointer events (mouse buttons and motion, real or made from the first finger) go to the
// topmost control under the pointer (in draw order: canvas layer, z index, tree order; and not
// cut away by clipping) that does not ignore the mouse; from there up through its parent controls
// while they pass it on. A press keeps the pointer on the pressed control until every button is up,
// unless a control above it that intercepts the pointer (a scroll container) takes it. Touches go
// the same way, each finger staying with the control it pressed. Keys, gamepad buttons and actions
// go to the focused control and up through its parents; what they leave, the arrow actions
// ("ui_left", "ui_right", "ui_up", "ui_down") use to move the focus, and "ui_cancel" (Escape)
// takes it away. A left click or tap focuses the control under it when its focus mode takes
// focus from a click, and otherwise takes the focus away: on nothing, on a panel, on a button.
// With no control focused the keys go on to the game, whose player reads the movement actions
// only then (see `get_focus_owner`). Controls that cannot process (a paused tree) get nothing,
// but still stop the pointer.
//
// The engine root owns one.
class Gui : public Object, public GuiInputStage {
public:
    // Font files are searched in `font_dir` too (see Fonts).
    Gui(Display& display, const FileSystem& files, Log& log, std::filesystem::path font_dir = {});
    ~Gui() override;
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    // Takes the tree's input and follows the screen's size (null lets go).
    void attach(SceneTree* tree);

    Fonts& fonts() { return fonts_; }
    const std::shared_ptr<Theme>& get_default_theme() const { return theme_; }
    void set_default_theme(std::shared_ptr<Theme> theme);

    // The control that holds the keys and the pad, or null when they belong to the game.
    Control* get_focus_owner() const { return focus_.get(); }
    Control* get_hovered() const { return hovered_.get(); }
    // The control the pointer would go to at a logical screen position, or null.
    Control* control_at(Vector2 screen_position) const;
    // Moves the focus towards `side`, as navigation does; false when there is nowhere to go.
    bool move_focus(Side side);

    void gui_input(InputEvent& event) override;

private:
    friend class Control;

    void set_focus(Control* control);
    void control_entered(Control* control);
    void control_hidden(Control* control);
    void control_exited(Control* control);
    void accept_current();
    void check_viewport();

    void pointer_button(InputEvent& event);
    void pointer_motion(InputEvent& event);
    void touch(InputEvent& event);
    void drag(InputEvent& event);
    void key(InputEvent& event);
    // To `target` and its parents, as the class comment says; pointer events first pass the
    // controls that intercept them.
    void deliver(Control* target, InputEvent& event, bool intercept);
    void set_hovered(Control* control);
    Control* find_neighbor(Control* from, Side side) const;

    Display& display_;
    Fonts fonts_;
    std::vector<Control*> controls_;  // those in the tree, in no order
    std::shared_ptr<Theme> theme_;
    SceneTree* tree_ = nullptr;
    Handle<Control> focus_;
    Handle<Control> hovered_;
    Handle<Control> mouse_capture_;
    uint32_t buttons_held_ = 0;
    std::map<int, Handle<Control>> touch_capture_;
    std::map<std::string, bool, std::less<>> navigation_held_;
    InputEvent* current_ = nullptr;
    Vector2 viewport_size_;
};

}  // namespace engine
