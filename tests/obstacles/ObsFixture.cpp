/*
 * Builds the level, the physics world and the objects that the obstacle tests work on. SetUp must
 * run first, then ShowCatLevel, because the builders hang their nodes below the root of the level
 * being shown. Objects come either from code, node by node, or from a shipped template that is
 * copied into the test's content together with the parts it names.
 */
#include "tests/obstacles/ObsFixture.h"

#include <fstream>
#include <sstream>

#include "engine/assets/TemplateAsset.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "tests/play/PlayFakes.h"

namespace Torvane::Test {

using namespace Torvane::Engine;

void ObsFixture::SetUp() {
    PlayFixture::SetUp();
    physics = PhysicsWorld::Install(*engine);
    TypeRegistry::Instance().Register<TaggedObs>("TaggedObs");
    TypeRegistry::Instance().Register<TestMutual>("TestMutual");
}

void ObsFixture::ShowCatLevel(Vec2 catPos) {
    // Both boxes stand on the node's position: the solid one covers y 0 to 1 and the trigger y 0
    // to 1.2, reaching 0.1 further out on each side. Gravity scale 0 keeps the cat at the height
    // where a test puts it.
    WriteLevel("obs", R"({"name": "Level", "components": [{"type": "RescueGame"}],
      "children": [{"name": "Red", "transform": {"position": [)" +
                          std::to_string(catPos.x) + ", " + std::to_string(catPos.y) + R"(, 0]},
        "components": [{"type": "FakeCat"}, {"type": "Rigidbody2D", "gravityScale": 0},
          {"type": "BoxCollider2D", "size": [0.6, 1], "offset": [0, 0.5]},
          {"type": "BoxCollider2D", "size": [0.8, 1.2], "offset": [0, 0.6], "isTrigger": true}]}]})");
    ShowLevel("obs");
    cat = Level("Red");
}

Node* ObsFixture::Make(const std::string& name, Vec2 pos) {
    Node* n = Root()->GetNode()->CreateChild(name);
    n->SetPosition(pos);
    return n;
}

BoxCollider2D* ObsFixture::AddBox(Node* n, Vec2 size, bool trigger) {
    auto* b = n->AddComponent<BoxCollider2D>();
    b->SetSize(size);
    b->SetTrigger(trigger);
    return b;
}

Node* ObsFixture::PlaceTemplate(const std::string& name, Vec2 pos, const std::function<void(Node*)>& setup) {
    const std::string key = "Assets/Prefabs/obstacles/" + name + ".prefab";
    // Returns the text as well as writing it, so the caller can search it for further parts
    // without reading the file again.
    auto copy = [this](const std::string& k) {
        std::ifstream in(std::string(TORVANE_SOURCE_CONTENT) + "/" + k, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        content.Write(k, text.str());
        return text.str();
    };
    // The art it names as well (drawn sizes come from it: a spike row is spaced by its art), and
    // the templates it instances, with theirs.
    std::function<void(const std::string&)> copyWithParts = [&](const std::string& k) {
        const std::string text = copy(k);
        for (const std::string ext : {".shape\"", ".skel\"", ".prefab\""})
            for (size_t end = text.find(ext); end != std::string::npos; end = text.find(ext, end + 1)) {
                const size_t open = text.rfind('"', end);
                if (open == std::string::npos) continue;
                // Cuts out the path between its quotes. For "a.shape" in quotes at the start of
                // the text, open is 0, end is 2 and ext has 7 characters with its quote, so the
                // length is 2 + 7 - 1 - 0 - 1 = 7, which is a.shape.
                const std::string part = text.substr(open + 1, end + ext.size() - 1 - open - 1);
                if (ext == ".prefab\"")
                    copyWithParts(part);
                else
                    copy(part);
            }
    };
    copyWithParts(key);
    auto tpl = store->LoadNow<TemplateAsset>(key);
    // Built under a sleeping holder, so that nothing wakes before the setup has run.
    Node* holder = Root()->GetNode()->CreateChild("Holder");
    holder->SetActive(false);
    Node* n = Instantiate(tpl->Root(), holder);
    n->SetPosition(pos);
    // An empty std::function must not be called, as it would throw; the default argument is such
    // an empty one.
    if (setup) setup(n);
    // Leaving the sleeping holder is what lets the instance wake, so this comes after the setup.
    // It also comes before the holder is destroyed, since the instance is still its child until
    // then.
    n->SetParent(Root()->GetNode(), true);
    holder->Destroy();
    return n;
}

Rigidbody2D* ObsFixture::AddBody(Node* n, RigidbodyType2D type) {
    auto* b = n->AddComponent<Rigidbody2D>();
    b->SetBodyType(type);
    return b;
}

}  // namespace Torvane::Test
