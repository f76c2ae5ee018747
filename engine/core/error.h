#pragma once

namespace engine {

// Failures come back as codes, never as exceptions. The numbers are printed in messages, so
// they stay stable.
enum class [[nodiscard]] Error : int{
    OK = 0,           FAILED = 1,       NOT_FOUND = 2,    CANT_OPEN = 3,
    CANT_READ = 4,    CANT_WRITE = 5,   CANT_CREATE = 6,  PARSE_ERROR = 7,
    INVALID_PATH = 8, INVALID_DATA = 9, UNAVAILABLE = 10, ALREADY_EXISTS = 11,
};

inline int error_code(Error e) { return static_cast<int>(e); }
const char* error_name(Error e);

}  // namespace engine
