#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/error.h"
#include "engine/core/variant.h"
#include "engine/io/file_system.h"

namespace game {

class LineFile;

// The lines of the save file, in order: one JSON value each.
enum class SaveLine : size_t {
    ZONES_UNLOCKED = 1,
    CHARACTERS_UNLOCKED,
    UPGRADES_UNLOCKED,
    CONSUMABLES_UNLOCKED,
    WEAPONS_UNLOCKED,
    ITEMS_UNLOCKED,
    CHALLENGES_COMPLETED,
    DIFFICULTIES_UNLOCKED,  // an array of character difficulty records
    SETTINGS,
    DATA,           // the lifetime counters
    RUN_STATE,      // the stored run-state snapshot
    PLAYER,         // the player record
    POWER,          // the power record
    TUTORIAL_PROG,  // finished tutorial steps; may be empty
    RUN_COUNTS,     // per-difficulty run counts; empty when none
};
inline constexpr size_t SAVE_LINE_COUNT = 15;

// A save file as read from disk, every line checked before anything of it is used, so that a
// damaged file can be passed over for a copy as a whole.
class SaveFileLines {
public:
    enum class Verdict {
        MISSING,   // no file
        DAMAGED,   // unreadable, or a line that must hold a value is absent or damaged
        SHORT,     // an old, shorter form: the file ends after the counters (line 10)
        COMPLETE,  // lines 1 to 13 are there; lines 14 and 15 are there or absent
    };

    static SaveFileLines read(const engine::FileSystem& files, std::string_view path);
    static SaveFileLines parse(const LineFile& file);

    Verdict verdict() const { return verdict_; }
    // Whether the file can be loaded as it stands.
    bool usable() const { return verdict_ == Verdict::COMPLETE || verdict_ == Verdict::SHORT; }
    engine::Error read_error() const { return read_error_; }
    // The value of a line that holds what it should (a list, an object); null for a line that
    // is absent, empty or damaged. The per-difficulty run counts come back with each value's
    // text already parsed into its object.
    const engine::Variant& value(SaveLine line) const {
        return values_[static_cast<size_t>(line) - 1];
    }

private:
    std::array<engine::Variant, SAVE_LINE_COUNT> values_;
    Verdict verdict_ = Verdict::MISSING;
    engine::Error read_error_ = engine::Error::NOT_FOUND;
};

}  // namespace game
