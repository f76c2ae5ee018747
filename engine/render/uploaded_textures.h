#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

// One SDL renderer's copies of the pictures it has drawn, made on first use and made again when
// a picture's pixels change. Copies of pictures that are gone are dropped by `purge`. Owned by
// whoever owns the renderer, and destroyed before it.
class UploadedTextures {
public:
    explicit UploadedTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~UploadedTextures();
    UploadedTextures(const UploadedTextures&) = delete;
    UploadedTextures& operator=(const UploadedTextures&) = delete;

    // The renderer's copy of `texture` at a level of detail (Texture::raster); null when the
    // renderer refuses it.
    SDL_Texture* get(const std::shared_ptr<Texture>& texture, int detail);
    void purge();
    size_t size() const { return copies_.size(); }

private:
    struct Copy {
        std::weak_ptr<Texture> source;
        uint64_t version = 0;
        SDL_Texture* texture = nullptr;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Copy> copies_;  // by texture id and detail
};

}  // namespace engine
