/*
 * Logs one fixed line through log_fallback and then aborts, so the caller's read never continues.
 */
#include "engine/core/emission.h"

#include <cstdlib>

#include "engine/core/error_log.h"

namespace engine::detail {

void read_gone_emission() {
    log_fallback(
        "A routine read the values of a signal that died without emitting: test the awaited "
        "result before reading it");
    std::abort();
}

}  // namespace engine::detail
