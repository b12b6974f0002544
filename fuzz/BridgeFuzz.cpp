// Messages from the phone's side of the native bridge.
#include "bridge/NativeBridgeManager.h"
#include "fuzz/FuzzInput.h"

using namespace Torvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    NativeBridge::NativeBridgeManager::OnReceiveMessage(Fuzz::AsText(data, size));
    return 0;
}
