#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"

int main(int argc, char** argv) {
    int frames = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
    }
    Torvane::Engine::Engine engine;
    for (int f = 0; f < frames; ++f) engine.Frame(1.0 / 120.0);
    return 0;
}
