// The look every control falls back on: dark steel boxes with a warm orange accent, text in
// DejaVu Sans (Droid Sans Fallback for Chinese, Japanese and Korean) at 36 units, sized for a
// screen 1080 units wide.
#include "engine/text/font.h"
#include "engine/ui/style_box.h"
#include "engine/ui/theme.h"

namespace engine {
namespace {

// These colours are shared by the entries below, so a change to one reaches several controls at
// once: ACCENT is the border of a pressed button, the tick colour of a check button and the fill
// of a progress bar.
const Color TEXT = Color::from_rgba8(240, 240, 236);
// Repeats TEXT's channels with an alpha of 110 out of 255, about 43%, so a change to TEXT has to
// be made here too.
const Color TEXT_DIM = Color::from_rgba8(240, 240, 236, 110);
const Color ACCENT = Color::from_rgba8(242, 166, 60);
const Color STEEL = Color::from_rgba8(58, 63, 75);
const Color STEEL_LIGHT = Color::from_rgba8(76, 83, 98);
const Color STEEL_DARK = Color::from_rgba8(40, 44, 53);
const Color PANEL = Color::from_rgba8(32, 35, 43);
const Color WELL = Color::from_rgba8(22, 24, 30);
const Color EDGE = Color::from_rgba8(12, 13, 16);

// Makes a new box on each call, so a caller may alter its result without touching another entry.
// The numbers go by position: `3, 14, 24, 14` means a border of 3, a corner radius of 14, then
// margins of 24 left and right and 14 top and bottom.
std::shared_ptr<StyleBoxFlat> flat(const Color& bg, const Color& border, double border_width,
                                   double radius, double margin_x, double margin_y) {
    auto s = std::make_shared<StyleBoxFlat>();
    s->set_bg_color(bg);
    s->set_border_color(border);
    s->set_border_width_all(border_width);
    s->set_corner_radius(radius);
    s->set_content_margin(Side::LEFT, margin_x);
    s->set_content_margin(Side::RIGHT, margin_x);
    s->set_content_margin(Side::TOP, margin_y);
    s->set_content_margin(Side::BOTTOM, margin_y);
    return s;
}

// Fills in one theme type. The five boxes keep the same margins, 24 and 14, so that a change of
// state doesn't call for a different content margin.
void button_look(Theme& t, std::string_view type) {
    t.set_stylebox(type, "normal", flat(STEEL, EDGE, 3, 14, 24, 14));
    t.set_stylebox(type, "hover", flat(STEEL_LIGHT, EDGE, 3, 14, 24, 14));
    t.set_stylebox(type, "pressed", flat(STEEL_DARK, ACCENT, 3, 14, 24, 14));
    t.set_stylebox(type, "disabled", flat(Color::from_rgba8(58, 60, 64, 160), EDGE, 3, 14, 24, 14));
    auto focus = flat(colors::TRANSPARENT, ACCENT, 4, 14, 24, 14);
    // Without its centre the box is just a 4-unit accent outline and can't cover what lies under
    // it.
    focus->set_draw_center(false);
    t.set_stylebox(type, "focus", focus);
    t.set_color(type, "font_color", TEXT);
    t.set_color(type, "font_color_hover", colors::WHITE);
    t.set_color(type, "font_color_pressed", ACCENT);
    t.set_color(type, "font_color_focus", colors::WHITE);
    t.set_color(type, "font_color_disabled", TEXT_DIM);
    t.set_color(type, "font_outline_color", EDGE);
    t.set_constant(type, "h_separation", 12);
}

}  // namespace

// Builds a separate theme on each call. Lookup ends here, after overrides and ancestors' themes,
// so a style box or icon name that is absent here too comes back null.
std::shared_ptr<Theme> Theme::make_default() {
    auto t = std::make_shared<Theme>();
    t->default_font = Font::make_default();
    t->default_font_size = 36;

    t->set_color("Label", "font_color", TEXT);
    t->set_color("Label", "font_outline_color", EDGE);
    t->set_constant("Label", "outline_size", 0);
    t->set_constant("Label", "line_spacing", 4);

    t->set_color("RichTextLabel", "default_color", TEXT);
    t->set_color("RichTextLabel", "font_outline_color", EDGE);
    t->set_constant("RichTextLabel", "line_separation", 4);

    // Only "Button" gets the full look. A control whose types run "OptionButton", "Button" finds
    // its arrow size under the first and the rest under the second.
    button_look(*t, "Button");
    t->set_constant("OptionButton", "arrow_size", 24);
    t->set_stylebox("OptionPopup", "panel", flat(PANEL, ACCENT, 3, 10, 6, 6));
    // The four item boxes share margins of 20 and 12, and "focus" repeats "normal", so focus alone
    // adds no outline.
    t->set_stylebox("OptionItem", "normal",
                    flat(colors::TRANSPARENT, colors::TRANSPARENT, 0, 0, 20, 12));
    t->set_stylebox("OptionItem", "hover", flat(STEEL_LIGHT, colors::TRANSPARENT, 0, 6, 20, 12));
    t->set_stylebox("OptionItem", "pressed", flat(STEEL_DARK, colors::TRANSPARENT, 0, 6, 20, 12));
    t->set_stylebox("OptionItem", "focus",
                    flat(colors::TRANSPARENT, colors::TRANSPARENT, 0, 0, 20, 12));

    // A check button that is on shows it in its box, not in its text.
    t->set_color("CheckButton", "font_color_pressed", TEXT);
    t->set_color("CheckButton", "font_color_hover_pressed", colors::WHITE);
    t->set_color("CheckButton", "check_box_color", WELL);
    t->set_color("CheckButton", "check_color", ACCENT);
    t->set_constant("CheckButton", "check_size", 44);

    t->set_stylebox("Panel", "panel", flat(PANEL, EDGE, 3, 18, 0, 0));
    // Same look as "Panel", but with margins of 24 where that one has 0.
    t->set_stylebox("PanelContainer", "panel", flat(PANEL, EDGE, 3, 18, 24, 24));

    t->set_constant("BoxContainer", "separation", 12);
    t->set_constant("GridContainer", "h_separation", 12);
    t->set_constant("GridContainer", "v_separation", 12);

    t->set_constant("ScrollContainer", "scroll_bar_width", 10);
    t->set_color("ScrollContainer", "scroll_bar_color", Color::from_rgba8(0, 0, 0, 70));
    // ACCENT's channels written out again with an alpha of 180, so this line doesn't follow a
    // change to ACCENT.
    t->set_color("ScrollContainer", "scroll_grabber_color", Color::from_rgba8(242, 166, 60, 180));

    t->set_stylebox("ProgressBar", "background", flat(WELL, EDGE, 3, 10, 6, 6));
    t->set_stylebox("ProgressBar", "fill", flat(ACCENT, colors::TRANSPARENT, 0, 8, 6, 6));
    t->set_color("ProgressBar", "font_color", TEXT);

    // The margins come to 8 + 8 = 16 in height, less than the 44 across of a grabber with radius
    // 22.
    t->set_stylebox("Slider", "slider", flat(WELL, EDGE, 2, 8, 0, 8));
    t->set_stylebox("Slider", "grabber_area", flat(ACCENT, colors::TRANSPARENT, 0, 8, 0, 8));
    t->set_constant("Slider", "grabber_radius", 22);
    t->set_color("Slider", "grabber_color", TEXT);
    t->set_color("Slider", "grabber_color_focus", colors::WHITE);
    return t;
}

}  // namespace engine
