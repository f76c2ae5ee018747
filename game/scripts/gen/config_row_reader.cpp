#include "game/scripts/gen/config_row_reader.h"

namespace game {

ConfigRowReader::ConfigRowReader(const engine::Dictionary& row, ConfigFault& fault,
                                 std::string path)
    : row_(row), fault_(fault), path_(std::move(path)) {}

engine::Variant ConfigRowReader::plain(std::string_view key) {
    const engine::Variant* value = require(key);
    return value ? *value : engine::Variant();
}

engine::Variant ConfigRowReader::optional(std::string_view key) const {
    const engine::Variant* value = row_.find(key);
    return value ? *value : engine::Variant();
}

const engine::Variant* ConfigRowReader::require(std::string_view key) {
    const engine::Variant* value = row_.find(key);
    if (!value) fail(path_of(key), "is missing");
    return value;
}

void ConfigRowReader::fail(std::string key, std::string problem) {
    if (fault_) return;  // the first fault is the one reported
    fault_.key = std::move(key);
    fault_.problem = std::move(problem);
}

std::string ConfigRowReader::path_of(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

const engine::Dictionary& ConfigRowReader::empty() {
    static const engine::Dictionary none;
    return none;
}

}  // namespace game
