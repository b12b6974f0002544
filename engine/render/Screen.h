#pragma once
// The size of the render target in pixels: the window's drawable area (high-DPI pixels, not
// window points) or the headless surface. The window backend writes it on every resize; headless
// runs and tests set it directly. Starts at 1920 x 1080, the reference size of the play field.
namespace Torvane::Engine {

class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    // Width over height.
    static float Aspect() { return static_cast<float>(width_) / static_cast<float>(height_); }
    // Drawable pixels per window point (2 on a typical high-DPI display, 1 headless).
    static float DpiScale() { return dpiScale_; }

    // Sizes below one pixel are taken as one, so conversions never divide by zero.
    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }
    static void SetDpiScale(float scale) { dpiScale_ = scale > 0 ? scale : 1.0f; }

private:
    static inline int width_ = 1920;
    static inline int height_ = 1080;
    static inline float dpiScale_ = 1.0f;
};

}  // namespace Torvane::Engine
