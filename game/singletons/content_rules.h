#pragma once

#include <span>
#include <string_view>

namespace game {

// What a field of a content file holds.
enum class ContentKind {
    TEXT,
    FLAG,
    NUMBER,          // a number from `min` to `max`
    WHOLE,           // a whole number from `min` to `max`
    FILE,            // a path of a file under res/ (a picture, a sound), or ""
    COLOUR,          // "#rrggbb" or "#rrggbbaa"
    SCENE,           // the path of a registered scene, or ""
    RESOURCE,        // a content file's path or an inline object with its "type", or null
    TEXTS,           // a list of texts
    WHOLES,          // a list of whole numbers from `min` to `max`
    FILES,           // a list of FILE
    COLOURS,         // a list of COLOUR
    RESOURCES,       // a list of RESOURCE
    RESOURCE_LISTS,  // a list of lists of RESOURCE
    STAT_SCALES,     // a list of [stat key, number] pairs
    INPUT_MAP,       // {"action": ["key:A", ...]} or {"action": {"deadzone": d, "events": [...]}}
};

// The rule for one key of one kind of content file. `owner` is the resource type that holds the
// key ("ZoneData"), a catalogue's path ("res://singletons/zone_service.json"), or "" for a key
// that means the same in every resource.
struct ContentField {
    std::string_view owner;
    std::string_view key;
    ContentKind kind;
    double min = 0.0;
    double max = 0.0;
    // RESOURCE and RESOURCES: the type each named resource must have; "" takes any content type.
    std::string_view resource_type = {};
    // The key must be there; a list must hold at least one entry.
    bool required = false;
};

// Every rule, those of a particular owner before the shared ones.
std::span<const ContentField> content_fields();

// The rule for `key` in a file of `owner`: the owner's own, else the shared one; null when the
// game reads nothing under that key.
const ContentField* content_field(std::string_view owner, std::string_view key);

}  // namespace game
