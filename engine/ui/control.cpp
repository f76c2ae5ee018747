/*
 * Gives every UI element its rectangle, transform, minimum size, focus and theme lookups. The
 * rectangle comes from anchors, which are fractions of the parent's area, plus offsets in pixels;
 * nearly all changes of it end in set_rect_internal, which enforces the minimum size and notifies
 * the children. A change of minimum size travels up instead: to the parent container, which sorts
 * again, or, without one, straight back into the anchors. Services such as Gui, Screen and
 * Translation are used only inside the tree, so entering it measures and places the control anew.
 */
#include "engine/ui/control.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/input_event.h"
#include "engine/io/translation.h"
#include "engine/math/bounds.h"
#include "engine/render/screen.h"
#include "engine/text/font.h"
#include "engine/ui/container.h"
#include "engine/ui/gui.h"
#include "engine/ui/style_box.h"
#include "engine/ui/theme.h"

namespace engine {
namespace {

// The last resort of get_theme_font_size, when no theme gives a positive size.
constexpr int DEFAULT_FONT_SIZE = 36;

// Fractions of the parent's area: 0 is its left or top edge, 1 its right or bottom edge. Equal
// values on an axis pin the control to a line, different ones stretch it.
struct PresetAnchors {
    double left, top, right, bottom;
};

PresetAnchors anchors_of(LayoutPreset preset) {
    switch (preset) {
        case LayoutPreset::TOP_LEFT: return {0, 0, 0, 0};
        case LayoutPreset::TOP_RIGHT: return {1, 0, 1, 0};
        case LayoutPreset::BOTTOM_LEFT: return {0, 1, 0, 1};
        case LayoutPreset::BOTTOM_RIGHT: return {1, 1, 1, 1};
        case LayoutPreset::CENTER_LEFT: return {0, 0.5, 0, 0.5};
        case LayoutPreset::CENTER_TOP: return {0.5, 0, 0.5, 0};
        case LayoutPreset::CENTER_RIGHT: return {1, 0.5, 1, 0.5};
        case LayoutPreset::CENTER_BOTTOM: return {0.5, 1, 0.5, 1};
        case LayoutPreset::CENTER: return {0.5, 0.5, 0.5, 0.5};
        case LayoutPreset::LEFT_WIDE: return {0, 0, 0, 1};
        case LayoutPreset::TOP_WIDE: return {0, 0, 1, 0};
        case LayoutPreset::RIGHT_WIDE: return {1, 0, 1, 1};
        case LayoutPreset::BOTTOM_WIDE: return {0, 1, 1, 1};
        case LayoutPreset::VCENTER_WIDE: return {0, 0.5, 1, 0.5};
        case LayoutPreset::HCENTER_WIDE: return {0.5, 0, 0.5, 1};
        case LayoutPreset::FULL_RECT: return {0, 0, 1, 1};
    }
    return {0, 0, 0, 0};
}

// Offsets along one axis for anchors `a0` and `a1` that keep `size`, `margin` from the edges.
std::pair<double, double> axis_offsets(double a0, double a1, double size, double margin) {
    // On a stretched axis the size has no say, and the margin points inwards from both edges.
    if (a0 != a1) return {a0 == 0 ? margin : -margin, a1 == 1 ? -margin : margin};
    if (a0 == 0) return {margin, margin + size};
    if (a0 == 1) return {-margin - size, -margin};
    // Centred, where the margin has no effect. A size of 51 gives -25 and 26, so the offsets are
    // whole and still 51 apart.
    return {-std::floor(size / 2), size - std::floor(size / 2)};
}

const Theme& fallback_theme() {
    // Built on first use and then shared by the controls that find no default theme in a Gui.
    static const std::shared_ptr<Theme> theme = Theme::make_default();
    return *theme;
}

}  // namespace

Control::Control(std::string name) : CanvasItem(std::move(name)) {
    theme_types_ = {"Control"};
    visibility_changed.connect(this, &Control::on_visibility_changed);
}

Control::~Control() = default;

// Null outside the tree, so callers test the result before using it.
Gui* Control::gui() const { return is_inside_tree() ? &require<Gui>() : nullptr; }

Control* Control::get_parent_control() const { return dynamic_cast<Control*>(get_parent()); }

Container* Control::parent_container() const { return dynamic_cast<Container*>(get_parent()); }

// ---- rectangle

Vector2 Control::get_parent_area_size() const {
    // Only a direct parent counts: under a node that is not a Control, the anchors refer to the
    // viewport. Outside the tree the area is zero, which leaves the offsets alone to decide.
    if (const Control* p = get_parent_control()) return p->size_;
    if (is_inside_tree()) return require<Screen>().get_viewport_size();
    return {};
}

void Control::apply_anchors() {
    Vector2 area = get_parent_area_size();
    // Indices 0 to 3 stand for left, top, right and bottom. Anchors 0 and 1 with offsets 10 and
    // -10 in an area 200 wide give edges at 10 and 190.
    Vector2 tl{anchors_[0] * area.x + offsets_[0], anchors_[1] * area.y + offsets_[1]};
    Vector2 br{anchors_[2] * area.x + offsets_[2], anchors_[3] * area.y + offsets_[3]};
    set_rect_internal(tl, br - tl);
}

void Control::set_rect_internal(Vector2 position, Vector2 size) {
    Vector2 min = get_combined_minimum_size();
    // A control below its minimum grows to the right and down, as its position stays. The offsets
    // are not touched here, so it can shrink back to the size they ask for once the minimum falls.
    size = {std::max(size.x, min.x), std::max(size.y, min.y)};
    const bool moved = position != position_;
    // True for any change of size, shrinking included.
    const bool grown = size != size_;
    // Both values are stored before anyone is told, so the handlers see the finished rectangle.
    position_ = position;
    size_ = size;
    if (moved) transform_changed();
    if (grown) size_changed();
}

void Control::size_changed() {
    queue_redraw();
    for (size_t i = 0; i < get_child_count(); ++i) {
        // Children are placed again before the hook and the signal, so listeners find them already
        // following the new size. Where this child's size changes too, the same happens one level
        // down.
        if (auto* child = dynamic_cast<Control*>(get_child(i))) child->apply_anchors();
    }
    _size_changed();
    resized.emit();
}

void Control::set_position(Vector2 position) {
    Vector2 area = get_parent_area_size();
    // All four offsets are rewritten against unchanged anchors, so the control keeps its size and
    // later follows the parent from its new place. With a left anchor of 1 in an area of 200,
    // position 150 is stored as -50.
    offsets_[0] = position.x - anchors_[0] * area.x;
    offsets_[1] = position.y - anchors_[1] * area.y;
    offsets_[2] = position.x + size_.x - anchors_[2] * area.x;
    offsets_[3] = position.y + size_.y - anchors_[3] * area.y;
    set_rect_internal(position, size_);
}

void Control::set_size(Vector2 size) {
    Vector2 min = get_combined_minimum_size();
    // Raised to the minimum before the offsets are worked out, so they record the size the control
    // really gets.
    size = {std::max(size.x, min.x), std::max(size.y, min.y)};
    Vector2 area = get_parent_area_size();
    offsets_[2] = position_.x + size.x - anchors_[2] * area.x;
    offsets_[3] = position_.y + size.y - anchors_[3] * area.y;
    set_rect_internal(position_, size);
}

void Control::set_rect(const Rect2& rect) {
    // The position goes first, because set_size measures the right and bottom offsets from it.
    set_position(rect.position);
    set_size(rect.size);
}

Vector2 Control::get_global_position() const { return get_global_transform().origin; }

void Control::set_global_position(Vector2 position) {
    const CanvasItem* parent = dynamic_cast<const CanvasItem*>(get_parent());
    Vector2 local =
        parent ? parent->get_global_transform().affine_inverse().xform(position) : position;
    Transform2D own = Transform2D::from_parts({}, rotation_, scale_);
    // Solves the origin formula of get_transform for the position, since the global position is
    // where the top-left corner lands after rotation and scale about the pivot.
    set_position(local - pivot_ + own.basis_xform(pivot_));
}

Rect2 Control::get_global_rect() const {
    return transformed_bounds(get_global_transform(), {{}, size_});
}

Rect2 Control::get_screen_rect() const {
    return transformed_bounds(get_screen_transform(), {{}, size_});
}

void Control::set_anchor(Side side, double anchor, bool keep_offset) {
    const size_t i = index(side);
    Vector2 area = get_parent_area_size();
    const bool horizontal = side == Side::LEFT || side == Side::RIGHT;
    const double extent = horizontal ? area.x : area.y;
    const double edge = side == Side::LEFT    ? position_.x
                        : side == Side::TOP   ? position_.y
                        : side == Side::RIGHT ? position_.x + size_.x
                                              : position_.y + size_.y;
    anchors_[i] = anchor;
    // The edge was read before the anchor changed, so it stays where it is. In an area of 400, a
    // left edge at 100 moved from anchor 0 to 0.5 gets the offset 100 - 200 = -100. With
    // keep_offset the edge itself moves.
    if (!keep_offset) offsets_[i] = edge - anchor * extent;
    apply_anchors();
}

void Control::set_offset(Side side, double offset) {
    offsets_[index(side)] = offset;
    apply_anchors();
}

void Control::set_anchors_preset(LayoutPreset preset, bool keep_offsets) {
    PresetAnchors a = anchors_of(preset);
    // Each call applies the anchors at once, so with keep_offsets the rectangle passes through
    // mixtures of old and new anchors.
    set_anchor(Side::LEFT, a.left, keep_offsets);
    set_anchor(Side::TOP, a.top, keep_offsets);
    set_anchor(Side::RIGHT, a.right, keep_offsets);
    set_anchor(Side::BOTTOM, a.bottom, keep_offsets);
}

void Control::set_offsets_preset(LayoutPreset preset, double margin) {
    // Changes the offsets only. They are worked out for the preset's anchors and the present size,
    // so the control must already have those anchors for the result to match the preset.
    PresetAnchors a = anchors_of(preset);
    auto [l, r] = axis_offsets(a.left, a.right, size_.x, margin);
    auto [t, b] = axis_offsets(a.top, a.bottom, size_.y, margin);
    offsets_[0] = l;
    offsets_[1] = t;
    offsets_[2] = r;
    offsets_[3] = b;
    apply_anchors();
}

void Control::set_anchors_and_offsets_preset(LayoutPreset preset, double margin) {
    PresetAnchors a = anchors_of(preset);
    // The anchors are written directly, not by set_anchor, because applying them with the old
    // offsets could change size_, which set_offsets_preset still has to read. The rectangle is
    // thus updated once, at the end.
    anchors_[0] = a.left;
    anchors_[1] = a.top;
    anchors_[2] = a.right;
    anchors_[3] = a.bottom;
    set_offsets_preset(preset, margin);
}

// ---- transform

void Control::set_rotation(double radians) {
    if (radians == rotation_) return;
    rotation_ = radians;
    transform_changed();
}

void Control::set_rotation_degrees(double degrees) {
    set_rotation(degrees * std::numbers::pi / 180.0);
}

void Control::set_scale(Vector2 scale) {
    if (scale == scale_) return;
    // Scale acts on the transform alone; size_ and the layout stay as they were.
    scale_ = scale;
    transform_changed();
}

void Control::set_pivot_offset(Vector2 pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    transform_changed();
}

Transform2D Control::get_transform() const {
    Transform2D t = Transform2D::from_parts({}, rotation_, scale_);
    // Chosen so that the pivot stays in place under rotation and scale. At position 100 with pivot
    // 10 and scale 2, the origin is 100 + 10 - 20 = 90, and the pivot lands on 90 + 20 = 110, as
    // it would unscaled.
    t.origin = position_ + pivot_ - t.basis_xform(pivot_);
    return t;
}

// ---- minimum size

void Control::set_custom_minimum_size(Vector2 size) {
    if (size == custom_minimum_size_) return;
    custom_minimum_size_ = size;
    update_minimum_size();
}

Vector2 Control::get_combined_minimum_size() const {
    // Measured on demand and kept until update_minimum_size or entering the tree marks it dirty,
    // since layout asks for it many times. The custom size is a lower bound on each axis.
    if (minimum_size_dirty_) {
        Vector2 own = _get_minimum_size();
        minimum_size_ = {std::max(own.x, custom_minimum_size_.x),
                         std::max(own.y, custom_minimum_size_.y)};
        minimum_size_dirty_ = false;
    }
    return minimum_size_;
}

void Control::update_minimum_size() {
    // Must come first: both branches can lead to get_combined_minimum_size, which would otherwise
    // return the old value. In a container the change climbs through its parents; elsewhere the
    // anchors are applied at once.
    minimum_size_dirty_ = true;
    if (Container* c = parent_container()) {
        c->child_layout_changed();
    } else {
        apply_anchors();
    }
    minimum_size_changed.emit();
}

void Control::set_h_size_flags(uint8_t flags) {
    if (flags == h_size_flags_) return;
    h_size_flags_ = flags;
    // Flags do not alter the minimum size, so the parent needs a new sort but no new measuring.
    if (Container* c = parent_container()) c->queue_sort();
    size_flags_changed.emit();
}

void Control::set_v_size_flags(uint8_t flags) {
    if (flags == v_size_flags_) return;
    v_size_flags_ = flags;
    if (Container* c = parent_container()) c->queue_sort();
    size_flags_changed.emit();
}

void Control::set_stretch_ratio(double ratio) {
    if (ratio == stretch_ratio_) return;
    stretch_ratio_ = ratio;
    if (Container* c = parent_container()) c->queue_sort();
    size_flags_changed.emit();
}

// ---- clipping and pointer

void Control::set_clip_contents(bool clip) {
    clip_contents_ = clip;
    queue_redraw();
}

bool Control::get_clip_rect(Rect2& rect) const {
    if (!clip_contents_) return false;
    rect = {{}, size_};
    return true;
}

bool Control::has_point(Vector2 point) const { return Rect2({}, size_).has_point(point); }

bool Control::is_hovered() const {
    Gui* g = gui();
    return g && g->get_hovered() == this;
}

void Control::accept_event() {
    if (Gui* g = gui()) g->accept_current();
}

// ---- focus

void Control::set_focus_mode(FocusMode mode) {
    focus_mode_ = mode;
    // A control that can no longer have the focus must not go on holding it.
    if (mode == FocusMode::NONE) release_focus();
}

void Control::grab_focus() {
    Gui* g = gui();
    // Ignored without an error when the control is outside the tree or does not accept the focus.
    if (!g || focus_mode_ == FocusMode::NONE || _refuses_focus()) return;
    g->set_focus(this);
}

void Control::release_focus() {
    Gui* g = gui();
    // Only the present owner may clear the focus, so this cannot take it from another control.
    if (g && g->get_focus_owner() == this) g->set_focus(nullptr);
}

bool Control::has_focus() const {
    Gui* g = gui();
    return g && g->get_focus_owner() == this;
}

bool Control::takes_focus_by_click() const {
    return (focus_mode_ == FocusMode::CLICK || focus_mode_ == FocusMode::ALL) &&
           !_refuses_focus() && is_inside_tree() && can_process();
}

bool Control::takes_focus_by_navigation() const {
    // Stricter than the click test: a control hidden by itself or by an ancestor is passed over.
    return (focus_mode_ == FocusMode::NAVIGATION || focus_mode_ == FocusMode::ALL) &&
           !_refuses_focus() && is_inside_tree() && is_visible_in_tree() && can_process();
}

// ---- theme

Theme& Control::overrides() {
    // Created with the first override, so a control without any carries just a null pointer and
    // its lookups skip that step.
    if (!overrides_) overrides_ = std::make_unique<Theme>();
    return *overrides_;
}

void Control::set_theme(std::shared_ptr<Theme> theme) {
    theme_ = std::move(theme);
    propagate_theme_changed();
}

void Control::set_theme_type_variation(std::string type) {
    theme_variation_ = std::move(type);
    // Lookups use the variation of the asking control alone, so the children need no notice.
    _theme_changed();
}

void Control::propagate_theme_changed() {
    _theme_changed();
    for (size_t i = 0; i < get_child_count(); ++i) {
        // Goes down through direct Control children, mirroring the lookup, which climbs through
        // direct Control parents.
        if (auto* child = dynamic_cast<Control*>(get_child(i))) child->propagate_theme_changed();
    }
}

void Control::_theme_changed() {
    // An item may change margins, fonts or spacing, so any theme change also measures the control
    // again.
    update_minimum_size();
    queue_redraw();
}

void Control::add_theme_color_override(std::string_view name, const Color& color) {
    overrides().set_color("", name, color);
    _theme_changed();
}

void Control::remove_theme_color_override(std::string_view name) {
    // Leaves early so that removing something does not create an empty theme.
    if (!overrides_) return;
    overrides_->clear_color("", name);
    _theme_changed();
}

void Control::add_theme_constant_override(std::string_view name, double value) {
    overrides().set_constant("", name, value);
    _theme_changed();
}

void Control::add_theme_font_override(std::string_view name, std::shared_ptr<Font> font) {
    overrides().set_font("", name, std::move(font));
    _theme_changed();
}

void Control::add_theme_font_size_override(std::string_view name, int size) {
    overrides().set_font_size("", name, size);
    _theme_changed();
}

void Control::add_theme_stylebox_override(std::string_view name, std::shared_ptr<StyleBox> style) {
    overrides().set_stylebox("", name, std::move(style));
    _theme_changed();
}

void Control::add_theme_icon_override(std::string_view name, std::shared_ptr<Texture> icon) {
    overrides().set_icon("", name, std::move(icon));
    _theme_changed();
}

const Theme& Control::default_theme() const {
    Gui* g = gui();
    return g && g->get_default_theme() ? *g->get_default_theme() : fallback_theme();
}

// Looks an item up in this order: the control's own overrides, the themes from this control up
// through its parents, then the default theme. Within a theme the variation comes before the types
// in their listed order. The nearest theme wins even with a less specific type: for a CheckButton,
// a "Button" entry in its parent's theme beats a "CheckButton" entry in its grandparent's. The
// result is null when nothing matches, and the getters then supply their own default.
template <class T, class F>
const T* Control::find_theme_item(std::string_view name, F find) const {
    if (overrides_) {
        if (const T* v = find(*overrides_, "", name)) return v;
    }
    auto search = [&](const Theme& theme) -> const T* {
        if (!theme_variation_.empty()) {
            if (const T* v = find(theme, theme_variation_, name)) return v;
        }
        for (const std::string& type : theme_types_) {
            if (const T* v = find(theme, type, name)) return v;
        }
        return nullptr;
    };
    for (const Control* c = this; c; c = c->get_parent_control()) {
        if (c->theme_) {
            if (const T* v = search(*c->theme_)) return v;
        }
    }
    return search(default_theme());
}

namespace {

const Color* find_color(const Theme& t, std::string_view type, std::string_view name) {
    return t.find_color(type, name);
}

}  // namespace

Color Control::get_theme_color(std::string_view name) const {
    const Color* c = find_theme_item<Color>(name, find_color);
    // White stands for a missing colour; has_theme_color tells the two apart.
    return c ? *c : colors::WHITE;
}

bool Control::has_theme_color(std::string_view name) const {
    return find_theme_item<Color>(name, find_color) != nullptr;
}

double Control::get_theme_constant(std::string_view name) const {
    const double* v =
        find_theme_item<double>(name, [](const Theme& t, std::string_view type,
                                         std::string_view n) { return t.find_constant(type, n); });
    // A missing constant counts as 0, so a box without a "separation" puts its children edge to
    // edge.
    return v ? *v : 0.0;
}

std::shared_ptr<Font> Control::get_theme_font(std::string_view name) const {
    const auto* font = find_theme_item<std::shared_ptr<Font>>(
        name, [](const Theme& t, std::string_view type, std::string_view n) {
            return t.find_font(type, n);
        });
    // An entry holding a null font counts as missing. The search then turns to the default fonts,
    // nearest theme first, and ends with a built-in font shared by all controls.
    if (font && *font) return *font;
    for (const Control* c = this; c; c = c->get_parent_control()) {
        if (c->theme_ && c->theme_->default_font) return c->theme_->default_font;
    }
    if (default_theme().default_font) return default_theme().default_font;
    static const std::shared_ptr<Font> DEFAULT = Font::make_default();
    return DEFAULT;
}

int Control::get_theme_font_size(std::string_view name) const {
    const int* size =
        find_theme_item<int>(name, [](const Theme& t, std::string_view type, std::string_view n) {
            return t.find_font_size(type, n);
        });
    // Sizes of zero or less count as unset, here and in the defaults below.
    if (size && *size > 0) return *size;
    for (const Control* c = this; c; c = c->get_parent_control()) {
        if (c->theme_ && c->theme_->default_font_size > 0) return c->theme_->default_font_size;
    }
    const int fallback = default_theme().default_font_size;
    return fallback > 0 ? fallback : DEFAULT_FONT_SIZE;
}

std::shared_ptr<StyleBox> Control::get_theme_stylebox(std::string_view name) const {
    const auto* style = find_theme_item<std::shared_ptr<StyleBox>>(
        name, [](const Theme& t, std::string_view type, std::string_view n) {
            return t.find_stylebox(type, n);
        });
    // Callers must be ready for null, which means that there is nothing to draw and no margin to
    // add.
    if (!style || !*style) return nullptr;
    // A style box that changes (a swapped picture) draws this control again.
    (*style)->changed.connect(const_cast<Control*>(this), &CanvasItem::queue_redraw);
    return *style;
}

std::shared_ptr<Texture> Control::get_theme_icon(std::string_view name) const {
    const auto* icon = find_theme_item<std::shared_ptr<Texture>>(
        name, [](const Theme& t, std::string_view type, std::string_view n) {
            return t.find_icon(type, n);
        });
    return icon ? *icon : nullptr;
}

// ---- text

void Control::set_auto_translate(bool translate) {
    if (translate == auto_translate_) return;
    auto_translate_ = translate;
    _translation_changed();
}

std::string Control::tr(std::string_view key) const {
    // Outside the tree there is no Translation to ask, so the key itself comes back; entering the
    // tree calls _translation_changed for controls that watch for it.
    if (!auto_translate_ || !is_inside_tree()) return std::string(key);
    return require<Translation>().tr(key);
}

// ---- tree

void Control::on_visibility_changed() {
    // Told on showing as well as on hiding, because hidden children take no part in a container's
    // minimum size or sort.
    if (Container* c = parent_container()) c->child_layout_changed();
    if (!is_visible_in_tree()) {
        if (Gui* g = gui()) g->control_hidden(this);
    }
}

void Control::enter_tree_internal() {
    CanvasItem::enter_tree_internal();
    canvas_layer_ = get_canvas_layer();
    require<Gui>().control_entered(this);
    // Sizes measured outside the tree may lack the text or use other themes, so the cached one is
    // discarded before the parent or the anchors ask for it.
    minimum_size_dirty_ = true;
    if (watches_translation_)
        require<Translation>().locale_changed.connect(this, &Control::on_locale_changed);
    if (Container* c = parent_container()) {
        c->child_layout_changed();
    } else {
        apply_anchors();
    }
    // Comes last, when tr can already reach the Translation service.
    if (watches_translation_) _translation_changed();
}

void Control::exit_tree_internal() {
    // gui() answers null outside the tree, so the Gui is told before the base class takes its exit
    // step.
    if (Gui* g = gui()) g->control_exited(this);
    if (watches_translation_)
        require<Translation>().locale_changed.disconnect(this, &Control::on_locale_changed);
    if (Container* c = parent_container()) c->child_layout_changed();
    CanvasItem::exit_tree_internal();
}

}  // namespace engine
