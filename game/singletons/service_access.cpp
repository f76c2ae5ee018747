/*
 * Ends the program when a required service is missing, after logging one line with the node's
 * name, the demangled type and whether the node was in a tree.
 */
#include "game/singletons/service_access.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/error_log.h"

namespace game {

namespace {

// "game::App" rather than the compiler's own spelling, where it can tell.
std::string readable(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns malloc'd memory, so free must release it, not delete.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

void stop_for_missing_service(const engine::Node& node, const std::type_info& type) {
    engine::log_fallback(
        "\"" + node.get_name() + "\" cannot do without the service " + readable(type) + ", which " +
        (node.get_tree() ? "the tree does not hold" : "it cannot reach outside the tree"));
    std::abort();
}

}  // namespace game
