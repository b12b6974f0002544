#pragma once
// Window tests run on SDL's offscreen video driver, which draws through Mesa's GL driver (EGL and
// a DRI module that SDL and Mesa load with a window and unload with it). The driver keeps
// allocations of its own past that, and once its module is unloaded the leak checker of
// sanitizer builds can neither reach them through the module's data nor name the module, so
// they are reported as leaks of an "unknown module". Holding SDL's video subsystem and its GL
// library from the first window to the end of the process keeps the driver loaded: its memory
// stays reachable, and what is left to report is ours.
#include <SDL.h>

namespace Torvane::Test {

inline void HoldGlDriver() {
    static const bool held = [] {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        // No GL (a dummy driver): nothing to hold beyond video itself.
        SDL_GL_LoadLibrary(nullptr);
        return true;
    }();
    (void)held;
}

}  // namespace Torvane::Test
