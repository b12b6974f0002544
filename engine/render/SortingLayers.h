#pragma once
// Named sorting layers. Renderers keep a sorting layer number (drawn lower first); objects that
// pick their drawing layer by a name (a character told to draw on the layer named after a physics
// layer) look the number up here. A name no one defined is the default layer, 0, so a drawing
// layer only changes the picture once the game defines it. Main thread only.
#include <string>
#include <string_view>

namespace Torvane::Engine {

class SortingLayers {
public:
    static constexpr int kDefault = 0;

    // Defines (or redefines) `name` as sorting layer `value`.
    static void Define(std::string_view name, int value);
    // The sorting layer of `name`; kDefault for a name not defined.
    static int ValueOf(std::string_view name);
    // Forgets every definition (the process-wide reset).
    static void Reset();
};

}  // namespace Torvane::Engine
