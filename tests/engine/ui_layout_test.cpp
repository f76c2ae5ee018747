// Layout of controls: anchors on the logical screen, and where each container puts its
// children (sizes and positions), as it stands after a step.
#include "engine/ui/box_container.h"
#include "engine/ui/center_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/style_box.h"
#include "support/ui_fixture.h"

using namespace engine;
using test_support::UiTest;

namespace {

// Both axes default to SIZE_FILL, so a block spans the slot its container gives it unless a test
// passes other flags. It has no content, so its minimum size is the one given and the expected
// rectangles can be worked out by hand.
Control* block(Node* parent, std::string name, Vector2 min, uint8_t h = SIZE_FILL,
               uint8_t v = SIZE_FILL) {
    auto* c = parent->add_new<Control>(std::move(name));
    c->set_custom_minimum_size(min);
    c->set_h_size_flags(h);
    c->set_v_size_flags(v);
    return c;
}

// Compares exactly, with no tolerance, so the numbers in these tests are picked to come out whole.
// The argument is expanded twice: pass a plain pointer.
#define EXPECT_RECT(control, x, y, w, h) \
    EXPECT_EQ((control)->get_rect(), Rect2(x, y, w, h)) << (control)->get_name()

}  // namespace

TEST_F(UiTest, AnchorsFollowTheScreenInLogicalUnits) {
    auto* full = add<Control>("Full");
    full->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    auto* badge = full->add_new<Control>("Badge");
    badge->set_size({200, 100});
    // The size is set first because the preset works its offsets out from it: 1080 - 200 - 20 =
    // 860 across and 1920 - 100 - 20 = 1800 down.
    badge->set_anchors_and_offsets_preset(LayoutPreset::BOTTOM_RIGHT, 20);
    auto* middle = full->add_new<Control>("Middle");
    middle->set_size({300, 100});
    middle->set_anchors_and_offsets_preset(LayoutPreset::CENTER);
    step();
    EXPECT_RECT(full, 0, 0, 1080, 1920);
    EXPECT_RECT(badge, 860, 1800, 200, 100);
    EXPECT_RECT(middle, 390, 910, 300, 100);

    // A taller phone: width stays 1080, the height follows the screen's shape.
    eng().display().set_headless_size({1080, 2400});
    step();
    EXPECT_RECT(full, 0, 0, 1080, 2400);
    EXPECT_RECT(badge, 860, 2280, 200, 100);
    EXPECT_RECT(middle, 390, 1150, 300, 100);

    // Moving keeps the anchors: the offsets change.
    badge->set_position({100, 100});
    // The left side is anchored to the right edge at 1080, so a left side at 100 is kept as an
    // offset of -980.
    EXPECT_DOUBLE_EQ(badge->get_offset(Side::LEFT), 100 - 1080);
    EXPECT_RECT(badge, 100, 100, 200, 100);
}

TEST_F(UiTest, BoxesStackChildrenAndShareTheFreeSpaceByRatio) {
    auto* column = add<VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 10);
    auto* a = block(column, "A", {100, 50});
    auto* b = block(column, "B", {300, 60}, SIZE_SHRINK_CENTER);
    auto* c = block(column, "C", {200, 70}, SIZE_SHRINK_END);
    step();
    // The widest child sets the width; the height is 50 + 60 + 70 plus two gaps of 10. C keeps its
    // own 200 and ends at the right edge, hence x = 100.
    EXPECT_EQ(column->get_size(), Vector2(300, 200));
    EXPECT_RECT(a, 0, 0, 300, 50);
    EXPECT_RECT(b, 0, 60, 300, 60);
    EXPECT_RECT(c, 100, 130, 200, 70);

    column->set_size({300, 400});
    // B alone expands, so it takes all 200 units of extra height, 60 + 200 = 260, and pushes C
    // down to 60 + 260 + 10 = 330.
    b->set_v_size_flags(SIZE_EXPAND_FILL);
    step();
    EXPECT_RECT(b, 0, 60, 300, 260);
    EXPECT_RECT(c, 100, 330, 200, 70);

    // A hidden child takes no room.
    b->hide();
    step();
    // One gap goes with the hidden child, so C moves up to 50 + 10 = 60.
    EXPECT_RECT(c, 100, 60, 200, 70);

    // Ratios: 1 to 3 of 420; a child whose share would be under its minimum keeps the minimum
    // and the others share the rest.
    auto* row = add<HBoxContainer>("Row");
    row->add_theme_constant_override("separation", 0);
    row->set_custom_minimum_size({420, 0});
    auto* one = block(row, "One", {0, 10}, SIZE_EXPAND_FILL);
    auto* three = block(row, "Three", {0, 10}, SIZE_EXPAND_FILL);
    three->set_stretch_ratio(3);
    step();
    EXPECT_RECT(one, 0, 0, 105, 10);
    EXPECT_RECT(three, 105, 0, 315, 10);
    one->set_custom_minimum_size({200, 10});
    step();
    EXPECT_RECT(one, 0, 0, 200, 10);
    EXPECT_RECT(three, 200, 0, 220, 10);

    // Without expanding children the row is aligned.
    auto* centred = add<HBoxContainer>("Centred");
    centred->add_theme_constant_override("separation", 0);
    centred->set_custom_minimum_size({500, 0});
    centred->set_alignment(BoxContainer::Alignment::CENTER);
    // SIZE_FILL without expanding claims no free space along the row, so Lone stays 100 wide and
    // starts at (500 - 100) / 2 = 200.
    auto* lone = block(centred, "Lone", {100, 10});
    step();
    EXPECT_RECT(lone, 200, 0, 100, 10);
}

TEST_F(UiTest, GridsSizeColumnsAndRowsByTheirLargestChild) {
    auto* grid = add<GridContainer>("Grid");
    grid->set_columns(2);
    grid->add_theme_constant_override("h_separation", 10);
    grid->add_theme_constant_override("v_separation", 5);
    auto* a = block(grid, "A", {100, 40});
    auto* b = block(grid, "B", {50, 60});
    auto* c = block(grid, "C", {120, 20}, SIZE_SHRINK_BEGIN, SIZE_SHRINK_CENTER);
    auto* d = block(grid, "D", {10, 10});
    auto* e = block(grid, "E", {10, 30});
    step();
    // The columns are 120 (from C) and 50 (from B) wide with a gap of 10. The rows are 60, 20 and
    // 30 high, the last holding only E.
    EXPECT_EQ(grid->get_size(), Vector2(180, 60 + 5 + 20 + 5 + 30));
    EXPECT_RECT(a, 0, 0, 120, 60);
    EXPECT_RECT(b, 130, 0, 50, 60);
    EXPECT_RECT(c, 0, 65, 120, 20);
    EXPECT_RECT(d, 130, 65, 50, 20);
    EXPECT_RECT(e, 0, 90, 120, 30);

    // A column with an expanding child takes the extra width.
    b->set_h_size_flags(SIZE_EXPAND_FILL);
    // One expanding child widens its whole column: 400 - 120 - 10 = 270 goes to D as well as B.
    // The height equals the minimum of 120, so the rows stay as they were.
    grid->set_size({400, 120});
    step();
    EXPECT_RECT(b, 130, 0, 270, 60);
    EXPECT_RECT(d, 130, 65, 270, 20);
}

TEST_F(UiTest, MarginCentreAndPanelContainersInsetTheirChildren) {
    auto* margin = add<MarginContainer>("Margin");
    margin->set_margins(10, 20, 30, 40);
    auto* inset = block(margin, "Inset", {100, 100});
    auto* centre = add<CenterContainer>("Centre");
    centre->set_custom_minimum_size({500, 300});
    auto* centred = block(centre, "Centred", {100, 50});
    auto* panel = add<PanelContainer>("Panel");
    auto style = std::make_shared<StyleBoxFlat>();
    style->set_content_margin_all(16);
    panel->add_theme_stylebox_override("panel", style);
    auto* content = block(panel, "Content", {200, 80});
    step();
    EXPECT_EQ(margin->get_size(), Vector2(140, 160));
    EXPECT_RECT(inset, 10, 20, 100, 100);
    EXPECT_RECT(centred, 200, 125, 100, 50);
    EXPECT_EQ(panel->get_size(), Vector2(232, 112));
    EXPECT_RECT(content, 16, 16, 200, 80);
}

TEST_F(UiTest, AGrowingChildGrowsItsContainersOnTheNextStep) {
    auto* panel = add<PanelContainer>("Panel");
    auto* column = panel->add_new<VBoxContainer>("Column");
    auto* label = column->add_new<Label>("Title", "Bolt");
    auto* below = block(column, "Below", {10, 10});
    step();
    const Vector2 small = panel->get_size();
    // The new minimum size has to climb from label to column to panel within one step. Text size
    // depends on the font, so the checks ask only for growth and for the label's own height.
    label->set_text("Bolt\nand a second line");
    step();
    EXPECT_GT(panel->get_size().x, small.x);
    EXPECT_GT(panel->get_size().y, small.y);
    EXPECT_DOUBLE_EQ(below->get_position().y,
                     label->get_size().y + column->get_theme_constant("separation"));
}
