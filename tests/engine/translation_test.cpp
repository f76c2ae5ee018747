/*
 * Loads one CSV table and looks keys up under two locales, covering quoted cells, an empty cell
 * and an unknown key.
 */
#include "engine/io/translation.h"

#include <gtest/gtest.h>

#include "support/signal_spy.h"

TEST(Translation, FallsBackToEnglishThenToTheKey) {
    engine::Translation t;
    // ITEM_BOLT has an empty zh cell, and MULTI holds a line break and doubled quotes inside one
    // quoted cell.
    ASSERT_EQ(t.load_csv_text("keys,en,zh\n"
                              "ITEM_OIL_CAN,Oil Can,油罐\n"
                              "ITEM_BOLT,\"Bolt, big\",\n"
                              "MULTI,\"two\nlines \"\"quoted\"\"\",\n"),
              engine::Error::OK);
    EXPECT_EQ(t.tr("ITEM_OIL_CAN"), "Oil Can");
    EXPECT_EQ(t.tr("MULTI"), "two\nlines \"quoted\"");
    test_support::SignalSpy changes(t.locale_changed);
    t.set_locale("zh_CN");
    EXPECT_EQ(changes.count(), 1u);
    EXPECT_EQ(t.tr("ITEM_OIL_CAN"), "油罐");    // "zh_CN" finds "zh"
    EXPECT_EQ(t.tr("ITEM_BOLT"), "Bolt, big");  // empty text: the fallback language
    // False although tr() returns text, because that text comes from the fallback.
    EXPECT_FALSE(t.has_translation("ITEM_BOLT"));
    EXPECT_EQ(t.tr("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(t.tr_in("en", "ITEM_OIL_CAN"), "Oil Can");
    EXPECT_EQ(t.locales(), (std::vector<std::string>{"en", "zh"}));
}
