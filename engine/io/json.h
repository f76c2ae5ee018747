#pragma once

#include <string>
#include <string_view>

#include "engine/core/error.h"
#include "engine/core/variant.h"

namespace engine::json {

struct ParseError {
    std::string message;
    int line = 0;
};

// How deep lists and maps may nest in parsed text. Far beyond anything the game writes; deeper
// text is refused as damaged, so that no value read from a file is deeper than this.
inline constexpr int MAX_DEPTH = 256;

// Parses JSON text. Every number comes back as a real; objects keep their key order; a key given
// twice keeps its first place and its last value. Nesting deeper than MAX_DEPTH is a parse error.
// On failure `out` is null and `error` (when given) says where.
Error parse(std::string_view text, Variant& out, ParseError* error = nullptr);

// JSON text of a value, compact unless `indent` is given. Key order is kept; numbers are written
// in plain decimal form ("25", "0.5") that reads back as the same real. Resources are written as
// their path, node references and non-finite numbers as null. Values of any depth can be written.
std::string stringify(const Variant& value, std::string_view indent = "");

}  // namespace engine::json
