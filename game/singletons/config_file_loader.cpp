#include "game/singletons/config_file_loader.h"

#include "engine/io/json.h"

namespace game {

const engine::Variant& ConfigFileLoader::call(std::string_view name) {
    const std::string path = std::string(CONFIG_FOLDER) + std::string(name) + ".json";
    auto fail = [&](const std::string& why) -> const engine::Variant& {
        if (failure_.empty()) failure_ = "config: " + path + " " + why;
        return none_;
    };
    std::shared_ptr<const engine::Variant> content;
    engine::json::ParseError where;
    engine::Error err = files_.read_json(path, content, &where);
    if (err == engine::Error::PARSE_ERROR) return fail("does not parse: " + where.message);
    if (err != engine::Error::OK) {
        return fail(std::string("cannot be read (") + engine::error_name(err) + ")");
    }
    return *held_.emplace_back(std::move(content));
}

LoadedConfig load_config_tables(const engine::FileSystem& files) {
    ConfigFileLoader loader(files);
    auto types = std::make_unique<Types>(loader);
    // A file that could not be read or parsed is also the table that stopped the build; the
    // loader's line says more about it.
    if (!loader.failure().empty()) return {nullptr, loader.failure()};
    if (types->error()) return {nullptr, types->error()->line()};
    if (types->unknown_id()) return {nullptr, types->unknown_id()->line()};
    return {std::move(types), {}};
}

}  // namespace game
