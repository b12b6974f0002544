/*
 * Builds node trees from JSON templates and checks that the physics settings arrive in working
 * bodies, colliders and joints. The types are registered first, then a template is built into a
 * prototype, and a copy of that is put in the scene and stepped. The second test gives the builder
 * settings of the wrong kind and expects a LoadError.
 */
#include "tests/physics/PhysicsFixture.h"

#include "engine/assets/TemplateBuilder.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/FixedJoint2D.h"

#include <box2d/box2d.h>

using namespace PhysicsTesting;

namespace {
// Stands in for the lookup of nested templates that Build asks for. It throws and so never has to
// return a node.
const Node& NoNested(const std::string& key) { throw LoadError("no nested templates here: " + key); }
}  // namespace

TEST_F(PhysicsTest, TemplateSettingsReachTheBodies) {
    RegisterEngineTypes(TypeRegistry::Instance());
    // The cat's joint is switched off, so the cat falls freely and its speed can be predicted
    // below.
    Json doc = Json::parse(R"({
        "name": "Level",
        "children": [
          {"name": "Platform", "transform": {"position": [0, 0]},
           "components": [
             {"type": "Rigidbody2D", "bodyType": 1, "velocity": [1, 0]},
             {"type": "BoxCollider2D", "size": [4, 0.5], "material": {"friction": 0.9, "bounciness": 0}}]},
          {"name": "Cat", "layer": 8, "transform": {"position": [0, 3]},
           "components": [
             {"type": "Rigidbody2D", "mass": 5, "freezeRotation": true, "gravityScale": 2},
             {"type": "CapsuleCollider2D", "size": [0.5, 1], "offset": [0, 0.5], "direction": 0},
             {"type": "FixedJoint2D", "connectedBody": {"ref": "Platform"}, "enabled": false}]}
        ]})");
    std::unique_ptr<Node> tree = TemplateBuilder::Build(doc, "Level", NoNested);
    // The template is a prototype: copies of it live in the scene.
    Node* level = Instantiate(*tree, S().Root());
    Node* platform = level->Find("Platform");
    Node* cat = level->Find("Cat");
    auto* prb = platform->GetComponent<Rigidbody2D>();
    auto* crb = cat->GetComponent<Rigidbody2D>();
    EXPECT_EQ(prb->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(prb->Velocity(), Vec2(1, 0));
    EXPECT_FLOAT_EQ(platform->GetComponent<BoxCollider2D>()->Friction(), 0.9f);
    EXPECT_TRUE(crb->FreezeRotation());
    // A missing body counts as mass 0, so the check fails without asking for the mass.
    EXPECT_NEAR(crb->Body() ? crb->Mass() : 0, 5.0f, 1e-6f);
    EXPECT_EQ(cat->GetComponent<CapsuleCollider2D>()->Layer(), Physics2D::NameToLayer("Player"));
    auto* joint = cat->GetComponent<FixedJoint2D>();
    // prb was found under the copy, so a reference still aimed at the prototype's platform would
    // fail here.
    EXPECT_EQ(joint->ConnectedBody(), prb) << "the reference points into the copy";
    EXPECT_FALSE(joint->IsConnected());
    Steps(10);
    EXPECT_TRUE(crb->Body()->IsEnabled());
    // Ten steps of 0.02 s make 0.2 s, so the speed is -9.8 * 2 * 0.2 = -3.92. The cat has dropped
    // about 0.4 by then and is still well above the platform.
    EXPECT_NEAR(crb->Velocity().y, -9.8f * 2 * 0.2f, 0.01f) << "gravity scale 2";
    EXPECT_NEAR(platform->Position().x, 0.2f, 1e-4f);
    // The prototype itself has no bodies.
    EXPECT_EQ(tree->Find("Cat")->GetComponent<Rigidbody2D>()->Body(), nullptr);
}

TEST_F(PhysicsTest, TemplateRejectsMistypedPhysicsSettings) {
    RegisterEngineTypes(TypeRegistry::Instance());
    // One mistake each: text for a size, a misspelt field name, and a boolean for a number inside
    // a nested object.
    for (const char* bad : {R"({"components": [{"type": "BoxCollider2D", "size": "big"}]})",
                            R"({"components": [{"type": "Rigidbody2D", "mas": 1}]})",
                            R"({"components": [{"type": "CircleCollider2D", "material": {"friction": true}}]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(TemplateBuilder::Build(Json::parse(bad), "T", NoNested), LoadError);
    }
}
