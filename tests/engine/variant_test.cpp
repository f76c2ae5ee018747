/*
 * Pins down how engine values compare, convert, copy and are released, and how text placeholders
 * are filled from them. The checks go from single values to ordered maps and end with nests far
 * deeper than the call stack. No engine is started and the tests share no state, so each can run
 * alone and in any order.
 */
#include "engine/core/variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/format.h"

using engine::Array;
using engine::Dictionary;
using engine::Variant;

TEST(Variant, WholeNumbersAndRealsCompareByValue) {
    EXPECT_EQ(Variant(10001), Variant(10001.0));
    EXPECT_NE(Variant(10001), Variant("10001"));
    EXPECT_NE(Variant(1), Variant(true));
    EXPECT_EQ(Variant(Array{1, 2.0}), Variant(Array{1.0, 2}));
}

TEST(Variant, ConversionsNeverMisbehave) {
    EXPECT_EQ(Variant(2.9).to_int(), 2);
    // Truncation is toward zero; rounding down would give -3.
    EXPECT_EQ(Variant(-2.9).to_int(), -2);
    // Casting an out-of-range double to an integer is undefined in C++, so the result is held at a
    // bound just inside the 64-bit range.
    EXPECT_EQ(Variant(std::numeric_limits<double>::infinity()).to_int(), 9200000000000000000LL);
    EXPECT_EQ(Variant(std::nan("")).to_int(), 0);
    EXPECT_EQ(Variant("12.5").to_real(), 12.5);
    EXPECT_EQ(Variant("abc").to_real(), 0.0);
    EXPECT_EQ(Variant(0.5).to_string(), "0.5");
    EXPECT_EQ(Variant(25.0).to_string(), "25");
    EXPECT_EQ(Variant(Array{1, "a"}).to_string(), "[1, a]");
    EXPECT_FALSE(Variant("").to_bool());
    EXPECT_TRUE(Variant(Array{Variant()}).to_bool());
}

TEST(Variant, ContainersAreCopiedAsValues) {
    Dictionary table;
    table.set("weapons", Array{1, 2});
    Variant snapshot = table;
    // This edits the list inside the table in place; the snapshot taken before must not see it.
    table["weapons"].as_array().push_back(3);
    EXPECT_EQ(snapshot.get("weapons").size(), 2u);
    EXPECT_EQ(table.get("weapons").size(), 3u);
}

TEST(Dictionary, KeepsOrderAndFindsKeysInLargeMaps) {
    Dictionary d;
    // Key and value run in opposite directions: k39 holds 0, k20 holds 19 and k0 holds 39.
    for (int i = 0; i < 40; ++i) d.set("k" + std::to_string(39 - i), i);
    EXPECT_EQ(d.keys().front(), "k39");
    EXPECT_EQ(d.get("k0").to_int(), 39);
    EXPECT_TRUE(d.erase("k20"));
    EXPECT_FALSE(d.has("k20"));
    // k19 was inserted right after the erased k20, so this fails if erasing leaves later keys
    // pointing at old positions.
    EXPECT_EQ(d.get("k19").to_int(), 20);
    EXPECT_EQ(d.size(), 39u);
    d["k20"] = "back";
    EXPECT_EQ(d.keys().back(), "k20");
    Dictionary other;
    other.set("k0", "x");
    other.set("new", 1);
    d.merge(other);
    EXPECT_EQ(d.get("k0").to_int(), 39);
    EXPECT_EQ(d.get("new").to_int(), 1);
    d.merge(other, true);
    EXPECT_EQ(d.get("k0").as_string(), "x");
}

TEST(Format, FillsPlaceholders) {
    EXPECT_EQ(
        engine::vformat("Could not open the file %s. Error code: %s", {"user://save.json", 5}),
        "Could not open the file user://save.json. Error code: 5");
    // `%d` drops the fraction of 7.9, and the exact tie 0.125 rounds up to 0.13.
    EXPECT_EQ(engine::vformat("%d%% at %.2f", {7.9, 0.125}), "7% at 0.13");
    EXPECT_EQ(engine::vformat("%s and %s", {"one"}), "one and %s");
}

TEST(Variant, AValueOfAnyDepthIsLetGoWithoutRecursion) {
    // Far deeper than a call stack could follow, through lists and maps.
    constexpr int DEPTH = 100000;
    auto deep = [](int depth) {
        Variant v;
        for (int i = 0; i < depth; ++i) {
            // Odd levels wrap the value in a list and even ones in a map, each with a small
            // sibling, so release has to walk both kinds.
            if (i % 2) {
                Array list;
                list.push_back(std::move(v));
                list.push_back("side");
                v = Variant(std::move(list));
            } else {
                Dictionary map;
                map.set("k", std::move(v));
                map.set("n", i);
                v = Variant(std::move(map));
            }
        }
        return v;
    };
    { Variant gone = deep(DEPTH); }
    Variant replaced = deep(DEPTH);
    replaced = Variant(1);  // the deep value goes when it is written over, too
    EXPECT_EQ(replaced, Variant(1));

    // A value of ordinary depth keeps all it holds through moves and copies.
    Variant shallow = deep(6);
    Variant copy = shallow;
    Variant moved = std::move(shallow);
    EXPECT_EQ(copy, moved);
    // The outermost of six levels is the list made at i = 5; its first entry is the map from i =
    // 4, whose "k" is the list from i = 3.
    EXPECT_EQ(copy.at(0).get("k").at(1), Variant("side"));
}
