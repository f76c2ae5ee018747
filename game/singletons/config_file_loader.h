#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/file_system.h"
#include "game/scripts/gen/config_loader.h"
#include "game/scripts/gen/types.h"

namespace game {

// The folder of the configuration tables among the game's resources.
inline constexpr std::string_view CONFIG_FOLDER = "res://assets/configs/";

// Hands the record module the parsed tables from CONFIG_FOLDER + name + ".json", shared with
// the process's cache of shipped files (see engine::FileSystem::read_json). App's start-up
// builds its tables through `load_config_tables`, which makes one for the build. It keeps a line
// about the first file that could not be read or parsed.
class ConfigFileLoader final : public ConfigLoader {
public:
    explicit ConfigFileLoader(const engine::FileSystem& files) : files_(files) {}

    const engine::Variant& call(std::string_view name) override;

    // The first read or parse failure, empty when there was none.
    const std::string& failure() const { return failure_; }

private:
    const engine::FileSystem& files_;
    std::string failure_;
    // What `call` handed out, held while the tables are built from it.
    std::vector<std::shared_ptr<const engine::Variant>> held_;
    const engine::Variant none_;
};

// The tables built from the shipped files, or, when one is broken, the one line that says
// which file, row and key (then `types` is null). A broken table is a packaging fault:
// start-up prints the line and stops.
struct LoadedConfig {
    std::unique_ptr<Types> types;
    std::string problem;
};

LoadedConfig load_config_tables(const engine::FileSystem& files);

}  // namespace game
