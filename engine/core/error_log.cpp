/*
 * Prints by explicit length, because a string_view need not end in a null.
 */
#include "engine/core/error_log.h"

#include <cstdio>

namespace engine {

void log_fallback(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine
