#pragma once

#include <string>
#include <string_view>

namespace game {

// Every store product identifier is this prefix followed by the product's own word
// ("dailypack", "monthcard", "zonepack3"); the store table is keyed by the whole identifier.
inline constexpr std::string_view STORE_PRODUCT_PREFIX = "com.morquell.games.kelb.";

inline std::string store_product_id(std::string_view word) {
    return std::string(STORE_PRODUCT_PREFIX) + std::string(word);
}

}  // namespace game
