#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace game {

// The environment variable that moves the player's data folder.
inline constexpr const char* USER_DIR_VARIABLE = "KELB_USER_DIR";

// What the game can do in a folder of the player's data folder.
enum class FolderAccess {
    NONE,       // it cannot be made: nothing is read or written there
    READ_ONLY,  // it is there but takes no files: what it holds is read, nothing is written
    WRITABLE,
};

// The folders the save services keep their files in, inside the player's data folder. Each
// service opens its folder as it starts. A folder that cannot be made is reported once, by the
// game's own line, however many services ask for it; the first folder that cannot be written is
// followed by one notice that progress cannot be saved, naming the real folder and the setting
// that moves the player's data folder. The services then keep their state in memory and write
// nothing. It must start before them.
class SaveFolder : public engine::Node {
public:
    SaveFolder() : engine::Node("SaveFolder") {}

    // Makes the "user://" folder `dir` when it is not there yet, and answers what can be done in
    // it. A folder is looked at once: later calls give the same answer.
    FolderAccess open(std::string_view dir);
    // When the folder `dir` is gone (deleted while the game ran), makes it again and emits
    // `remade`, so that every service keeping files there writes its whole state again; answers
    // whether it did.
    bool remake_if_gone(std::string_view dir);

    engine::Signal<std::string> remade;  // the folder made again

private:
    std::vector<std::pair<std::string, FolderAccess>> opened_;
    bool told_ = false;  // the notice was given
};

}  // namespace game
