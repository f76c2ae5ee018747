#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/scene_registry.h"
#include "engine/core/variant.h"
#include "engine/io/file_system.h"
#include "engine/io/resource.h"
#include "game/singletons/content_rules.h"

namespace game {

// Checks the shipped content before any service reads it: the project's settings, the
// services' catalogues and every content file they name, and the files those name in turn.
// Each file must parse, each field must hold its kind of value in its range (content_rules.h),
// and each path, type and scene named must be there. A broken file is a packaging fault: the
// game stops at start-up with the one line `check_content` gives, as for a broken table.
class ContentCheck {
public:
    static constexpr std::string_view PROJECT_PATH = "res://project.json";

    ContentCheck(const engine::FileSystem& files, const engine::ResourceLoader& types,
                 const engine::SceneRegistry& scenes)
        : files_(files), types_(types), scenes_(scenes) {}

    // The first fault met, "content: FILE: key \"KEY\" PROBLEM"; empty when there is none.
    std::string run();

private:
    // A file read whole under the rules of `owner`: a catalogue, the project's settings.
    bool check_root(std::string_view path);
    // The content file at `path`, named by `holder` (file and key) under the rule `field`.
    bool check_resource_file(const std::string& path, const ContentField& field,
                             const std::string& holder_file, const std::string& holder_key);
    // An object of a content file: its "type" when it is a resource, then its fields.
    bool check_resource(const engine::Dictionary& object, const ContentField& field,
                        const std::string& file, const std::string& key);
    bool check_fields(const engine::Dictionary& object, std::string_view owner,
                      const std::string& file, const std::string& prefix);
    bool check_value(const engine::Variant& value, const ContentField& field,
                     const std::string& file, const std::string& key);
    bool check_list(const engine::Variant& value, const ContentField& field,
                    const std::string& file, const std::string& key);
    bool check_input_map(const engine::Variant& value, const std::string& file,
                         const std::string& key);
    // Whether `path` (with or without "res://") names a file under res/.
    bool file_there(const std::string& path) const;
    bool fail(const std::string& file, const std::string& key, const std::string& problem);

    const engine::FileSystem& files_;
    const engine::ResourceLoader& types_;
    const engine::SceneRegistry& scenes_;
    std::unordered_set<std::string> checked_;  // content files already walked
    std::string problem_;
};

// The first fault of the shipped content under `files`, or empty (see ContentCheck).
std::string check_content(const engine::FileSystem& files, const engine::ResourceLoader& types,
                          const engine::SceneRegistry& scenes);

}  // namespace game
