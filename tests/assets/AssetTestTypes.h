/*
 * Provides components and records whose reflected fields tie JSON keys to members, together with a
 * live-instance counter and the registration that must run before a template names one of the
 * components.
 */
#pragma once
// Component and record types for the asset tests, registered under names no game type uses.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Test {

using namespace Torvane::Engine;

// Counts live instances, to see that a failed load frees everything it made.
struct LiveCount {
    // One counter serves both component types and lasts for the whole process, so a test should
    // compare two readings and not expect a fixed number.
    static inline int live = 0;
    LiveCount() { ++live; }
    ~LiveCount() { --live; }
};

class TestMover : public Component, public LiveCount {
public:
    float _speed = 0;
    std::string _label;
    Ref<Node> _target;
    Ref<TestMover> _buddy;
    int8_t _small = 0;
    uint32_t _count = 0;
    static void Reflect(Reflector<TestMover>& r) {
        // The narrow types are there for the range checks: 300 does not fit int8_t, and -1 does
        // not fit the unsigned _count.
        r.Field("_small", &TestMover::_small);
        r.Field("_count", &TestMover::_count);
        // The declared default 2 differs from the member's initial 0, which lets a test tell a
        // loaded component from one that was merely constructed.
        r.Field("_speed", &TestMover::_speed, 2.0f);
        r.Field("_label", &TestMover::_label);
        r.Field("_target", &TestMover::_target);
        r.Field("_buddy", &TestMover::_buddy);
    }
};

class TestMarker : public Component, public LiveCount {};

enum class TestColour { Red = 0, Green = 1, Blue = 2 };

struct TestLevelEntry {
    std::string resName;
    int index = 0;
    static void Reflect(Reflector<TestLevelEntry>& r) {
        r.Field("resName", &TestLevelEntry::resName);
        r.Field("index", &TestLevelEntry::index);
    }
};

// A plain record and not a component: it is loaded by its C++ type, so it needs no entry in
// RegisterAssetTestTypes.
struct TestLevelListAsset {
    std::vector<TestLevelEntry> levels;
    TestColour colour = TestColour::Red;
    int version = 0;
    static void Reflect(Reflector<TestLevelListAsset>& r) {
        r.Field("levels", &TestLevelListAsset::levels);
        r.Field("colour", &TestLevelListAsset::colour);
        r.Field("version", &TestLevelListAsset::version, 1);
    }
};

inline void RegisterAssetTestTypes() {
    TypeRegistry::Instance().Register<TestMover>("TestMover");
    TypeRegistry::Instance().Register<TestMarker>("TestMarker");
}

}  // namespace Torvane::Test
