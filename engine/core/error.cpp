/*
 * Maps each code to a fixed lowercase text ("OK" aside) in static storage, so callers may keep the
 * pointer and must not free it.
 */
#include "engine/core/error.h"

namespace engine {

const char* error_name(Error e) {
    switch (e) {
        case Error::OK: return "OK";
        case Error::FAILED: return "failed";
        case Error::NOT_FOUND: return "not found";
        case Error::CANT_OPEN: return "cannot open";
        case Error::CANT_READ: return "cannot read";
        case Error::CANT_WRITE: return "cannot write";
        case Error::CANT_CREATE: return "cannot create";
        case Error::PARSE_ERROR: return "parse error";
        case Error::INVALID_PATH: return "invalid path";
        case Error::INVALID_DATA: return "invalid data";
        case Error::UNAVAILABLE: return "unavailable";
        case Error::ALREADY_EXISTS: return "already exists";
    }
    // Reached only by a number outside the enumerators, for instance one cast from an int.
    return "unknown";
}

}  // namespace engine
