#pragma once
// Width and height of a UI rectangle, canvas units.
namespace Torvane::Util {

struct Size {
    float width = 0;
    float height = 0;
    Size() = default;
    Size(float w, float h) : width(w), height(h) {}
};

}  // namespace Torvane::Util
