/*
 * Makes the folders of the save services and remembers what can be done in each. The first open of
 * a folder settles its answer, and later calls read it from the list. Remaking a lost folder
 * leaves that answer untouched and only signals the services to write again.
 */
#include "game/singletons/data/save_folder.h"

#include "engine/core/format.h"
#include "engine/engine.h"

namespace game {

FolderAccess SaveFolder::open(std::string_view dir) {
    // Paths are compared as text, so two spellings of one folder are looked at separately.
    for (const auto& [path, access] : opened_) {
        if (path == dir) return access;
    }
    engine::Engine& eng = engine_of(*this);
    const engine::FileSystem& files = eng.files();
    FolderAccess access = FolderAccess::WRITABLE;
    const engine::Error err = files.make_dir_recursive(dir);
    if (err != engine::Error::OK) {
        eng.log().error(engine::vformat("Could not create the directory %s. Error code: %s",
                                        {dir, engine::error_code(err)}));
        access = FolderAccess::NONE;
    } else if (!files.is_writable_dir(dir)) {
        access = FolderAccess::READ_ONLY;
    }
    // told_ is shared by all folders, so a second folder that cannot be written gives no second
    // notice.
    if (access != FolderAccess::WRITABLE && !told_) {
        told_ = true;
        // The player's data folder itself when that is what cannot be written.
        const std::string real = files.is_writable_dir("user://") ? files.globalize(dir).string()
                                                                  : files.user_dir().string();
        eng.log().error("Progress cannot be saved: the folder \"" + real +
                        "\" cannot be written. The environment variable " + USER_DIR_VARIABLE +
                        " moves the player's data folder to one that can.");
    }
    opened_.emplace_back(dir, access);
    return access;
}

bool SaveFolder::remake_if_gone(std::string_view dir) {
    engine::Engine& eng = engine_of(*this);
    if (eng.files().dir_exists(dir)) return false;
    // False means either that the folder is still there or that it could not be made; in both
    // cases nothing is emitted.
    if (eng.files().make_dir_recursive(dir) != engine::Error::OK) return false;
    eng.log().warn("The save folder " + std::string(dir) +
                   " was gone: made again, with every file written anew");
    // Emitted only once the folder exists again, so that listeners have somewhere to write.
    remade.emit(std::string(dir));
    return true;
}

}  // namespace game
