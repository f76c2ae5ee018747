#pragma once

namespace game {

// Whether this is a development build (a debug one) rather than a player's optimised build.
// The developer's tools open only in one, whatever the shipped tables say, so that an edited
// table cannot hand a player god damage, a shifted clock or every zone.
#ifdef NDEBUG
inline constexpr bool DEVELOPMENT_BUILD = false;
#else
inline constexpr bool DEVELOPMENT_BUILD = true;
#endif

}  // namespace game
