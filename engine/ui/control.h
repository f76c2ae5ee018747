#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/rect2.h"
#include "engine/render/canvas_item.h"
#include "engine/ui/side.h"

namespace engine {

class CanvasLayer;
class Container;
class Font;
class Gui;
class InputEvent;
class StyleBox;
class Texture;
class Theme;

// How a control takes the pointer. STOP: it gets the events that fall on it and nothing behind
// it does; PASS: it gets them, and what it leaves unhandled goes on to its parent controls;
// IGNORE: the pointer goes through it (its children still take it).
enum class MouseFilter : uint8_t { STOP, PASS, IGNORE };

// Whether a control takes the keyboard and gamepad focus, and how. NONE: never. CLICK: when
// clicked or tapped, never by navigation. NAVIGATION: by navigation (the arrow keys, WASD, the
// d-pad and stick) from a focused neighbour, never from a click; the mode of buttons, so that a
// tap leaves no focus ring and the keys stay with the game. ALL: both (sliders). Any mode but
// NONE takes it from `grab_focus`, which is how a screen driven by keys or a pad starts.
enum class FocusMode : uint8_t { NONE, CLICK, NAVIGATION, ALL };

// How a container sizes a child along one axis: without FILL the child keeps its minimum size,
// placed at the start, the middle (SHRINK_CENTER) or the end (SHRINK_END) of its cell; EXPAND
// asks for a share of the free space.
enum SizeFlags : uint8_t {
    SIZE_SHRINK_BEGIN = 0,
    SIZE_FILL = 1,
    SIZE_EXPAND = 2,
    SIZE_EXPAND_FILL = 3,
    SIZE_SHRINK_CENTER = 4,
    SIZE_SHRINK_END = 8,
};

// Where a control sits in its parent's rectangle (see set_anchors_and_offsets_preset).
enum class LayoutPreset : uint8_t {
    TOP_LEFT,
    TOP_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_RIGHT,
    CENTER_LEFT,
    CENTER_TOP,
    CENTER_RIGHT,
    CENTER_BOTTOM,
    CENTER,
    LEFT_WIDE,
    TOP_WIDE,
    RIGHT_WIDE,
    BOTTOM_WIDE,
    VCENTER_WIDE,
    HCENTER_WIDE,
    FULL_RECT,
};

// Base of the interface's nodes: a rectangle that lays itself out in its parent control's
// rectangle (or the screen's, in logical units, for a control whose parent is no control),
// draws through CanvasItem, and takes pointer, keyboard and gamepad input through the Gui.
//
// Layout: each side has an anchor (a fraction of the parent's size) and an offset from it;
// `set_position` and `set_size` keep the anchors and change the offsets. The size never falls
// below the combined minimum size (the larger of `custom_minimum_size` and what the control
// needs, `_get_minimum_size`). Containers place their children themselves (see Container).
// Scale and rotation turn the control about `pivot_offset` for drawing and for hit-testing;
// they do not change the layout.
//
// Theme: colours, constants, fonts, font sizes, style boxes and icons are looked up by name:
// the control's own overrides, then the themes of its ancestors for its theme types, then the
// Gui's default theme.
//
// Text shown by controls is a translation key when it has a translation (see `tr`).
class Control : public CanvasItem {
public:
    explicit Control(std::string name = "Control");
    ~Control() override;

    // ---- rectangle, in the parent's coordinates
    Vector2 get_position() const { return position_; }
    void set_position(Vector2 position);
    Vector2 get_size() const { return size_; }
    void set_size(Vector2 size);
    Rect2 get_rect() const { return {position_, size_}; }
    void set_rect(const Rect2& rect);
    // The top-left corner on the canvas, and the box the control covers there.
    Vector2 get_global_position() const;
    void set_global_position(Vector2 position);
    Rect2 get_global_rect() const;
    // The box the control covers in logical screen coordinates.
    Rect2 get_screen_rect() const;
    // The parent control's size, or the screen's.
    Vector2 get_parent_area_size() const;

    double get_anchor(Side side) const { return anchors_[index(side)]; }
    // With `keep_offset` false the control stays where it is.
    void set_anchor(Side side, double anchor, bool keep_offset = false);
    double get_offset(Side side) const { return offsets_[index(side)]; }
    void set_offset(Side side, double offset);
    void set_anchors_preset(LayoutPreset preset, bool keep_offsets = false);
    // Offsets for the preset that keep the present size, `margin` in from the parent's edges.
    void set_offsets_preset(LayoutPreset preset, double margin = 0);
    void set_anchors_and_offsets_preset(LayoutPreset preset, double margin = 0);

    // ---- drawing transform
    double get_rotation() const { return rotation_; }
    void set_rotation(double radians);
    void set_rotation_degrees(double degrees);
    Vector2 get_scale() const { return scale_; }
    void set_scale(Vector2 scale);
    Vector2 get_pivot_offset() const { return pivot_; }
    void set_pivot_offset(Vector2 pivot);
    Transform2D get_transform() const override;

    // ---- minimum size
    Vector2 get_custom_minimum_size() const { return custom_minimum_size_; }
    void set_custom_minimum_size(Vector2 size);
    Vector2 get_combined_minimum_size() const;
    // Subclasses call this when `_get_minimum_size` may have changed.
    void update_minimum_size();

    // ---- in containers
    uint8_t get_h_size_flags() const { return h_size_flags_; }
    void set_h_size_flags(uint8_t flags);
    uint8_t get_v_size_flags() const { return v_size_flags_; }
    void set_v_size_flags(uint8_t flags);
    double get_stretch_ratio() const { return stretch_ratio_; }
    void set_stretch_ratio(double ratio);

    // ---- clipping: the control and its children drawn (and hit) only inside its rectangle
    bool is_clipping_contents() const { return clip_contents_; }
    void set_clip_contents(bool clip);
    bool get_clip_rect(Rect2& rect) const override;

    // ---- pointer
    MouseFilter get_mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter filter) { mouse_filter_ = filter; }
    // Whether a point in the control's coordinates is on it.
    virtual bool has_point(Vector2 point) const;
    // Whether the pointer is over it (the topmost control under the pointer).
    bool is_hovered() const;
    // Marks the event being delivered as used: no other control or node sees it.
    void accept_event();
    Signal<> mouse_entered;
    Signal<> mouse_exited;
    // Every event the control gets, in its own coordinates, after `_gui_input`.
    Signal<const InputEvent&> gui_input;

    // ---- focus: the control that holds it gets the keys, pad buttons and actions (see Gui)
    FocusMode get_focus_mode() const { return focus_mode_; }
    void set_focus_mode(FocusMode mode);
    // Takes the focus, unless the mode is NONE or the control refuses it (a disabled button).
    void grab_focus();
    void release_focus();
    bool has_focus() const;
    // Whether a click or tap on it, or navigation to it, would give it the focus now.
    bool takes_focus_by_click() const;
    bool takes_focus_by_navigation() const;
    // Where navigation goes from here; an unset side finds the nearest control that way.
    void set_focus_neighbor(Side side, Control* neighbor) { neighbors_[index(side)] = neighbor; }
    Control* get_focus_neighbor(Side side) const { return neighbors_[index(side)].get(); }
    Signal<> focus_entered;
    Signal<> focus_exited;

    // ---- theme
    const std::shared_ptr<Theme>& get_theme() const { return theme_; }
    void set_theme(std::shared_ptr<Theme> theme);
    // A type looked up before the control's own (a "ButtonWithIcon" look of buttons).
    void set_theme_type_variation(std::string type);
    void add_theme_color_override(std::string_view name, const Color& color);
    void add_theme_constant_override(std::string_view name, double value);
    void add_theme_font_override(std::string_view name, std::shared_ptr<Font> font);
    void add_theme_font_size_override(std::string_view name, int size);
    void add_theme_stylebox_override(std::string_view name, std::shared_ptr<StyleBox> style);
    void add_theme_icon_override(std::string_view name, std::shared_ptr<Texture> icon);
    void remove_theme_color_override(std::string_view name);
    Color get_theme_color(std::string_view name) const;
    bool has_theme_color(std::string_view name) const;
    double get_theme_constant(std::string_view name) const;
    std::shared_ptr<Font> get_theme_font(std::string_view name = "font") const;
    int get_theme_font_size(std::string_view name = "font_size") const;
    // Null when no theme has one of that name.
    std::shared_ptr<StyleBox> get_theme_stylebox(std::string_view name) const;
    std::shared_ptr<Texture> get_theme_icon(std::string_view name) const;

    // ---- text
    bool is_auto_translating() const { return auto_translate_; }
    void set_auto_translate(bool translate);
    // The translation of `key` in the current locale (the key itself when it has none).
    std::string tr(std::string_view key) const;

    Signal<> resized;
    Signal<> minimum_size_changed;
    Signal<> size_flags_changed;

    // The parent as a control, or null.
    Control* get_parent_control() const;

protected:
    // What the control needs, before the custom minimum size is applied.
    virtual Vector2 _get_minimum_size() const { return {}; }
    // An event for this control, in its coordinates; call event.set_handled() to use it.
    virtual void _gui_input(InputEvent& /*event*/) {}
    // Called with the pointer events that fall on this control or any control inside it before
    // they are delivered; true takes the pointer from whatever had it (the scroll container's
    // drag). Only for controls that set `set_intercepts_pointer(true)`.
    virtual bool _intercept_pointer(InputEvent& /*event*/) { return false; }
    void set_intercepts_pointer(bool intercepts) { intercepts_pointer_ = intercepts; }
    // The pointer that pressed this control was taken by another one: forget the press.
    virtual void _pointer_cancelled() {}
    virtual void _size_changed() {}
    // Before the signals of the same names.
    virtual void _mouse_entered() {}
    virtual void _mouse_exited() {}
    virtual void _focus_entered() {}
    virtual void _focus_exited() {}
    // True while the control must not take the focus whatever its mode (a disabled button).
    virtual bool _refuses_focus() const { return false; }
    // The theme, or an override, changed: by default the minimum size is updated and the
    // control redrawn.
    virtual void _theme_changed();
    // The locale changed (only for controls that watch it, see `set_watches_translation`).
    virtual void _translation_changed() {}
    void set_watches_translation(bool watches) { watches_translation_ = watches; }
    // The control's theme types, most particular first ("OptionButton", "Button").
    void set_theme_types(std::vector<std::string> types) { theme_types_ = std::move(types); }

    // The Gui of the engine, while in the tree.
    Gui* gui() const;

    void enter_tree_internal() override;
    void exit_tree_internal() override;

private:
    friend class Container;
    friend class Gui;

    static size_t index(Side side) { return static_cast<size_t>(side); }
    Container* parent_container() const;
    void apply_anchors();
    void set_rect_internal(Vector2 position, Vector2 size);
    void size_changed();
    void propagate_theme_changed();
    void on_visibility_changed();
    void on_locale_changed() { _translation_changed(); }
    Theme& overrides();
    // The Gui's default theme, or our own outside the tree.
    const Theme& default_theme() const;
    template <class T, class F>
    const T* find_theme_item(std::string_view name, F find) const;

    Vector2 position_;
    Vector2 size_;
    double anchors_[4] = {0, 0, 0, 0};
    double offsets_[4] = {0, 0, 0, 0};
    double rotation_ = 0;
    Vector2 scale_{1, 1};
    Vector2 pivot_;
    Vector2 custom_minimum_size_;
    mutable Vector2 minimum_size_;
    mutable bool minimum_size_dirty_ = true;
    uint8_t h_size_flags_ = SIZE_FILL;
    uint8_t v_size_flags_ = SIZE_FILL;
    double stretch_ratio_ = 1;
    MouseFilter mouse_filter_ = MouseFilter::STOP;
    FocusMode focus_mode_ = FocusMode::NONE;
    Handle<Control> neighbors_[4];
    std::shared_ptr<Theme> theme_;
    std::unique_ptr<Theme> overrides_;
    std::vector<std::string> theme_types_;
    std::string theme_variation_;
    bool clip_contents_ = false;
    bool auto_translate_ = true;
    bool watches_translation_ = false;
    bool intercepts_pointer_ = false;
    size_t gui_index_ = 0;                 // where the Gui keeps it, while in the tree
    CanvasLayer* canvas_layer_ = nullptr;  // the nearest above it, while in the tree
};

}  // namespace engine
