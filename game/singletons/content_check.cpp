/*
 * Walks the shipped content files from a fixed set of root files and returns one line about the
 * first problem, or an empty text when there is none. Each value is tested against the rule that
 * the content field table holds for its owner and key, where the owner is a root's path or an
 * object's "type". Resource fields lead on into further files or inline objects, so the walk is
 * recursive. Each check returns false once `fail` has stored the problem, and that false unwinds
 * the walk to `run`. The files already walked are remembered across the roots.
 */
#include "game/singletons/content_check.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/input/input_map.h"
#include "engine/io/json.h"
#include "game/singletons/challenge_service.h"
#include "game/singletons/item_service.h"
#include "game/singletons/music_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/zone_service.h"

namespace game {

namespace {

using K = ContentKind;

// The value as written, cut short so that a misplaced list still gives one short line.
std::string shown(const engine::Variant& value) {
    // More than 40 bytes become the first 37 and three dots, 40 again in all.
    std::string out = engine::json::stringify(value);
    if (out.size() > 40) out = out.substr(0, 37) + "...";
    return out;
}

std::string number_text(double n) {
    char buffer[32];
    // Fifteen significant digits without trailing zeros: 1 prints as "1" and 0.1 as "0.1". The
    // longest such text, with sign and exponent, fits the buffer easily.
    std::snprintf(buffer, sizeof buffer, "%.15g", n);
    return buffer;
}

std::string range(const ContentField& field) {
    return "from " + number_text(field.min) + " to " + number_text(field.max);
}

bool is_colour(const engine::Variant& value) {
    if (!value.is_string()) return false;
    const std::string& text = value.as_string();
    // A '#' with six or eight hex digits: "#ff8800" and "#ff880080" pass, "#f80" does not. The
    // size is tested first, so an empty text never has its first character compared.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    for (size_t i = 1; i < text.size(); ++i) {
        // The cast matters: `isxdigit` is undefined for negative values, which a plain char can
        // hold for bytes outside ASCII.
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

std::string indexed(const std::string& key, size_t i) {
    return key + "[" + std::to_string(i) + "]";
}

// The rule for each element of a list of `field`'s kind.
ContentField element_of(const ContentField& field) {
    ContentField element = field;
    // Being required speaks of the list as a whole, and `check_list` tests that. Left set, it
    // would also refuse empty inner lists and empty resource texts.
    element.required = false;
    switch (field.kind) {
        case K::TEXTS: element.kind = K::TEXT; break;
        case K::WHOLES: element.kind = K::WHOLE; break;
        case K::FILES: element.kind = K::FILE; break;
        case K::COLOURS: element.kind = K::COLOUR; break;
        case K::RESOURCE_LISTS: element.kind = K::RESOURCES; break;
        // A list of resources ends up here; a list of such lists took the case above and comes
        // back here one level further down.
        default: element.kind = K::RESOURCE; break;
    }
    return element;
}

}  // namespace

std::string ContentCheck::run() {
    // Both are reset so that a second run starts afresh; a leftover problem would otherwise hide a
    // new one.
    problem_.clear();
    checked_.clear();
    for (std::string_view root :
         {PROJECT_PATH, ItemService::CATALOGUE_PATH, RunData::CONFIG_PATH, ZoneService::CONFIG_PATH,
          ChallengeService::LIST_PATH, MusicManager::PLAYLIST_PATH}) {
        // The first failing root ends the run, so the order of the list decides which problem is
        // told when several roots are broken.
        if (!check_root(root)) break;
    }
    return problem_;
}

bool ContentCheck::check_root(std::string_view root) {
    const std::string path(root);
    std::shared_ptr<const engine::Variant> content;
    engine::json::ParseError where;
    const engine::Error err = files_.read_json(path, content, &where);
    if (err == engine::Error::PARSE_ERROR)
        return fail(path, "", "does not parse: " + where.message);
    if (err != engine::Error::OK) {
        return fail(path, "", std::string("cannot be read (") + engine::error_name(err) + ")");
    }
    if (!content->is_dictionary()) return fail(path, "", "holds no object");
    const engine::Dictionary& object = content->as_dict();
    // `check_fields` goes through the keys that are present, so an absent one has to be looked for
    // from the rules' side.
    for (const ContentField& field : content_fields()) {
        if (field.owner == root && field.required && !object.has(field.key))
            return fail(path, std::string(field.key), "is missing");
    }
    // A root file has no "type" to look its rules up by; its path is the owner instead.
    return check_fields(object, root, path, "");
}

bool ContentCheck::check_resource_file(const std::string& path, const ContentField& field,
                                       const std::string& holder_file,
                                       const std::string& holder_key) {
    // The length is tested first because `substr` needs a start within the text.
    if (path.size() < 5 || path.substr(path.size() - 5) != ".json")
        return fail(holder_file, holder_key, "names no content file: " + shown(path));
    std::shared_ptr<const engine::Variant> content;
    engine::json::ParseError where;
    const engine::Error err = files_.read_json(path, content, &where);
    // Bad syntax is blamed on the file itself, while a file that cannot be read is blamed on the
    // key naming it, as the path there may be the mistake.
    if (err == engine::Error::PARSE_ERROR)
        return fail(path, "", "does not parse: " + where.message);
    if (err != engine::Error::OK) {
        return fail(holder_file, holder_key,
                    path + " cannot be read (" + engine::error_name(err) + ")");
    }
    if (!content->is_dictionary()) return fail(path, "", "holds no object");
    const engine::Dictionary& object = content->as_dict();
    const engine::Variant type = object.get("type");
    // This stands before the look at `checked_` because two fields may name one file and expect
    // different types; the second must still be compared. A missing or non-text type passes here
    // and is reported by `check_resource` under the file's own name.
    if (!field.resource_type.empty() && type.is_string() &&
        type.as_string() != field.resource_type) {
        return fail(
            holder_file, holder_key,
            path + " holds " + shown(type) + ", not \"" + std::string(field.resource_type) + "\"");
    }
    // A file met again (weapons name their next tier, characters their weapons) was walked
    // whole the first time.
    if (!checked_.insert(path).second) return true;
    return check_resource(object, field, path, "");
}

bool ContentCheck::check_resource(const engine::Dictionary& object, const ContentField& field,
                                  const std::string& file, const std::string& key) {
    // An empty `key` means the object is the whole file; otherwise it is written inline, and the
    // message shows where, as in "weapon.type".
    const std::string type_key = key.empty() ? "type" : key + ".type";
    const engine::Variant* type = object.find("type");
    if (!type) return fail(file, type_key, "is missing");
    if (!type->is_string() || !types_.has_json_type(type->as_string()))
        return fail(file, type_key, "names no content type: " + shown(*type));
    // For a whole file the type was already compared by the caller; for an inline object this is
    // the only comparison.
    if (!field.resource_type.empty() && type->as_string() != field.resource_type) {
        return fail(file, type_key,
                    "is " + shown(*type) + ", not \"" + std::string(field.resource_type) + "\"");
    }
    return check_fields(object, type->as_string(), file, key);
}

bool ContentCheck::check_fields(const engine::Dictionary& object, std::string_view owner,
                                const std::string& file, const std::string& prefix) {
    for (const auto& [key, value] : object) {
        const ContentField* field = content_field(owner, key);
        if (!field) continue;  // read by nobody, or by a reader of its own (the "type")
        // Keys grow with the depth, so "damage" inside "weapon" is reported as "weapon.damage",
        // and at the top of a file as plain "damage".
        if (!check_value(value, *field, file, prefix.empty() ? key : prefix + "." + key))
            return false;
    }
    return true;
}

bool ContentCheck::check_value(const engine::Variant& value, const ContentField& field,
                               const std::string& file, const std::string& key) {
    switch (field.kind) {
        // `fail` returns false, so "test || fail" reads as the result and stores the message only
        // when the test fails.
        case K::TEXT: return value.is_string() || fail(file, key, "is not a text: " + shown(value));
        case K::FLAG:
            return value.is_bool() || fail(file, key, "is not true or false: " + shown(value));
        case K::NUMBER: {
            const bool fits = value.is_number() && std::isfinite(value.to_real()) &&
                              value.to_real() >= field.min && value.to_real() <= field.max;
            return fits || fail(file, key, "is not a number " + range(field) + ": " + shown(value));
        }
        case K::WHOLE: {
            // 3.0 counts as whole and 3.5 does not. NaN fails too, since it does not equal itself.
            const bool fits = value.is_number() && value.to_real() == std::floor(value.to_real()) &&
                              value.to_real() >= field.min && value.to_real() <= field.max;
            return fits ||
                   fail(file, key, "is not a whole number " + range(field) + ": " + shown(value));
        }
        case K::FILE:
            if (!value.is_string()) return fail(file, key, "is not a path: " + shown(value));
            // An empty text stands for no file and passes.
            return value.as_string().empty() || file_there(value.as_string()) ||
                   fail(file, key, "names no file: " + shown(value));
        case K::COLOUR:
            return is_colour(value) ||
                   fail(file, key, "is not a colour \"#rrggbb\": " + shown(value));
        case K::SCENE:
            if (!value.is_string()) return fail(file, key, "is not a scene: " + shown(value));
            return value.as_string().empty() || scenes_.has(value.as_string()) ||
                   fail(file, key, "names no scene: " + shown(value));
        case K::RESOURCE:
            // Null and an empty text both mean that nothing is named, which only a required field
            // refuses.
            if (value.is_nil() || (value.is_string() && value.as_string().empty())) {
                return !field.required || fail(file, key, "names nothing");
            }
            // A text leads to another file, where keys start anew; an object stays in this file
            // and extends the present key.
            if (value.is_string()) return check_resource_file(value.as_string(), field, file, key);
            if (value.is_dictionary()) return check_resource(value.as_dict(), field, file, key);
            return fail(file, key, "is neither a path nor an object: " + shown(value));
        case K::INPUT_MAP: return check_input_map(value, file, key);
        case K::STAT_SCALES: {
            if (!value.is_array()) return fail(file, key, "is not a list: " + shown(value));
            const engine::Array& pairs = value.as_array();
            for (size_t i = 0; i < pairs.size(); ++i) {
                const engine::Variant& pair = pairs[i];
                // The order of the tests matters: the elements are read only once the pair is
                // known to be a list of two.
                const bool fits = pair.is_array() && pair.size() == 2 && pair.at(0).is_string() &&
                                  pair.at(1).is_number() && std::isfinite(pair.at(1).to_real());
                if (!fits) {
                    return fail(file, indexed(key, i),
                                "is not a [stat, number] pair: " + shown(pair));
                }
            }
            return true;
        }
        // The remaining kinds are lists, whose elements come back through `check_value` one by
        // one.
        default: return check_list(value, field, file, key);
    }
}

bool ContentCheck::check_list(const engine::Variant& value, const ContentField& field,
                              const std::string& file, const std::string& key) {
    if (!value.is_array()) return fail(file, key, "is not a list: " + shown(value));
    const engine::Array& elements = value.as_array();
    if (field.required && elements.empty()) return fail(file, key, "holds nothing");
    const ContentField element = element_of(field);
    for (size_t i = 0; i < elements.size(); ++i) {
        // `element_of` made the element optional, so a null would pass as a resource; it is
        // refused here, while an empty text is let through.
        if (element.kind == K::RESOURCE && elements[i].is_nil())
            return fail(file, indexed(key, i), "names nothing");
        if (!check_value(elements[i], element, file, indexed(key, i))) return false;
    }
    return true;
}

bool ContentCheck::check_input_map(const engine::Variant& value, const std::string& file,
                                   const std::string& key) {
    if (!value.is_dictionary()) return fail(file, key, "is not a map of actions: " + shown(value));
    // An action holds either a plain list of bindings or an object with "events" and an optional
    // "deadzone".
    for (const auto& [action, bindings] : value.as_dict()) {
        const std::string at = key + "." + action;
        engine::Variant events = bindings;
        if (bindings.is_dictionary()) {
            // An absent deadzone takes 0.5 and passes. 0 is allowed and 1 is not.
            const engine::Variant deadzone = bindings.get("deadzone", 0.5);
            if (!deadzone.is_number() || deadzone.to_real() < 0 || deadzone.to_real() >= 1) {
                return fail(file, at + ".deadzone",
                            "is not a number from 0 to 1: " + shown(deadzone));
            }
            // Without "events" this is null and fails the list test below, reported under the
            // action's own key.
            events = bindings.get("events");
        }
        if (!events.is_array())
            return fail(file, at, "is not a list of bindings: " + shown(events));
        for (size_t i = 0; i < events.size(); ++i) {
            const engine::Variant& event = events.at(i);
            if (!event.is_string() || !engine::InputBinding::parse(event.as_string())) {
                return fail(file, indexed(at, i),
                            "is not a binding such as \"key:A\": " + shown(event));
            }
        }
    }
    return true;
}

bool ContentCheck::file_there(const std::string& path) const {
    return files_.file_exists(path.find("://") == std::string::npos ? "res://" + path : path);
}

bool ContentCheck::fail(const std::string& file, const std::string& key,
                        const std::string& problem) {
    // Only the first problem is kept. With a key the line reads like: content: FILE: key "a.b" is
    // missing; without one the problem follows the file directly.
    if (problem_.empty())
        problem_ = "content: " + file + (key.empty() ? " " : ": key \"" + key + "\" ") + problem;
    return false;
}

std::string check_content(const engine::FileSystem& files, const engine::ResourceLoader& types,
                          const engine::SceneRegistry& scenes) {
    // The checker lives for this one call, and the returned text is a copy that outlasts it.
    return ContentCheck(files, types, scenes).run();
}

}  // namespace game
