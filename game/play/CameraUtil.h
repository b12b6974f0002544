#pragma once
// The orthographic size that fits W x H pixels of content (100 pixels per world unit) on a
// screen of aspect a = width / height: half the content height, unless the screen is too
// narrow for the full width, then half the width divided by a.
namespace Torvane::Util {

class CameraUtil {
public:
    static float GetCameraSize(float aspect, float contentWidth, float contentHeight) {
        float s = contentHeight * 0.5f * 0.01f;
        if (2 * s * aspect < contentWidth * 0.01f) s = contentWidth * 0.5f * 0.01f / aspect;
        return s;
    }
};

}  // namespace Torvane::Util
