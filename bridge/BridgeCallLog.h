#pragma once
// The desktop's record of the bridge: with `--bridge-log FILE`, one JSON line per call into the
// native side and per message back, so a run can be checked from outside:
//   {"frame":412,"name":"kestoEvent","args":["progre_start","area_id,Game,..."]}
//   {"frame":9,"name":"hasVideo","args":[],"result":true}
//   {"frame":415,"name":"OnReceiveMessage","args":["{\"onlyTag\":...}"]}
// "name" is the Android method's name (the message entry keeps its own); each line is flushed
// as it is written, so a run that dies keeps every line before it.
#include <cstdio>
#include <string>
#include <vector>

#include "bridge/INativeBridgeClass.h"

namespace Torvane::NativeBridge {

class BridgeCallLog {
public:
    // Starts a new log at `path` (truncated). False, with `error`, when it cannot be opened.
    static bool Open(const std::string& path, std::string& error);
    static void Close();
    static bool IsOpen() { return file_ != nullptr; }
    static void Write(const std::string& name, const std::vector<BridgeArg>& args, const BridgeAnswer& result);

private:
    static inline std::FILE* file_ = nullptr;
};

}  // namespace Torvane::NativeBridge
