#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/variant.h"

namespace engine {

// Fills a printf-like pattern with dynamic values: "%s" (any value as text), "%d" (a whole
// number), "%f" and "%.2f" (a real), "%%" (a percent sign). Missing values leave the
// placeholder as it is.
std::string vformat(std::string_view pattern, std::initializer_list<Variant> values);

}  // namespace engine
