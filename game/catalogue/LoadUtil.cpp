/*
 * Releases the loaded assets through the handles collected by earlier loads.
 */
#include "game/catalogue/LoadUtil.h"

namespace Torvane::Util {

void LoadUtil::ReleaseAllRes() {
    for (auto& h : handleList)
        if (h.IsValid()) h.Release();
}

}  // namespace Torvane::Util
