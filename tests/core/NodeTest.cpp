/*
 * Checks the node tree: conversion between local and world space, reparenting, cloning and weak
 * references. The expected positions are worked out by hand from simple transforms. The cloning
 * test goes through the TypeRegistry, since the copy relies on the fields a component declares in
 * Reflect.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"

using namespace Torvane::Engine;

namespace {
struct Linker : Component {
    int _count = 1;
    Ref<Node> _target;
    static void Reflect(Reflector<Linker>& r) {
        // The declared default of 3 differs from the member's initial 1 on purpose: reading 3
        // proves that the registry applied the default when it made the component.
        r.Field("_count", &Linker::_count, 3);
        r.Field("_target", &Linker::_target);
    }
};
}  // namespace

TEST(NodeTest, WorldAndLocalConversions) {
    Node root("root");
    Node* a = root.CreateChild("a");
    Node* b = a->CreateChild("b");
    a->SetLocalPosition({2, 1, 0});
    a->SetLocalRotation(90);
    a->SetLocalScale({2, 2, 1});
    b->SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and moves by (2, 1) to (2, 3). The inverse below takes the same point back
    // to (1, 0).
    Vec3 p = b->Position();
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_NEAR(p.y, 3, 1e-5);
    EXPECT_NEAR(b->Rotation(), 90, 1e-4);
    Vec2 back = a->InverseTransformPoint({2, 3});
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
    // A direction is only rotated: the parent's scale of 2 and its position leave the length at 1.
    Vec2 dir = a->TransformDirection({1, 0});
    EXPECT_NEAR(dir.x, 0, 1e-5);
    EXPECT_NEAR(dir.y, 1, 1e-5);
    EXPECT_EQ(root.Find("a/b"), b);
    EXPECT_EQ(b->Path(), "root/a/b");
    EXPECT_EQ(root.Find("a/x"), nullptr);

    // A mirrored parent: negative scale flips children.
    a->SetLocalRotation(0);
    a->SetLocalScale({-1, 1, 1});
    // The mirrored offset is -1, and the parent stands at x = 2, so the child lands at 1.
    EXPECT_NEAR(b->Position().x, 1, 1e-5);
    EXPECT_LT(b->LossyScale().x * b->LossyScale().y, 0);
}

TEST(NodeTest, ReparentingKeepsWorldPose) {
    Engine engine;
    Scene& s = engine.GetScene();
    Node* platform = s.CreateNode("platform");
    platform->SetPosition(Vec3{5, 2, 0});
    platform->SetLocalRotation(30);
    Node* box = s.CreateNode("box");
    box->SetPosition(Vec3{6, 3, 0});
    box->SetParent(platform);
    EXPECT_EQ(box->Parent(), platform);
    EXPECT_NEAR(box->Position().x, 6, 1e-4);
    EXPECT_NEAR(box->Position().y, 3, 1e-4);
    EXPECT_NEAR(box->Rotation(), 0, 1e-3);
    uint64_t v = box->TransformVersion();
    platform->SetPosition(Vec3{7, 2, 0});
    EXPECT_NE(box->TransformVersion(), v) << "a parent's move is a move of its children";
    // The platform moved by 2 in x, from 5 to 7, and carries the box from 6 to 8.
    EXPECT_NEAR(box->Position().x, 8, 1e-4);
}

TEST(NodeTest, InstantiateCopiesSettingsAndRepointsInnerReferences) {
    TypeRegistry::Instance().Register<Linker>("TestLinker");
    Engine engine;
    Node outside("outside");
    Node proto("proto");
    Node* child = proto.CreateChild("child");
    auto* l = proto.AddComponent(TypeRegistry::Instance().Create("TestLinker"));
    auto* linker = static_cast<Linker*>(l);
    EXPECT_EQ(linker->_count, 3) << "declared default applied";
    linker->_count = 7;
    linker->_target = child;
    auto* outer = child->AddComponent(TypeRegistry::Instance().Create("TestLinker"));
    // This reference points out of the copied tree, so the clone must keep it as it is, while the
    // one to the prototype's child must point to the clone's own child.
    static_cast<Linker*>(outer)->_target = &outside;

    Node* copy = Instantiate(proto, engine.GetScene().Root());
    ASSERT_NE(copy, nullptr);
    auto* cl = copy->GetComponent<Linker>();
    ASSERT_NE(cl, nullptr);
    EXPECT_EQ(cl->_count, 7);
    EXPECT_EQ(cl->_target.Get(), copy->Find("child"));
    EXPECT_EQ(copy->Find("child")->GetComponent<Linker>()->_target.Get(), &outside);
}

TEST(NodeTest, RefsReadNullOnceTheObjectIsFreed) {
    Engine engine;
    Node* n = engine.GetScene().CreateNode("n");
    Ref<Node> ref(n);
    n->Destroy();
    EXPECT_EQ(ref.Get(), n) << "still there until the frame ends";
    engine.Frame(1.0 / 120);
    EXPECT_EQ(ref.Get(), nullptr);
}
