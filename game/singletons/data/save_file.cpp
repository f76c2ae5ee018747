#include "game/singletons/data/save_file.h"

#include "engine/io/json.h"
#include "game/singletons/data/line_file.h"

namespace game {

namespace {

enum class Kind { ARRAY, OBJECT };

bool is_kind(const engine::Variant& v, Kind kind) {
    return kind == Kind::ARRAY ? v.is_array() : v.is_dictionary();
}

// The kind of value each line holds.
constexpr std::array<Kind, SAVE_LINE_COUNT> LINE_KINDS = {
    Kind::ARRAY,  Kind::ARRAY,  Kind::ARRAY,  Kind::ARRAY,  Kind::ARRAY,
    Kind::ARRAY,  Kind::ARRAY,  Kind::ARRAY,  Kind::OBJECT, Kind::OBJECT,
    Kind::OBJECT, Kind::OBJECT, Kind::OBJECT, Kind::ARRAY,  Kind::OBJECT,
};

// The run counts hold each record as JSON text; they come back parsed, or null when one of them
// is not the text of an object.
engine::Variant parse_run_counts(const engine::Dictionary& stored) {
    engine::Dictionary out;
    for (const auto& [key, text] : stored) {
        engine::Variant record;
        if (!text.is_string() ||
            engine::json::parse(text.as_string(), record) != engine::Error::OK ||
            !record.is_dictionary()) {
            return engine::Variant();
        }
        out.set(key, std::move(record));
    }
    return out;
}

// Lines that may be absent or empty: the run state (then none is saved), the tutorial steps
// and the run counts (then there are none).
bool may_be_blank(SaveLine line) {
    return line == SaveLine::RUN_STATE || line == SaveLine::TUTORIAL_PROG ||
           line == SaveLine::RUN_COUNTS;
}

}  // namespace

SaveFileLines SaveFileLines::read(const engine::FileSystem& files, std::string_view path) {
    LineFile file;
    const engine::Error err = LineFile::read(files, path, file);
    if (err != engine::Error::OK) {
        SaveFileLines out;
        out.read_error_ = err;
        out.verdict_ = err == engine::Error::NOT_FOUND ? Verdict::MISSING : Verdict::DAMAGED;
        return out;
    }
    return parse(file);
}

SaveFileLines SaveFileLines::parse(const LineFile& file) {
    SaveFileLines out;
    out.read_error_ = engine::Error::OK;
    bool damaged = false;  // a line that must hold a value does not
    for (size_t n = 1; n <= SAVE_LINE_COUNT; ++n) {
        engine::Variant v;
        const LineState state = file.json(n, v);
        const bool fits = state == LineState::VALUE && is_kind(v, LINE_KINDS[n - 1]);
        if (fits && n == static_cast<size_t>(SaveLine::RUN_COUNTS))
            v = parse_run_counts(v.as_dict());
        if (fits && !v.is_nil()) {
            out.values_[n - 1] = std::move(v);
            continue;
        }
        const bool blank = state == LineState::ABSENT || state == LineState::EMPTY;
        if (n <= static_cast<size_t>(SaveLine::CHALLENGES_COMPLETED)) continue;  // defaults stay
        if (blank && may_be_blank(static_cast<SaveLine>(n))) continue;
        damaged = true;
    }
    const bool ends_after_counters = file.line_count() == static_cast<size_t>(SaveLine::DATA);
    const bool counters_read = !out.value(SaveLine::DIFFICULTIES_UNLOCKED).is_nil() &&
                               !out.value(SaveLine::SETTINGS).is_nil() &&
                               !out.value(SaveLine::DATA).is_nil();
    if (ends_after_counters && counters_read) {
        out.verdict_ = Verdict::SHORT;
    } else {
        out.verdict_ = damaged ? Verdict::DAMAGED : Verdict::COMPLETE;
    }
    return out;
}

}  // namespace game
