#include "engine/render/SdlListDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace Torvane::Engine {

namespace {

Uint8 Channel(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<Uint8>(std::lround(v * 255.0f));
}

}  // namespace

SdlListDrawer::~SdlListDrawer() { ReleaseTextures(); }

void SdlListDrawer::ReleaseTextures() {
    for (auto& [image, entry] : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    textures_.clear();
}

SDL_Texture* SdlListDrawer::TextureFor(const std::shared_ptr<const Image>& image) {
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->pixels.size() < static_cast<size_t>(image->width) * static_cast<size_t>(image->height))
        return nullptr;
    CachedTexture& e = textures_[image.get()];
    // The address may have been reused by a new image since the old one went.
    bool stale = e.image.expired() || e.image.lock() != image;
    if (e.texture && (stale || e.version != image->version)) {
        int w = 0, h = 0;
        SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h);
        if (stale || w != image->width || h != image->height) {
            SDL_DestroyTexture(e.texture);
            e.texture = nullptr;
        }
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, image->width, image->height);
        if (!e.texture) {
            Log::Error(std::string("render: cannot create a texture: ") + SDL_GetError());
            textures_.erase(image.get());
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        e.version = image->version + 1;  // forces the upload below
    }
    if (e.version != image->version) {
        SDL_UpdateTexture(e.texture, nullptr, image->pixels.data(), image->width * 4);
        e.version = image->version;
    }
    e.image = image;
    return e.texture;
}

void SdlListDrawer::DrawRun(const DrawBatch&, size_t first, size_t count, SDL_Texture* texture, bool blend) {
    if (count == 0) return;
    if (!texture) SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data() + first,
                       static_cast<int>(count));
}

void SdlListDrawer::Draw(const DrawList& list) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Channel(list.clearColor.r), Channel(list.clearColor.g), Channel(list.clearColor.b),
                           255);
    SDL_RenderClear(renderer_);

    for (const DrawBatch& b : list.Batches()) {
        if (b.indices.empty()) continue;
        if (b.clip[2] > 0 && b.clip[3] > 0) {
            SDL_Rect r{static_cast<int>(std::floor(b.clip[0])), static_cast<int>(std::floor(b.clip[1])),
                       static_cast<int>(std::ceil(b.clip[2])), static_cast<int>(std::ceil(b.clip[3]))};
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        SDL_Texture* texture = b.image ? TextureFor(b.image) : nullptr;
        if (b.image && !texture) continue;

        vertices_.resize(b.vertices.size());
        for (size_t i = 0; i < b.vertices.size(); ++i) {
            const DrawVertex& v = b.vertices[i];
            vertices_[i] = {{v.position.x, v.position.y},
                            {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                            {v.uv.x, v.uv.y}};
        }
        indices_.clear();
        int nv = static_cast<int>(vertices_.size());
        for (size_t i = 0; i + 2 < b.indices.size(); i += 3) {
            int a = b.indices[i], c = b.indices[i + 1], d = b.indices[i + 2];
            if (a < 0 || c < 0 || d < 0 || a >= nv || c >= nv || d >= nv) continue;  // a producer's fault
            indices_.push_back(a);
            indices_.push_back(c);
            indices_.push_back(d);
        }
        if (texture) {
            DrawRun(b, 0, indices_.size(), texture, true);
            continue;
        }
        // Opaque triangles draw without blending, which the software renderer fills much faster;
        // runs keep the order of the list.
        size_t runStart = 0;
        bool runBlend = false;
        for (size_t i = 0; i < indices_.size(); i += 3) {
            bool blend = vertices_[indices_[i]].color.a != 255 || vertices_[indices_[i + 1]].color.a != 255 ||
                         vertices_[indices_[i + 2]].color.a != 255;
            if (i == 0) runBlend = blend;
            if (blend != runBlend) {
                DrawRun(b, runStart, i - runStart, nullptr, runBlend);
                runStart = i;
                runBlend = blend;
            }
        }
        DrawRun(b, runStart, indices_.size() - runStart, nullptr, runBlend);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);

    // Forget textures whose images are gone.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.image.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Torvane::Engine
