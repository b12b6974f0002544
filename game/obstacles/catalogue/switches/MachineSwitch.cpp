/*
 * Interactions pass the target filter and start by their type; an agreed one flips the machine,
 * and its sound, shown node and bind targets follow in one step.
 */
#include "game/obstacles/catalogue/switches/MachineSwitch.h"

#include "audio/AudioManager.h"
#include "engine/core/Node.h"
#include "game/obstacles/catalogue/switches/SwitchUtil.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Game {

void MachineSwitch::SwitchState(bool open) {
    IsOpen = open;
    if (open)
        PlayClip(_audioSource.Get(), MachineClip());
    else if (Engine::AudioSource* source = _audioSource.Get())
        Manager::AudioManager::StopSound(source);
    if (Engine::Node* on = _onTf.Get()) on->SetActive(open);
    FixBindTargetsState(open);
}

void MachineSwitch::OnMutualStart(ObsBase* other, MutualType mutualType) {
    if (!SwitchUtil::IsListed(targets, other)) return;
    StartByType(other, mutualType);
}

void MachineSwitch::OnMutualExit(ObsBase* other) {
    if (!SwitchUtil::IsListed(targets, other)) return;
    // Leaving withdraws just a player's Passive offer; the machine keeps its on or off state.
    if (_mutualType == MutualType::Passive && dynamic_cast<BasePlayer*>(other)) WithdrawMutual();
}

void MachineSwitch::OnMutualCallback(MutualResult result, ObsBase* other) {
    if (result != MutualResult::AGREE) return;
    SwitchUtil::PlayOperatingClip(other, GetNode(), false);
    SwitchState(!IsOpen);
    // Comes after the flip, so it passes the new value: a machine that was off reports true.
    OnSwitchStateChange(IsOpen);
}

}  // namespace Torvane::Game
