/*
 * Keeps one SDL texture for each pair of picture and detail level: `get` rebuilds it when the
 * picture's version has moved on, while `purge` and the destructor free the raw SDL pointers the
 * map holds.
 */
#include "engine/render/uploaded_textures.h"

#include <SDL.h>

#include "engine/render/texture.h"

namespace engine {

UploadedTextures::~UploadedTextures() {
    for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy.texture);
}

SDL_Texture* UploadedTextures::get(const std::shared_ptr<Texture>& texture, int detail) {
    if (!texture) return nullptr;
    // The low three bits hold the detail, the rest the id: id 5 at detail 2 gives 5 * 8 + 2 = 42.
    const uint64_t key = (texture->id() << 3) | static_cast<uint64_t>(detail & 7);
    Copy& copy = copies_[key];
    if (copy.texture && copy.version == texture->version()) return copy.texture;
    if (copy.texture) SDL_DestroyTexture(copy.texture);
    copy.texture = nullptr;
    if (SDL_Surface* pixels = texture->raster(detail)) {
        copy.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
        if (copy.texture) SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
    }
    // The version is stored even after a failed upload; the null texture makes the next call try
    // again.
    copy.source = texture;
    copy.version = texture->version();
    return copy.texture;
}

void UploadedTextures::purge() {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->second.source.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
