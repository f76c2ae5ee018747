#include "engine/io/json.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Array;
using engine::Dictionary;
using engine::Error;
using engine::Variant;

TEST(Json, RoundTripKeepsKeyOrderAndValues) {
    Dictionary snapshot;
    snapshot.set("zeta", 1);
    snapshot.set("alpha", 0.5);
    snapshot.set("items", Array{Variant("bolt"), Variant(true), Variant(), Variant(25.0)});
    snapshot.set("nested", Dictionary{{"x", -3}, {"text", "line\n\"quoted\" ünï"}});
    std::string text = engine::json::stringify(snapshot);
    EXPECT_EQ(
        text,
        R"({"zeta":1,"alpha":0.5,"items":["bolt",true,null,25],"nested":{"x":-3,"text":"line\n\"quoted\" ünï"}})");
    Variant back;
    ASSERT_EQ(engine::json::parse(text, back), Error::OK);
    EXPECT_EQ(back, Variant(snapshot));
    EXPECT_EQ(back.as_dict().keys(),
              (std::vector<std::string>{"zeta", "alpha", "items", "nested"}));
    EXPECT_TRUE(back.get("zeta").is_real());  // numbers come back as reals
}

TEST(Json, NumbersAreWrittenPlainAndReadBackExactly) {
    struct Case {
        double value;
        const char* text;
    };
    for (Case c : {Case{25, "25"}, Case{0.5, "0.5"}, Case{-0.0, "0"}, Case{1e20, "1e+20"},
                   Case{0.1 + 0.2, "0.30000000000000004"}, Case{10001, "10001"}}) {
        EXPECT_EQ(engine::json::stringify(Variant(c.value)), c.text);
        Variant back;
        ASSERT_EQ(engine::json::parse(c.text, back), Error::OK);
        EXPECT_EQ(back.to_real(), c.value);
    }
    EXPECT_EQ(engine::json::stringify(Variant(std::nan(""))), "null");
}

TEST(Json, ParseErrorsSayWhere) {
    Variant out = 5;
    engine::json::ParseError err;
    EXPECT_EQ(engine::json::parse("{\n\"a\": 1,\n\"b\": }", out, &err), Error::PARSE_ERROR);
    EXPECT_TRUE(out.is_nil());
    EXPECT_EQ(err.line, 3);
    EXPECT_FALSE(err.message.empty());
    EXPECT_EQ(engine::json::parse("", out), Error::PARSE_ERROR);
}

TEST(Json, IndentedOutputParsesBack) {
    Variant v = Dictionary{{"a", Array{1, 2}}, {"b", Dictionary{}}};
    std::string text = engine::json::stringify(v, "  ");
    EXPECT_NE(text.find("\n  \"a\": ["), std::string::npos);
    Variant back;
    ASSERT_EQ(engine::json::parse(text, back), Error::OK);
    EXPECT_EQ(back, v);
}

TEST(Json, ParsesNestedListsAndMapsInPlace) {
    // Enough siblings at every depth that each list and map grows while its children are read.
    std::string text = "[";
    Array expected;
    for (int i = 0; i < 40; ++i) {
        if (i) text += ",";
        text += R"({"id":)" + std::to_string(i) + R"(,"rows":[[1,2],{"k":[true,null]}],"e":{}})";
        expected.emplace_back(
            Dictionary{{"id", static_cast<double>(i)},
                       {"rows", Array{Array{1.0, 2.0}, Dictionary{{"k", Array{true, Variant()}}}}},
                       {"e", Dictionary{}}});
    }
    text += "]";
    Variant back;
    ASSERT_EQ(engine::json::parse(text, back), Error::OK);
    EXPECT_EQ(back, Variant(expected));
    // A plain value stands alone; a repeated key keeps its first place and takes the last value.
    ASSERT_EQ(engine::json::parse(R"("bolt")", back), Error::OK);
    EXPECT_EQ(back, Variant("bolt"));
    ASSERT_EQ(engine::json::parse(R"({"a": 1, "b": 2, "a": [3]})", back), Error::OK);
    EXPECT_EQ(back.as_dict().keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(back.get("a"), Variant(Array{3.0}));
}

TEST(Json, TextAfterTheValueIsAnError) {
    Variant out;
    engine::json::ParseError err;
    EXPECT_EQ(engine::json::parse("{\"a\": 1}\n[", out, &err), Error::PARSE_ERROR);
    EXPECT_TRUE(out.is_nil());
    EXPECT_EQ(err.line, 2);
    EXPECT_FALSE(err.message.empty());
}
