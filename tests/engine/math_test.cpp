/*
 * Pins down the small numeric rules other code can lean on: rounding and cutting to whole numbers,
 * colour texts, repeatable random numbers and 2D transforms. Each test feeds plain values in and
 * compares with results worked out by hand. Where a rotation brings in sines and cosines the
 * comparison allows 1e-9, and elsewhere it is mostly exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/math/rounding.h"
#include "engine/math/transform2d.h"

using engine::Color;

TEST(Rounding, HalvesGoAwayFromZeroAndWholeCutsTowardZero) {
    struct Case {
        double v;
        int64_t rounded;
        int64_t cut;
    };
    // The two differ on -0.5: rounding goes out to -1, while cutting drops the fraction and gives
    // 0.
    for (Case c : {Case{2.5, 3, 2}, Case{-2.5, -3, -2}, Case{0.49, 0, 0}, Case{-0.5, -1, 0},
                   Case{7.0, 7, 7}, Case{-7.9, -8, -7}}) {
        EXPECT_EQ(engine::round_to_whole(c.v), c.rounded) << c.v;
        EXPECT_EQ(engine::to_whole(c.v), c.cut) << c.v;
    }
    // Converting an infinity to int64_t is undefined in C++, so the result is held at a bound just
    // inside the type's range of about 9.22e18.
    EXPECT_EQ(engine::to_whole(std::numeric_limits<double>::infinity()), 9200000000000000000LL);
    EXPECT_EQ(engine::to_whole(-std::numeric_limits<double>::infinity()), -9200000000000000000LL);
    // 7 / -2 is -3.5 and is cut toward zero to -3, not down to -4. Dividing by zero gives 0
    // instead of a crash.
    EXPECT_EQ(engine::whole_div(7, -2), -3);
    EXPECT_EQ(engine::whole_div(7, 0), 0);
}

TEST(Color, ParsesNamesAndHexForms) {
    EXPECT_EQ(Color::parse("red"), Color(1, 0, 0, 1));
    EXPECT_EQ(Color::parse("#00ff00"), Color(0, 1, 0, 1));
    // With eight digits the first pair is alpha, so 80 is 128. The leading # may be left out.
    EXPECT_EQ(Color::parse("80ffffff")->a8(), 128);  // #aarrggbb
    EXPECT_EQ(Color::parse("#FF0000")->to_html(), "#ff0000");
    EXPECT_FALSE(Color::parse("#12345").has_value());
    EXPECT_FALSE(Color::parse("nocolour").has_value());
    // Alpha is written only when the colour is not opaque: here it leads the text as 80, while the
    // opaque red above stays at six digits.
    EXPECT_EQ(Color::from_rgba8(255, 0, 0, 128).to_html(), "#80ff0000");
}

TEST(Random, SeededGeneratorsRepeatAndStayInRange) {
    engine::RandomNumberGenerator a(42), b(42);
    std::map<int64_t, int> seen;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(a.randi(), b.randi());
        double f = a.randf();
        EXPECT_GE(f, 0.0);
        EXPECT_LT(f, 1.0);
        int64_t r = a.randi_range(-2, 2);
        seen[r]++;
        // These results are thrown away, but the draws are needed: b must use up as many numbers
        // as a did, or the next randi pair would no longer match.
        b.randf();
        b.randi_range(-2, 2);
    }
    // Both ends belong to the range, so -2 to 2 gives five different values, and 2000 draws are
    // plenty to meet each.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen.begin()->first, -2);
    EXPECT_EQ(a.randi_range(3, 3), 3);
}

TEST(Transform2D, ComposesAndInverts) {
    auto t = engine::Transform2D::from_parts({10, 20}, std::acos(-1.0) / 2, {2, 2});
    // Scale comes first, then the turn, then the move: (1, 0) becomes (2, 0), then (0, 2), then
    // (10, 22).
    engine::Vector2 p = t.xform({1, 0});
    EXPECT_NEAR(p.x, 10, 1e-9);
    EXPECT_NEAR(p.y, 22, 1e-9);
    engine::Vector2 back = t.affine_inverse().xform(p);
    EXPECT_NEAR(back.x, 1, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
    auto mirrored = engine::Transform2D::from_parts({}, 0, {-1, 1});
    EXPECT_EQ(mirrored.xform({3, 4}), engine::Vector2(-3, 4));
}

TEST(Transform2D, BoundsCoverTheTurnedMirroredOrMovedRectangle) {
    const double quarter = std::acos(-1.0) / 2;
    struct Case {
        const char* what;
        engine::Transform2D t;
        engine::Rect2 bounds;
    };
    // The corners are (1, 2) and (11, 6). Mirroring with x scaled by -2 sends 1..11 to -22..-2, so
    // the box must start at the former right edge and keep a positive width of 20.
    const engine::Rect2 rect{1, 2, 10, 4};
    for (const Case& c : {
             Case{"moved", engine::Transform2D::from_parts({5, -5}, 0, {1, 1}), {6, -3, 10, 4}},
             // A quarter turn puts the far corner (11, 6) at (-6, 11): the box starts there.
             Case{"turned", engine::Transform2D::from_parts({}, quarter, {1, 1}), {-6, 1, 4, 10}},
             Case{"mirrored", engine::Transform2D::from_parts({}, 0, {-2, 1}), {-22, 2, 20, 4}},
         }) {
        const engine::Rect2 got = engine::transformed_bounds(c.t, rect);
        EXPECT_NEAR(got.position.x, c.bounds.position.x, 1e-9) << c.what;
        EXPECT_NEAR(got.position.y, c.bounds.position.y, 1e-9) << c.what;
        EXPECT_NEAR(got.size.x, c.bounds.size.x, 1e-9) << c.what;
        EXPECT_NEAR(got.size.y, c.bounds.size.y, 1e-9) << c.what;
    }
}
