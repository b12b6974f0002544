/*
 * Turns trigger and event enumerators into fixed strings for logs. Neither switch has a default
 * case, so a compiler that warns about unhandled enumerators can point out a new one without a
 * name.
 */
#include "game/play/TriggerTypes.h"

namespace Torvane::Bean {

const char* TriggerTypeName(TriggerType type) {
    switch (type) {
        case TriggerType::GAME_START: return "GAME_START";
        case TriggerType::TARGET: return "TARGET";
        case TriggerType::POSITION: return "POSITION";
        case TriggerType::GAME_PASS: return "GAME_PASS";
        case TriggerType::ROLE_STATE: return "ROLE_STATE";
        case TriggerType::ROLE_SWITCH: return "ROLE_SWITCH";
        case TriggerType::Custom: return "Custom";
    }
    // An enum with a fixed underlying type can hold an integer without an enumerator, such as 7,
    // which ends up here.
    return "?";
}

const char* EventTypeName(EventType type) {
    switch (type) {
        case EventType::Talk: return "Talk";
        case EventType::Introduce: return "Introduce";
        case EventType::Action: return "Action";
        case EventType::Camera: return "Camera";
        case EventType::UFO: return "UFO";
        case EventType::Guide: return "Guide";
        case EventType::ShowControlUI: return "ShowControlUI";
        case EventType::DoMutual: return "DoMutual";
        case EventType::FixGameState: return "FixGameState";
    }
    return "?";
}

}  // namespace Torvane::Bean
