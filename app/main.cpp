// The torvane binary: parses the command line, boots the start scene and runs it.
#include <cstdio>

#include "app/Boot.h"
#include "app/Options.h"
#include "engine/log/Log.h"

int main(int argc, char** argv) {
    using namespace Torvane::App;
    Options options;
    std::string error;
    std::string program = "torvane";
    if (!OptionParser::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "torvane: %s\n%s", error.c_str(), OptionParser::Usage(program).c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", OptionParser::Usage(program).c_str());
        return 0;
    }
    bool windowed = !options.headless;
    if (windowed) {
        // The window backend is not part of this build yet: run headless at the real pace.
        Torvane::Engine::Log::Warning("no window backend in this build: running headless");
        options.headless = true;
    }
    Boot boot(options);
    if (!boot.Start()) return 1;
    return boot.RunHeadless(windowed);
}
