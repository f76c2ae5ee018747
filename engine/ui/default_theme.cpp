// The look every control falls back on: dark steel boxes with a warm orange accent, text in
// DejaVu Sans (Droid Sans Fallback for Chinese, Japanese and Korean) at 36 units, sized for a
// screen 1080 units wide.
#include "engine/text/font.h"
#include "engine/ui/style_box.h"
#include "engine/ui/theme.h"

namespace engine {
namespace {

const Color kText = Color::from_rgba8(240, 240, 236);
const Color kTextDim = Color::from_rgba8(240, 240, 236, 110);
const Color kAccent = Color::from_rgba8(242, 166, 60);
const Color kSteel = Color::from_rgba8(58, 63, 75);
const Color kSteelLight = Color::from_rgba8(76, 83, 98);
const Color kSteelDark = Color::from_rgba8(40, 44, 53);
const Color kPanel = Color::from_rgba8(32, 35, 43);
const Color kWell = Color::from_rgba8(22, 24, 30);
const Color kEdge = Color::from_rgba8(12, 13, 16);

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

void button_look(Theme& t, std::string_view type) {
    t.set_stylebox(type, "normal", flat(kSteel, kEdge, 3, 14, 24, 14));
    t.set_stylebox(type, "hover", flat(kSteelLight, kEdge, 3, 14, 24, 14));
    t.set_stylebox(type, "pressed", flat(kSteelDark, kAccent, 3, 14, 24, 14));
    t.set_stylebox(type, "disabled",
                   flat(Color::from_rgba8(58, 60, 64, 160), kEdge, 3, 14, 24, 14));
    auto focus = flat(colors::TRANSPARENT, kAccent, 4, 14, 24, 14);
    focus->set_draw_center(false);
    t.set_stylebox(type, "focus", focus);
    t.set_color(type, "font_color", kText);
    t.set_color(type, "font_color_hover", colors::WHITE);
    t.set_color(type, "font_color_pressed", kAccent);
    t.set_color(type, "font_color_focus", colors::WHITE);
    t.set_color(type, "font_color_disabled", kTextDim);
    t.set_color(type, "font_outline_color", kEdge);
    t.set_constant(type, "h_separation", 12);
}

}  // namespace

std::shared_ptr<Theme> Theme::make_default() {
    auto t = std::make_shared<Theme>();
    t->default_font = Font::make_default();
    t->default_font_size = 36;

    t->set_color("Label", "font_color", kText);
    t->set_color("Label", "font_outline_color", kEdge);
    t->set_constant("Label", "outline_size", 0);
    t->set_constant("Label", "line_spacing", 4);

    t->set_color("RichTextLabel", "default_color", kText);
    t->set_color("RichTextLabel", "font_outline_color", kEdge);
    t->set_constant("RichTextLabel", "line_separation", 4);

    button_look(*t, "Button");
    t->set_constant("OptionButton", "arrow_size", 24);
    t->set_stylebox("OptionPopup", "panel", flat(kPanel, kAccent, 3, 10, 6, 6));
    t->set_stylebox("OptionItem", "normal",
                    flat(colors::TRANSPARENT, colors::TRANSPARENT, 0, 0, 20, 12));
    t->set_stylebox("OptionItem", "hover", flat(kSteelLight, colors::TRANSPARENT, 0, 6, 20, 12));
    t->set_stylebox("OptionItem", "pressed", flat(kSteelDark, colors::TRANSPARENT, 0, 6, 20, 12));
    t->set_stylebox("OptionItem", "focus",
                    flat(colors::TRANSPARENT, colors::TRANSPARENT, 0, 0, 20, 12));

    // A check button that is on shows it in its box, not in its text.
    t->set_color("CheckButton", "font_color_pressed", kText);
    t->set_color("CheckButton", "font_color_hover_pressed", colors::WHITE);
    t->set_color("CheckButton", "check_box_color", kWell);
    t->set_color("CheckButton", "check_color", kAccent);
    t->set_constant("CheckButton", "check_size", 44);

    t->set_stylebox("Panel", "panel", flat(kPanel, kEdge, 3, 18, 0, 0));
    t->set_stylebox("PanelContainer", "panel", flat(kPanel, kEdge, 3, 18, 24, 24));

    t->set_constant("BoxContainer", "separation", 12);
    t->set_constant("GridContainer", "h_separation", 12);
    t->set_constant("GridContainer", "v_separation", 12);

    t->set_constant("ScrollContainer", "scroll_bar_width", 10);
    t->set_color("ScrollContainer", "scroll_bar_color", Color::from_rgba8(0, 0, 0, 70));
    t->set_color("ScrollContainer", "scroll_grabber_color", Color::from_rgba8(242, 166, 60, 180));

    t->set_stylebox("ProgressBar", "background", flat(kWell, kEdge, 3, 10, 6, 6));
    t->set_stylebox("ProgressBar", "fill", flat(kAccent, colors::TRANSPARENT, 0, 8, 6, 6));
    t->set_color("ProgressBar", "font_color", kText);

    t->set_stylebox("Slider", "slider", flat(kWell, kEdge, 2, 8, 0, 8));
    t->set_stylebox("Slider", "grabber_area", flat(kAccent, colors::TRANSPARENT, 0, 8, 0, 8));
    t->set_constant("Slider", "grabber_radius", 22);
    t->set_color("Slider", "grabber_color", kText);
    t->set_color("Slider", "grabber_color_focus", colors::WHITE);
    return t;
}

}  // namespace engine
