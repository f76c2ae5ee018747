// What controls draw, read back from headless screenshots: a sample panel, pictures filling
// controls, style boxes swapped at run time, the dimming rectangle with its hole, the grey and
// shine effects, clipping, and text cut short or outlined.
#include <functional>

#include "engine/render/material.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/dim_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/nine_patch_rect.h"
#include "engine/ui/panel.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/style_box.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "support/signal_spy.h"
#include "support/ui_fixture.h"

using namespace engine;
using test_support::solid_texture;
using test_support::UiTest;

namespace {

// A macro, so a failure names the line of the test and pixel() resolves in the fixture. It
// compares colours as text, exactly and with readable output. Both coordinates are evaluated again
// for the message, so pass expressions without side effects.
#define EXPECT_PIXEL(x, y, want) \
    EXPECT_EQ(pixel(x, y).to_html(), (want).to_html()) << "at " << (x) << "," << (y)

// For blended colours, where rounding can move a channel by a step or so. Each channel is judged
// alone and alpha is ignored.
bool near(const Color& a, const Color& b, int tolerance = 2) {
    return std::abs(a.r8() - b.r8()) <= tolerance && std::abs(a.g8() - b.g8()) <= tolerance &&
           std::abs(a.b8() - b.b8()) <= tolerance;
}

class UiDraw : public UiTest {
protected:
    // How many pixels of `area` pass `test`.
    int count(const Rect2& area, const std::function<bool(const Color&)>& test) {
        // Edges are cut to whole pixels and the far edge is left out: an area from 10.5 to 20.5
        // covers columns 10 to 19. Areas that share a whole-numbered edge therefore count no pixel
        // twice.
        int n = 0;
        for (int y = static_cast<int>(area.position.y); y < static_cast<int>(area.end().y); ++y)
            for (int x = static_cast<int>(area.position.x); x < static_cast<int>(area.end().x); ++x)
                n += test(pixel(x, y));
        return n;
    }
};

}  // namespace

TEST_F(UiDraw, ASamplePanelShowsItsBoxesTextAndList) {
    auto* panel = add<PanelContainer>("Panel");
    panel->set_position({90, 200});
    // Fixes only the width; a minimum height of 0 lets the column's contents decide how tall the
    // panel gets.
    panel->set_custom_minimum_size({900, 0});
    auto* column = panel->add_new<VBoxContainer>("Column");
    auto* title = column->add_new<Label>("Title", "Scrap Heap");
    title->add_theme_font_size_override("font_size", 56);
    auto* rich = column->add_new<RichTextLabel>(
        "Rich",
        "Damage [color=#00ff00]+12[/color] speed [color=red]-5%[/color]\n修理机器人和ロボット");
    rich->set_fit_content_height(true);
    auto* take = column->add_new<Button>("Take", "Take it");
    auto* scroll = column->add_new<ScrollContainer>("Scroll");
    scroll->set_custom_minimum_size({0, 250});
    auto* list = scroll->add_new<VBoxContainer>("List");
    for (int i = 0; i < 8; ++i)
        list->add_new<Button>("Row" + std::to_string(i), "Row " + std::to_string(i));
    auto* after = column->add_new<Control>("After");
    after->set_custom_minimum_size({0, 40});
    step(2);
    // Must hold before going on, because the text's rectangle is split into two equal lines below.
    ASSERT_EQ(rich->get_line_count(), 2);

    const Color panel_bg = Color::from_rgba8(32, 35, 43), button_bg = Color::from_rgba8(58, 63, 75);
    // 10 right and 12 down from the panel's corner, in its margin and clear of the title.
    EXPECT_PIXEL(100, 212, panel_bg);
    const Rect2 b = take->get_global_rect();
    // Sampled near the left end, away from the button's text, which would give another colour.
    EXPECT_PIXEL(static_cast<int>(b.position.x) + 20, static_cast<int>(b.center().y), button_bg);
    // All three channels must be high, which rules out both backgrounds, whose channels reach 75
    // at most, and the pure red and green words.
    auto bright = [](const Color& c) { return c.r8() > 200 && c.g8() > 200 && c.b8() > 200; };
    EXPECT_GT(count(title->get_global_rect(), bright), 200);
    EXPECT_GT(count(b, bright), 50);  // its text

    const Rect2 r = rich->get_global_rect();
    const double line = r.size.y / 2;
    Rect2 first(r.position, {r.size.x, line}),
        second(r.position + Vector2{0, line}, {r.size.x, line});
    // The low red limit keeps white letters out, as they are high in every channel; the red word
    // is told apart in the same way by its green.
    EXPECT_GT(count(first, [](const Color& c) { return c.g8() > 200 && c.r8() < 60; }),
              20);  // "+12"
    EXPECT_GT(count(first, [](const Color& c) { return c.r8() > 200 && c.g8() < 60; }),
              20);                          // "-5%"
    EXPECT_GT(count(second, bright), 100);  // the CJK line

    // The list is cut at the scroll container's edge.
    const Rect2 s = scroll->get_global_rect();
    EXPECT_PIXEL(static_cast<int>(s.position.x) + 20, static_cast<int>(s.end().y) + 5, panel_bg);
    EXPECT_PIXEL(static_cast<int>(s.position.x) + 20, static_cast<int>(s.position.y) + 30,
                 button_bg);
    EXPECT_EQ(eng().display().save_screenshot(tree(), "user://sample_panel.png"), Error::OK);
}

TEST_F(UiDraw, PicturesFillControlsAsAskedAndStyleBoxesCanSwapTheirPicture) {
    // A 30 x 30 picture: red corners, green edges, a blue middle, cut 10 from each side.
    std::vector<Color> px(900);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Counts the axes on which the pixel lies in the outer ten: (5, 5) gives 2, a corner;
            // (15, 5) gives 1, an edge; (15, 15) gives 0, the middle.
            int edges = (x < 10 || x >= 20) + (y < 10 || y >= 20);
            px[static_cast<size_t>(y * 30 + x)] = edges == 2   ? colors::RED
                                                  : edges == 1 ? colors::GREEN
                                                               : colors::BLUE;
        }
    }
    auto patch_tex = Texture::from_colors(30, 30, px);
    auto* patch = add<NinePatchRect>("Patch");
    patch->set_texture(patch_tex);
    // Matches the ten pixel cut of the picture, so each colour is one patch: in the 300 x 200
    // control, (5, 5) and (295, 195) fall in corners and (150, 100) in the middle.
    patch->set_patch_margin_all(10);
    patch->set_rect({0, 0, 300, 200});

    auto* keep = add<TextureRect>("Keep", solid_texture(100, 50, colors::WHITE));
    keep->set_expand(true);
    keep->set_stretch_mode(StretchMode::KEEP_ASPECT_CENTERED);
    // The 100 x 50 picture grows threefold and is centred, covering y 75 to 225; so y 50 shows the
    // backdrop and y 150 the picture.
    keep->set_rect({400, 0, 300, 300});

    auto style = std::make_shared<StyleBoxTexture>();
    style->set_texture(solid_texture(4, 4, colors::RED));
    auto* boxed = add<Panel>("Boxed");
    // The panel and the test share this one style object, which is how the later change of texture
    // reaches the panel.
    boxed->add_theme_stylebox_override("panel", style);
    boxed->set_rect({0, 400, 200, 200});

    auto* bar = add<ProgressBar>("Bar");
    auto fill = std::make_shared<StyleBoxFlat>();
    fill->set_bg_color(colors::GREEN);
    bar->add_theme_stylebox_override("fill", fill);
    // An empty background lets the black backdrop show where the bar is not filled.
    bar->add_theme_stylebox_override("background", std::make_shared<StyleBoxEmpty>());
    bar->set_rect({0, 700, 400, 40});
    // Half of 400 pixels fills up to x 200, so x 100 is green and x 300 is not until the value
    // reaches 100.
    bar->set_value(50);
    step();

    EXPECT_PIXEL(5, 5, colors::RED);
    EXPECT_PIXEL(150, 5, colors::GREEN);
    EXPECT_PIXEL(5, 100, colors::GREEN);
    EXPECT_PIXEL(150, 100, colors::BLUE);
    EXPECT_PIXEL(295, 195, colors::RED);
    EXPECT_PIXEL(550, 50, colors::BLACK);  // kept its shape: 300 x 150 in the middle
    EXPECT_PIXEL(550, 150, colors::WHITE);
    EXPECT_PIXEL(100, 500, colors::RED);
    EXPECT_PIXEL(100, 720, colors::GREEN);
    EXPECT_PIXEL(300, 720, colors::BLACK);

    style->set_texture(solid_texture(4, 4, colors::BLUE));  // the panel draws again by itself
    bar->set_value(100);
    step();
    // Pixels were already read in this test, so a new picture is asked for before the next read.
    redraw();
    EXPECT_PIXEL(100, 500, colors::BLUE);
    EXPECT_PIXEL(300, 720, colors::GREEN);
}

TEST_F(UiDraw, TheDimmingRectangleLeavesItsHoleClearAndLetsTapsThroughIt) {
    add<ColorRect>("Under", colors::GREEN)->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    auto* target = add<Button>("Target", "Tap");
    target->set_rect({400, 800, 280, 120});
    test_support::SignalSpy taps(target->pressed);
    // Added last, so it lies over the button and the green, and a tap must pass through its hole
    // to reach the button.
    auto* dim = add<DimRect>("Dim", Color(0, 0, 0, 0.5));
    dim->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    step();
    dim->set_hole(target->get_rect());
    // The hole as a fraction of the 1080 x 1920 rectangle: its left edge over the width, its
    // height over the height.
    EXPECT_DOUBLE_EQ(dim->get_cull_uv_position().x, 400.0 / 1080);
    EXPECT_DOUBLE_EQ(dim->get_cull_uv_size().y, 120.0 / 1920);
    step();
    // Black at half alpha over full green leaves half green, a blend that may round either way,
    // hence near().
    EXPECT_TRUE(near(pixel(100, 100), Color(0, 0.5, 0)));
    EXPECT_TRUE(near(pixel(540, 1000), Color(0, 0.5, 0)));  // below the hole
    EXPECT_FALSE(near(pixel(410, 860), Color(0, 0.5, 0)));  // in the hole: the button, undimmed
    // The hole spans x 400 to 680 and y 800 to 920: the first tap is inside it, the second is
    // below it and must not count.
    click({540, 860});
    click({540, 1000});
    EXPECT_EQ(taps.count(), 1u);
}

TEST_F(UiDraw, GreyAndShineEffectsChangeOnlyThePictures) {
    auto* disabled = add<TextureButton>("Disabled");
    disabled->set_normal_texture(solid_texture(40, 40, colors::RED));
    // No separate disabled picture is set, so the normal one is drawn in grey, without a material.
    disabled->set_disabled(true);
    auto* grey = add<TextureRect>("Grey", solid_texture(40, 40, colors::GREEN));
    grey->set_position({100, 0});
    auto grey_material = std::make_shared<Material>();
    grey_material->set_param("grayscale", 1.0);
    grey->set_material(grey_material);
    auto* shiny = add<TextureRect>("Shiny", solid_texture(100, 100, colors::BLUE));
    shiny->set_position({0, 100});
    auto shine = std::make_shared<Material>();
    shine->set_param("effect_offset", -0.7);
    shiny->set_material(shine);
    step();
    // Of 255 these are 76.2 and 149.7; the expected values drop the fraction.
    const int red_grey = 76, green_grey = 149;  // 0.299 and 0.587 of full
    EXPECT_PIXEL(20, 20, Color::from_rgba8(red_grey, red_grey, red_grey));
    EXPECT_PIXEL(120, 20, Color::from_rgba8(green_grey, green_grey, green_grey));
    EXPECT_PIXEL(50, 150, colors::BLUE);  // the band is off to the left
    // The picture holds the same material object, so a changed parameter shows on the next drawing
    // without setting the material again.
    shine->set_param("effect_offset", 0.0);
    redraw();
    Color lit = pixel(50, 150);
    // Pure blue has no red, so any red here comes from the band, while blue stays full.
    EXPECT_GT(lit.r8(), 100);  // the band's middle crosses the picture's middle
    EXPECT_EQ(lit.b8(), 255);
    EXPECT_PIXEL(5, 195, colors::BLUE);  // the corner is off the band
    disabled->set_disabled(false);
    step();
    redraw();
    EXPECT_PIXEL(20, 20, colors::RED);
}

TEST_F(UiDraw, ClippingAndCutShortOrOutlinedText) {
    auto* window = add<Control>("Window");
    window->set_rect({0, 0, 100, 100});
    window->set_clip_contents(true);
    // In the window's coordinates it runs from x 50 to 250, so x 90 is inside the window and x 110
    // is on the part that is cut off.
    window->add_new<ColorRect>("Wide", colors::RED)->set_rect({50, 50, 200, 20});

    // Four equal letters, so each half of the label holds two of them.
    auto* typed = add<Label>("Typed", "MMMM");
    typed->add_theme_font_size_override("font_size", 80);
    typed->set_position({0, 300});
    auto* outlined = add<Label>("Outlined", "MMMM");
    outlined->add_theme_font_size_override("font_size", 80);
    outlined->add_theme_constant_override("outline_size", 6);
    outlined->add_theme_color_override("font_outline_color", colors::RED);
    outlined->set_position({0, 600});
    step();
    EXPECT_PIXEL(90, 60, colors::RED);
    EXPECT_PIXEL(110, 60, colors::BLACK);

    auto inked = [](const Color& c) { return c.r8() > 128; };
    // Measured while all the text shows and kept, so the later counts look at the same places
    // whatever the label's size does.
    const Rect2 t = typed->get_global_rect();
    const Rect2 left_half(t.position, {t.size.x / 2, t.size.y}),
        right_half(t.position + Vector2{t.size.x / 2, 0}, {t.size.x / 2, t.size.y});
    // Proves the right half had ink to begin with; otherwise the zero after the cut would mean
    // nothing.
    const int full = count(right_half, inked);
    EXPECT_GT(full, 100);
    typed->set_visible_characters(2);
    redraw();
    EXPECT_GT(count(left_half, inked), 100);
    EXPECT_EQ(count(right_half, inked), 0);
    typed->set_visible_characters(0);
    redraw();
    EXPECT_EQ(count(t, inked), 0);

    const Rect2 o = outlined->get_global_rect();
    // Red is high in both the outline and the white letters, so green tells them apart: low for
    // the outline, high for the fill.
    EXPECT_GT(count(o, [](const Color& c) { return c.r8() > 200 && c.g8() < 50; }), 100);
    EXPECT_GT(count(o, [](const Color& c) { return c.r8() > 200 && c.g8() > 200; }), 100);
}
