/*
 * Asks SDL for the data path, copies it into a filesystem path and then frees the string SDL
 * allocated.
 */
#include "engine/platform/data_folder.h"

#include <SDL.h>

namespace engine {

std::filesystem::path app_data_folder(const std::string& organization,
                                      const std::string& application) {
    char* pref = SDL_GetPrefPath(organization.c_str(), application.c_str());
    if (!pref) return {};
    std::filesystem::path folder(pref);
    SDL_free(pref);
    return folder;
}

}  // namespace engine
