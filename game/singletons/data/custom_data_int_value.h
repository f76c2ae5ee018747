#pragma once

#include <cstdint>
#include <string>

#include "game/singletons/data/save_folder.h"
#include "game/singletons/data/write_failures.h"

namespace engine {
class FileSystem;
class Log;
}  // namespace engine

namespace game {

// A whole number kept in a text file of its own, custom_data/<key>.txt in the player's data
// folder: one line, the value in decimal. Read once when the counter is bound to the game's
// files, written again at every change. An empty key keeps the counter in memory only.
class CustomDataIntValue {
public:
    CustomDataIntValue(std::string key, int64_t default_value)
        : value(default_value), save_key(std::move(key)) {}

    int64_t value;
    std::string save_key;

    // Binds the counter to the files and the log of a game and loads its file. In a folder that
    // cannot be made the counter lives in memory; in one that cannot be written its file is read
    // and never written or moved.
    void init(const engine::FileSystem& files, engine::Log& log,
              FolderAccess access = FolderAccess::WRITABLE);

    void add(int64_t amount);
    void reduce(int64_t amount);
    void set_value(int64_t new_value);

    // A file that is missing, empty or holds no whole number leaves the value as it is (a
    // damaged file is set aside). What it reads is logged at the debug level.
    void load();
    void save();
    bool is_can_save() const { return !save_key.empty(); }
    // The file's path, making the folder when needed; empty when it cannot be made.
    std::string get_save_path() const;

    static constexpr const char* FOLDER = "user://custom_data";

private:
    const engine::FileSystem* files_ = nullptr;
    engine::Log* log_ = nullptr;
    bool writable_ = false;
    WriteFailures write_failures_;
};

}  // namespace game
