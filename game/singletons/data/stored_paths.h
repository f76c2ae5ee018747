#pragma once

#include <string>
#include <string_view>

#include "engine/core/scene_registry.h"
#include "engine/core/variant.h"
#include "engine/io/file_system.h"
#include "engine/io/log.h"

namespace game {

// Guards the resource paths that a stored record brings back from the player's save file
// (sprites, sounds, pictures, structure, explosion and projectile scenes). A path is accepted
// only when it stays inside the game's resources (no scheme but res://, not absolute, no "..")
// and names what it should: a registered scene, or a file shipped under res/; an empty path is
// a field's "none" and stays. Anything else is taken out of the record, so the field it would
// fill keeps its default, and one console line names it.
class StoredPaths {
public:
    // The keys under which the stored forms of effects, weapon numbers and appearances hold
    // paths, at any depth of a record.
    static constexpr std::string_view SCENE_KEYS[] = {"scene", "explosion_scene",
                                                      "projectile_scene"};
    static constexpr std::string_view FILE_KEYS[] = {"sprite", "custom_on_cooldown_sprite"};
    static constexpr std::string_view FILE_LIST_KEYS[] = {"shooting_sounds"};

    StoredPaths(const engine::SceneRegistry& scenes, const engine::FileSystem& files,
                engine::Log& log)
        : scenes_(scenes), files_(files), log_(log) {}

    // The path inside res/ without its scheme, or "" when the path could lead anywhere else.
    static std::string inside_res(std::string_view path);
    bool is_scene(std::string_view path) const;
    bool is_shipped_file(std::string_view path) const;

    // Takes every refused path out of a stored record and of the records nested in it; a
    // refused element of a path list is left out of the list.
    void check(engine::Dictionary& record) const;

private:
    // A scene (or file) path of a record that may stay in it.
    bool accepted(const engine::Variant& path, bool scene) const;
    void check_value(engine::Variant& value) const;
    void refuse(std::string_view key, const engine::Variant& path) const;

    const engine::SceneRegistry& scenes_;
    const engine::FileSystem& files_;
    engine::Log& log_;
};

}  // namespace game
