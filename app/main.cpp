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
        return LevelRun::kExitCannotStart;
    }
    if (options.help) {
        std::printf("%s", OptionParser::Usage(program).c_str());
        return 0;
    }
    Boot boot(options);
    if (!boot.Start()) return LevelRun::kExitCannotStart;  // the reason is in the log
    return options.headless ? boot.RunHeadless() : boot.RunWindowed();
}
