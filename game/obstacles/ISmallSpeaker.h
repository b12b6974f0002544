#pragma once
// What a level object told of a loudspeaker (OnSmallSpeakerChange) may ask of it.
namespace Torvane::Engine {
class Node;
}

namespace Torvane::Game {

class ISmallSpeaker {
public:
    virtual ~ISmallSpeaker() = default;
    // Whether its music plays now.
    virtual bool IsPlayingMusic() const = 0;
    virtual Engine::Node* GetSpeakerNode() const = 0;
};

}  // namespace Torvane::Game
