/*
 * Gives the tests one shared, fixed list of the configuration tables, so that those which need all
 * of them agree on names and order.
 */
#pragma once

#include <string>
#include <vector>

namespace test_support {

// The 32 configuration tables by file name, in the order the record module asks for them.
inline const std::vector<std::string>& config_table_names() {
    // Built on the first call and kept until the program ends. As the function is inline, every
    // test source that includes this header shares the same list. The order is part of its
    // meaning, so a new table goes where the record module asks for it and not simply at the end.
    // The entries are lower-case names without a path or an ending, and each must be spelled just
    // as its table is, odd spellings included.
    static const std::vector<std::string> names = {"item_tbitem",
                                                   "item_tbmasteryitem",
                                                   "item_tbrewarditem",
                                                   "item_tbconditionitem",
                                                   "game_dtdaily",
                                                   "game_dtdailyreward",
                                                   "game_dtiap",
                                                   "game_dtpartrol",
                                                   "global_dtglobal",
                                                   "game_dtmastery",
                                                   "game_dtcharacter",
                                                   "game_dtcharacterlevel",
                                                   "game_dtcharacterlevelcost",
                                                   "game_dtgift",
                                                   "game_dtquality",
                                                   "game_dtchallenge",
                                                   "game_dttaskdaily",
                                                   "game_dttaskdailyreward",
                                                   "game_dtshopchest",
                                                   "game_dtdifficulty",
                                                   "game_dtgoldiap",
                                                   "game_dtroleiap",
                                                   "game_dtdiamondgainrolepercent",
                                                   "game_dtredpoint",
                                                   "game_dtfund",
                                                   "game_dtgamezone",
                                                   "game_dtwavegroup",
                                                   "game_dtwaveunit",
                                                   "game_dtsevenday",
                                                   "game_dtsevendayreward",
                                                   "game_dtgamezonereward",
                                                   "game_dtchallengetier"};
    // Callers get a reference to the one list and not a copy. It stays valid for the whole run,
    // and a test that wants another order or fewer names has to copy it first.
    return names;
}

}  // namespace test_support
