/*
 * Writes an image to disk as a PNG through SDL_image and makes timestamped names for such files.
 * Failures are logged and returned as false.
 */
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <ctime>

#include "engine/log/Log.h"

namespace Torvane::Engine {

bool Screenshot::SavePng(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
        Log::Error("render: no frame to save as " + path);
        return false;
    }
    // The surface borrows the image's pixels without copying them, so the image must outlive it;
    // freeing the surface leaves them alone. The const_cast is there because SDL takes a non-const
    // pointer.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        Log::Error(std::string("render: cannot save ") + path + ": " + SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        Log::Error(std::string("render: cannot save ") + path + ": " + IMG_GetError());
        return false;
    }
    Log::Info("render: saved " + path);
    return true;
}

std::string Screenshot::TimestampedName(const std::string& dir) {
    // A file name only: the wall clock never reaches gameplay.
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    // The name takes 27 characters and the terminator. It resolves to seconds, so two calls within
    // one second give the same name.
    char name[64];
    std::strftime(name, sizeof name, "torvane-%Y%m%d-%H%M%S.png", &tm);
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

}  // namespace Torvane::Engine
