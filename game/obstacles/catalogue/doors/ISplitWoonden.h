#pragma once
// A wooden crate that a key is locked in: it splits open once the key's gesture frees it.
namespace Torvane::Game {

class ISplitWoonden {
public:
    virtual ~ISplitWoonden() = default;
    virtual void OnSplit() = 0;
};

}  // namespace Torvane::Game
