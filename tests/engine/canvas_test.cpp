// Drawing: what canvas items record, in which order and colours it reaches the screen, and the
// material effects, checked on frames captured with the software renderer.
#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <span>
#include <string>

#include "engine/render/canvas_item.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "support/engine_fixture.h"
#include "support/signal_spy.h"

using namespace engine;
using test_support::EngineTest;

namespace {

// A canvas item that draws whatever the test hands it.
class Painter : public CanvasItem {
public:
    explicit Painter(std::function<void(DrawList&)> paint, std::string name = "Painter")
        : CanvasItem(std::move(name)), paint_(std::move(paint)) {}

protected:
    // The function runs at each recording, which may be long after the painter was made, so
    // whatever it captures by reference has to live until then.
    void _draw(DrawList& draw) override { paint_(draw); }

private:
    std::function<void(DrawList&)> paint_;
};

std::unique_ptr<Painter> rect_painter(Rect2 r, Color c) {
    // Captured by value, since the painter outlives this call's arguments.
    return std::make_unique<Painter>([r, c](DrawList& d) { d.rect(r, c); });
}

std::shared_ptr<Texture> solid_texture(int w, int h, Color c) {
    return Texture::from_colors(w, h, std::vector<Color>(static_cast<size_t>(w * h), c));
}

// Gives the tests a black 200 by 200 screen, on which a pixel that nothing covers reads black, and
// one captured frame that pixel() shares between checks.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() {
        eng().display().set_headless_size({200, 200});
        eng().display().clear_color = colors::BLACK;
    }
    Color pixel(int x, int y) {
        // The frame is captured at the first question and kept, so later changes to the scene go
        // unseen until redraw() drops it.
        if (!frame_) frame_ = eng().display().capture(tree());
        return frame_->get_pixel(x, y);
    }
    void redraw() { frame_.reset(); }
    std::shared_ptr<Texture> frame_;
};

// A macro, so that a failure is reported at the line of the check. Comparing the HTML text evens
// out float differences too small for 8-bit colour and makes the message readable.
#define expect_color(got, want) EXPECT_EQ((got).to_html(), (want).to_html())

}  // namespace

TEST_F(CanvasTest, LayersZAndTreeOrderDecideWhatIsOnTop) {
    auto* back = root()->add_child(std::make_unique<CanvasLayer>("Back", -1));
    back->add_child(rect_painter({0, 0, 200, 200}, colors::BLUE));
    // Both layers are added before the world's red square, so tree order alone would put red above
    // this green; the layer number has to decide.
    auto* hud = root()->add_child(std::make_unique<CanvasLayer>("Hud", 1));
    hud->add_child(rect_painter({15, 15, 5, 5}, colors::GREEN));
    root()->add_child(rect_painter({10, 10, 20, 20}, colors::RED));

    // In the world: a higher z wins over tree order; equal z leaves the later child on top.
    auto* high = root()->add_child(rect_painter({100, 100, 20, 20}, colors::RED));
    high->set_z_index(1);
    root()->add_child(rect_painter({100, 100, 20, 20}, colors::BLUE));
    root()->add_child(rect_painter({150, 150, 20, 20}, colors::RED));
    root()->add_child(rect_painter({150, 150, 20, 20}, colors::GREEN));

    expect_color(pixel(50, 50), colors::BLUE);   // the background layer
    expect_color(pixel(12, 12), colors::RED);    // the world above it
    expect_color(pixel(17, 17), colors::GREEN);  // the HUD above the world
    expect_color(pixel(110, 110), colors::RED);
    expect_color(pixel(160, 160), colors::GREEN);

    // A switched-off item is not drawn, nor anything below it, though both stay shown.
    auto* off = root()->add_child(rect_painter({150, 150, 20, 20}, colors::RED));
    // The small square lies within its parent's, and both cover the earlier green one, so green at
    // both points shows that neither was drawn.
    off->add_child(rect_painter({160, 160, 5, 5}, colors::BLUE));
    off->set_switched_on(false);
    redraw();
    expect_color(pixel(155, 155), colors::GREEN);
    expect_color(pixel(162, 162), colors::GREEN);
    off->set_switched_on(true);
    redraw();
    expect_color(pixel(155, 155), colors::RED);
    expect_color(pixel(162, 162), colors::BLUE);
}

TEST_F(CanvasTest, ModulateTintsTheChainSelfModulateOnlyTheItem) {
    auto* parent = root()->add_child(rect_painter({0, 0, 10, 10}, colors::WHITE));
    parent->set_modulate(Color(0, 1, 1));
    // Channel by channel, (0, 1, 1) times (1, 0, 1) leaves (0, 0, 1) for the parent's own white
    // square, while its children are tinted by the first factor alone.
    parent->set_self_modulate(Color(1, 0, 1));
    auto* child = parent->add_child(rect_painter({20, 0, 10, 10}, colors::WHITE));
    auto* hidden = child->add_child(rect_painter({40, 0, 10, 10}, colors::WHITE));
    // The spy listens to the grandchild, which is never hidden itself: it has to be told when its
    // parent hides and again when it shows.
    test_support::SignalSpy changes(hidden->visibility_changed);
    child->hide();

    expect_color(pixel(5, 5), Color(0, 0, 1));  // modulate x self_modulate
    expect_color(pixel(25, 5), colors::BLACK);  // hidden
    expect_color(pixel(45, 5), colors::BLACK);  // hidden with its parent
    EXPECT_FALSE(hidden->is_visible_in_tree());
    EXPECT_EQ(changes.count(), 1u);

    child->show();
    redraw();
    expect_color(pixel(25, 5), Color(0, 1, 1));  // the parent's modulate, not its self_modulate
    expect_color(pixel(45, 5), Color(0, 1, 1));
    EXPECT_EQ(changes.count(), 2u);
}

TEST_F(CanvasTest, TheWorldIsSeenThroughTheCanvasTransformLayersAreNot) {
    root()->add_child(rect_painter({110, 10, 10, 10}, colors::RED));
    auto* hud = root()->add_child(std::make_unique<CanvasLayer>("Hud", 1));
    hud->add_child(rect_painter({110, 50, 10, 10}, colors::GREEN));
    // Moves the world 100 pixels to the left: the square at x 110 shows at 10, while the one in
    // the layer stays at 110.
    eng().display().set_canvas_transform(Transform2D({1, 0}, {0, 1}, {-100, 0}));

    expect_color(pixel(15, 15), colors::RED);
    expect_color(pixel(115, 55), colors::GREEN);
    // The way back undoes the shift: screen x 15 plus 100 is world x 115.
    EXPECT_EQ(eng().display().screen_to_world({15, 15}), Vector2(115, 15));
}

TEST_F(CanvasTest, DrawsShapesAndTextureRegions) {
    // A 2x1 picture, left half red and right half green; its right half drawn mirrored.
    auto tex = Texture::from_colors(2, 1, {colors::RED, colors::GREEN});
    root()->add_child(std::make_unique<Painter>([tex](DrawList& d) {
        // The source region is the picture's second pixel, the green one, stretched over 20 by 20.
        d.texture_region(tex, {0, 0, 20, 20}, {1, 0, 1, 1});
        d.texture_rect(tex, {60, 20, -40, 20});  // negative width mirrors: green left, red right
        d.circle({100, 100}, 10, colors::BLUE);
        // The fourth corner, (150, 140), cuts into the bottom edge. Filling the outline as if it
        // were convex would paint the point (150, 170), which is checked for black below.
        const Vector2 concave[] = {{120, 120}, {180, 120}, {180, 180}, {150, 140}, {120, 180}};
        d.polygon(concave, colors::WHITE);
        d.line({0, 190}, {200, 190}, colors::RED, 4);
        d.rect({50, 50, 30, 30}, colors::GREEN, false, 3);
    }));

    expect_color(pixel(10, 10), colors::GREEN);
    expect_color(pixel(25, 30), colors::GREEN);
    expect_color(pixel(55, 30), colors::RED);
    expect_color(pixel(100, 100), colors::BLUE);
    // The circle reaches from its centre at 100 to x 110, so 111 is just outside.
    expect_color(pixel(111, 100), colors::BLACK);
    expect_color(pixel(125, 125), colors::WHITE);
    expect_color(pixel(150, 170), colors::BLACK);  // the polygon's notch
    expect_color(pixel(100, 190), colors::RED);
    expect_color(pixel(51, 65), colors::GREEN);  // the outline
    expect_color(pixel(65, 65), colors::BLACK);  // not filled
}

// Half-transparent red over blue gives the mix, for every kind of shape and for a picture; the
// frame stays opaque (to the rounding of 8-bit blending).
TEST_F(CanvasTest, TranslucentShapesBlendWithWhatIsUnder) {
    root()->add_child(rect_painter({0, 0, 200, 200}, colors::BLUE));
    const Color half_red(1, 0, 0, 0.5);
    auto tex = solid_texture(1, 1, half_red);
    // The captures are references to this test's locals; the drawing happens while the loop below
    // reads its pixels, when they still exist.
    root()->add_child(std::make_unique<Painter>([&](DrawList& d) {
        d.rect({0, 0, 20, 20}, half_red);
        d.circle({50, 10}, 10, half_red);
        const Vector2 triangle[] = {{80, 0}, {120, 0}, {100, 30}};
        d.polygon(triangle, half_red);
        const Color colors[] = {half_red, half_red, half_red};
        // The first pass leaves half red and half blue, the second takes half of that and adds
        // half red: 0.5 x 0.5 + 0.5 = 0.75 red, 0.25 blue.
        d.polygon(std::span<const Vector2>(triangle), colors);  // drawn twice over: 3/4 red
        d.line({0, 50}, {200, 50}, half_red, 6);
        // 6.3 radians is just over a full turn (about 6.283), so the ring closes without a gap.
        d.arc({100, 120}, 40, 0, 6.3, half_red, 6);
        d.texture_rect(tex, {150, 0, 20, 20});
    }));
    const struct {
        int x = 0, y = 0;
        Color want;
    } cases[] = {
        {10, 10, Color(0.5, 0, 0.5)},    {50, 10, Color(0.5, 0, 0.5)},
        {100, 10, Color(0.75, 0, 0.25)}, {100, 50, Color(0.5, 0, 0.5)},
        {140, 120, Color(0.5, 0, 0.5)},  {160, 10, Color(0.5, 0, 0.5)},
    };
    for (const auto& c : cases) {
        const Color got = pixel(c.x, c.y);
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " " + got.to_html());
        // The tolerance is there for 8-bit colour, which has no exact half: the nearest values are
        // 127/255 = 0.498 and 128/255 = 0.502.
        EXPECT_NEAR(got.r, c.want.r, 0.01);
        EXPECT_NEAR(got.g, c.want.g, 0.01);
        EXPECT_NEAR(got.b, c.want.b, 0.01);
        EXPECT_NEAR(got.a, 1.0, 0.02);  // not the shape's own alpha
    }
}

TEST_F(CanvasTest, MaterialFlashesAndOutlinesPictures) {
    auto tex = solid_texture(20, 20, colors::BLUE);
    auto* flashing = root()->add_child(std::make_unique<Painter>([tex](DrawList& d) {
        d.texture(tex, {10, 10});
    }));
    auto flash = std::make_shared<Material>();
    flash->set_param("flash_modifier", 1.0);
    flashing->set_material(flash);
    auto* outlined = root()->add_child(std::make_unique<Painter>([tex](DrawList& d) {
        d.texture(tex, {100, 10});
    }));
    auto outline = std::make_shared<Material>();
    outline->set_param("outline_color", colors::RED);
    // The picture starts at x 100, so the outline covers x 96 to 99: 98 lies in it and 94 is
    // beyond.
    outline->set_param("outline_width", 4.0);
    outlined->set_material(outline);

    expect_color(pixel(20, 20), colors::WHITE);
    expect_color(pixel(110, 20), colors::BLUE);
    expect_color(pixel(98, 20), colors::RED);  // within 4 pixels of the picture
    expect_color(pixel(94, 20), colors::BLACK);

    // The item shares this material, so changing the parameter is enough without setting the
    // material again; redraw() then drops the old frame.
    flash->set_param("flash_modifier", 0.0);
    redraw();
    expect_color(pixel(20, 20), colors::BLUE);
}

TEST_F(CanvasTest, RecordsOnlyWhenARedrawIsAsked) {
    int draws = 0;
    auto* item = root()->add_child(std::make_unique<Painter>([&](DrawList& d) {
        ++draws;
        d.rect({0, 0, 1, 1}, colors::WHITE);
    }));
    item->draw_list();
    // The second call returns what the first one recorded, so the function has run once.
    item->draw_list();
    EXPECT_EQ(draws, 1);
    item->queue_redraw();
    // queue_redraw only asks; the recording happens in this call. One command, not two, shows that
    // the new recording replaces the old.
    EXPECT_EQ(item->draw_list().commands().size(), 1u);
    EXPECT_EQ(draws, 2);
}

TEST_F(EngineTest, MissingPictureIsAPlaceholderWithOneWarning) {
    auto a = eng().textures().load("res://nowhere/missing.png");
    auto b = eng().textures().load("res://nowhere/missing.png");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->is_placeholder());
    // Both loads give the same placeholder object, which goes with the single warning counted
    // below.
    EXPECT_EQ(a, b);
    int warnings = 0;
    // Each log line that names the file adds one, since a true comparison counts as 1.
    for (const auto& line : eng().log().lines())
        warnings += line.text.find("missing.png") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(EngineTest, LoadsPngAndSvgPicturesOncePerPath) {
    SDL_Surface* s = new_rgba_surface(3, 2);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    ASSERT_EQ(IMG_SavePNG(s, (user_dir() / "pic.png").string().c_str()), 0);
    SDL_FreeSurface(s);
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"16\">"
        "<rect width=\"32\" height=\"16\" fill=\"#ff0000\"/></svg>";
    ASSERT_EQ(eng().files().write_atomic("user://pic.svg", svg), Error::OK);

    auto png = eng().textures().load("user://pic.png");
    EXPECT_FALSE(png->is_placeholder());
    EXPECT_EQ(png->size(), Vector2(3, 2));
    EXPECT_EQ(png->get_pixel(2, 1).to_html(), Color::from_rgba8(10, 200, 30).to_html());
    // Compares pointers: a second load of the path has to return the same texture, not an equal
    // one.
    EXPECT_EQ(eng().textures().load("user://pic.png"), png);

    auto vec = eng().textures().load("user://pic.svg");
    ASSERT_TRUE(vec->is_vector());
    EXPECT_EQ(vec->size(), Vector2(32, 16));
    // Drawn three times larger it is rasterised at four times its size.
    int detail = vec->detail_for_scale(3.0);
    // The detail is a power of two: 2 stands for 4 times the size, the first power that covers a
    // scale of 3. The raster is then 32 x 4 = 128 wide and 64 high, and (64, 32) is its middle.
    EXPECT_EQ(detail, 2);
    EXPECT_EQ(vec->raster(detail)->w, 128);
    EXPECT_EQ(surface_pixel(vec->raster(detail), 64, 32).to_html(), "#ff0000");
}

TEST_F(CanvasTest, ScreenshotIsAPngOfTheFrame) {
    // Covers the left half of the screen alone, so the file has to show both the drawing and the
    // clear colour.
    root()->add_child(rect_painter({0, 0, 100, 200}, colors::RED));
    ASSERT_EQ(eng().display().save_screenshot(tree(), "user://shots/frame.png"), Error::OK);
    // Read back from disk with SDL_image, without the engine's own texture loading.
    SDL_Surface* png = IMG_Load((user_dir() / "shots" / "frame.png").string().c_str());
    ASSERT_TRUE(png);
    auto shot = Texture::from_surface(png);
    EXPECT_EQ(shot->size(), Vector2(200, 200));
    expect_color(shot->get_pixel(50, 50), colors::RED);
    expect_color(shot->get_pixel(150, 50), colors::BLACK);
}
