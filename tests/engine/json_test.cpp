/*
 * Checks the JSON writer and parser against each other and against exact texts. Most tests build
 * or write out a value, pass it through stringify or parse, and compare the result with a Variant
 * made by hand. Whole numbers compare equal to the reals that parsing yields, so expected values
 * may be written as integers. The failing cases start from an output that holds something, or
 * check it afterwards, because a failed parse must leave nil and not half a document. Nesting is
 * limited when reading but not when writing.
 */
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
    // The real 25.0 is written as 25, without a fraction, and the empty Variant as null.
    snapshot.set("items", Array{Variant("bolt"), Variant(true), Variant(), Variant(25.0)});
    snapshot.set("nested", Dictionary{{"x", -3}, {"text", "line\n\"quoted\" ünï"}});
    std::string text = engine::json::stringify(snapshot);
    EXPECT_EQ(
        text,
        R"({"zeta":1,"alpha":0.5,"items":["bolt",true,null,25],"nested":{"x":-3,"text":"line\n\"quoted\" ünï"}})");
    Variant back;
    ASSERT_EQ(engine::json::parse(text, back), Error::OK);
    // The snapshot holds the integer 1 where the parsed copy holds a real, yet the two compare
    // equal.
    EXPECT_EQ(back, Variant(snapshot));
    // The keys are neither sorted nor hashed into another order: "zeta" went in first and still
    // comes before "alpha".
    EXPECT_EQ(back.as_dict().keys(),
              (std::vector<std::string>{"zeta", "alpha", "items", "nested"}));
    EXPECT_TRUE(back.get("zeta").is_real());  // numbers come back as reals
}

TEST(Json, NumbersAreWrittenPlainAndReadBackExactly) {
    struct Case {
        double value;
        const char* text;
    };
    // Negative zero loses its sign in the text but passes the comparison below, since -0.0 == 0.0.
    // The sum 0.1 + 0.2 needs all 17 digits: a shorter text would read back as a neighbouring
    // double.
    for (Case c : {Case{25, "25"}, Case{0.5, "0.5"}, Case{-0.0, "0"}, Case{1e20, "1e+20"},
                   Case{0.1 + 0.2, "0.30000000000000004"}, Case{10001, "10001"}}) {
        EXPECT_EQ(engine::json::stringify(Variant(c.value)), c.text);
        Variant back;
        ASSERT_EQ(engine::json::parse(c.text, back), Error::OK);
        EXPECT_EQ(back.to_real(), c.value);
    }
    // JSON has no spelling for NaN, so it becomes null and cannot be read back as a number.
    EXPECT_EQ(engine::json::stringify(Variant(std::nan(""))), "null");
}

TEST(Json, ParseErrorsSayWhere) {
    // Starts as 5 so that the nil check below proves the failed parse cleared it.
    Variant out = 5;
    engine::json::ParseError err;
    // The value of "b" is absent: the brace on the third line stands where it should begin.
    EXPECT_EQ(engine::json::parse("{\n\"a\": 1,\n\"b\": }", out, &err), Error::PARSE_ERROR);
    EXPECT_TRUE(out.is_nil());
    EXPECT_EQ(err.line, 3);
    EXPECT_FALSE(err.message.empty());
    // Empty text holds no value at all, which is an error and not nil. The error details are
    // optional and left out here.
    EXPECT_EQ(engine::json::parse("", out), Error::PARSE_ERROR);
}

TEST(Json, IndentedOutputParsesBack) {
    Variant v = Dictionary{{"a", Array{1, 2}}, {"b", Dictionary{}}};
    std::string text = engine::json::stringify(v, "  ");
    // The top map's keys sit one indent deep, so a newline and two spaces come before "a", and a
    // space follows the colon.
    EXPECT_NE(text.find("\n  \"a\": ["), std::string::npos);
    Variant back;
    ASSERT_EQ(engine::json::parse(text, back), Error::OK);
    EXPECT_EQ(back, v);
}

TEST(Json, ParsesNestedListsAndMapsInPlace) {
    // Enough siblings at every depth that each list and map grows while its children are read.
    std::string text = "[";
    // The same rows are built twice, as text and as values, so a child lost or misplaced when its
    // parent's storage grows shows up in the comparison.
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
    // The map is complete and valid, but the bracket on the second line begins something more. The
    // error names that line, and the map already read is not handed out.
    EXPECT_EQ(engine::json::parse("{\"a\": 1}\n[", out, &err), Error::PARSE_ERROR);
    EXPECT_TRUE(out.is_nil());
    EXPECT_EQ(err.line, 2);
    EXPECT_FALSE(err.message.empty());
}

namespace {

// `depth` lists or maps, one inside the next, around `inner`.
std::string nested(int depth, bool maps, const std::string& inner = "0") {
    // With depth 2 and the default inner value this gives [[0]] for lists and {"k":{"k":0}} for
    // maps. The result is well formed at any depth, so only the limit can make it fail.
    std::string text;
    for (int i = 0; i < depth; ++i) text += maps ? "{\"k\":" : "[";
    text += inner;
    for (int i = 0; i < depth; ++i) text += maps ? "}" : "]";
    return text;
}

}  // namespace

TEST(Json, NestingDeeperThanTheLimitIsAParseErrorThatSaysWhere) {
    const int limit = engine::json::MAX_DEPTH;
    struct Case {
        std::string name;
        std::string text;
        bool parses;
        int line;  // where a failure is reported
    };
    // Lists and maps count toward one shared limit: in the third-line case the outer map takes one
    // level, so the limit's worth of lists inside it is one too many. The last case has 2000
    // brackets in a string but is only one list deep, and the escaped quote in the middle must not
    // end the string early.
    const Case cases[] = {
        {"lists at the limit", nested(limit, false), true, 0},
        {"maps at the limit", nested(limit, true), true, 0},
        {"lists one deeper", nested(limit + 1, false), false, 1},
        {"maps one deeper", nested(limit + 1, true), false, 1},
        {"forty thousand lists", nested(40000, false), false, 1},
        {"deep inside a map, on its third line",
         "{\"a\": 1,\n\"b\": [],\n\"c\": " + nested(limit, false) + "}", false, 3},
        {"brackets inside text do not count",
         "[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Variant out = 5;
        engine::json::ParseError err;
        const Error result = engine::json::parse(c.text, out, &err);
        if (c.parses) {
            EXPECT_EQ(result, Error::OK);
            EXPECT_FALSE(out.is_nil());
        } else {
            EXPECT_EQ(result, Error::PARSE_ERROR);
            EXPECT_TRUE(out.is_nil());
            EXPECT_EQ(err.line, c.line);
            // The wording tells a refusal for depth from an ordinary syntax error, which gives the
            // same error code.
            EXPECT_NE(err.message.find("deeper"), std::string::npos) << err.message;
        }
    }
    // The deepest value that parses is all there.
    Variant deepest;
    ASSERT_EQ(engine::json::parse(nested(limit, true, "\"end\""), deepest), Error::OK);
    // Each step takes off one map. The child is made into a Variant of its own before the parent
    // holding it is overwritten.
    for (int i = 0; i < limit; ++i) deepest = Variant(deepest.get("k"));
    EXPECT_EQ(deepest, Variant("end"));
}

TEST(Json, ParsedMapsKeepTheFirstPlaceAndTheLastValueOfARepeatedKey) {
    Variant out;
    ASSERT_EQ(engine::json::parse(R"({"a":1,"b":[2,{"c":3}],"a":4})", out), Error::OK);
    EXPECT_EQ(out.as_dict().keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(out.get("a"), Variant(4));
    EXPECT_EQ(out.get("b"), Variant(Array{2, Dictionary{{"c", 3}}}));
    EXPECT_EQ(engine::json::parse("[1] [2]", out), Error::PARSE_ERROR);  // one value only
}

TEST(Json, AValueBuiltDeeperThanAnyFileIsWrittenWhole) {
    // Lists and maps in turn, far deeper than a call stack could follow.
    constexpr int DEPTH = 100000;
    Variant v = "end";
    // Built from the inside out. Round 0 wraps the text in a map and the last round, 99999, is
    // odd, so the outermost value is a list. Moving v into its new parent avoids copying the whole
    // nest in each round.
    for (int i = 0; i < DEPTH; ++i) {
        if (i % 2) {
            Array list;
            list.emplace_back(1);
            list.push_back(std::move(v));
            v = Variant(std::move(list));
        } else {
            Dictionary map;
            map.set("k", std::move(v));
            v = Variant(std::move(map));
        }
    }
    const std::string text = engine::json::stringify(v);
    // Half the levels are lists adding 4 characters and half are maps adding 6, so 50000 * 10 plus
    // the 5 of the quoted word makes 500005.
    EXPECT_EQ(text.size(),
              DEPTH / 2 * (std::string("[1,]").size() + std::string("{\"k\":}").size()) +
                  std::string("\"end\"").size());
    EXPECT_EQ(text.substr(0, 12), "[1,{\"k\":[1,{");
    // Every level closes with one character, so after the quoted word come exactly DEPTH brackets,
    // the innermost map's brace first.
    EXPECT_EQ(text.rfind("\"end\"}]}]"), text.size() - DEPTH - std::string("\"end\"").size());
    Variant back;
    EXPECT_EQ(engine::json::parse(text, back), Error::PARSE_ERROR);  // too deep to read back
}
