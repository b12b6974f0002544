#pragma once
// A small scene with a physics world and helpers to build bodies in a line or two.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace PhysicsTesting {
using namespace Torvane::Engine;

// Counts the physics hooks a node receives.
struct EventLog : Component {
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
    std::vector<Collider2D*> others;
    Collision2D lastEnter;
    void OnTriggerEnter2D(Collider2D& c) override {
        ++triggerEnter;
        others.push_back(&c);
    }
    void OnTriggerStay2D(Collider2D&) override { ++triggerStay; }
    void OnTriggerExit2D(Collider2D&) override { ++triggerExit; }
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++collisionEnter;
        lastEnter = c;
        others.push_back(c.collider);
    }
    void OnCollisionStay2D(const Collision2D&) override { ++collisionStay; }
    void OnCollisionExit2D(const Collision2D&) override { ++collisionExit; }
};

// Records log lines of kind Error or Warning while alive.
struct LogCapture {
    std::vector<std::string> lines;
    Log::ReceiverId id;
    LogCapture() {
        id = Log::AddReceiver([this](const LogMessage& m) {
            if (m.kind == LogKind::Error || m.kind == LogKind::Warning) lines.push_back(m.text);
        });
    }
    ~LogCapture() { Log::RemoveReceiver(id); }
    bool Has(const std::string& part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    Engine engine;
    PhysicsWorld* world = PhysicsWorld::Install(engine);

    Scene& S() { return engine.GetScene(); }
    // One frame of exactly one fixed step.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(Time::kFixedDelta);
    }
    Node* Box(const std::string& name, Vec2 pos, Vec2 size, RigidbodyType2D type, Node* parent = nullptr) {
        Node* n = S().CreateNode(name, parent);
        n->SetPosition(pos);
        n->AddComponent<Rigidbody2D>()->SetBodyType(type);
        n->AddComponent<BoxCollider2D>()->SetSize(size);
        return n;
    }
    // A box collider without a body: a hidden static body follows the node.
    Node* StaticBox(const std::string& name, Vec2 pos, Vec2 size, Node* parent = nullptr) {
        Node* n = S().CreateNode(name, parent);
        n->SetPosition(pos);
        n->AddComponent<BoxCollider2D>()->SetSize(size);
        return n;
    }
    static Vec2 Pos(Node* n) { return n->Position().xy(); }
};

}  // namespace PhysicsTesting
