/*
 * Builds a small game scene for each test, drives it frame by frame and takes it apart again.
 * SetUp registers types, resets global state, installs the asset store and preferences on a new
 * engine, then wires the node tree into the game controller. A test next writes level files, shows
 * the level and steps frames. The UI registry holds plain pointers to the fakes and the
 * controller, so both ends of a test reset it.
 */
#include "tests/play/PlayFixture.h"

#include "bridge/NativeBridgeManager.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "game/GameTypes.h"
#include "game/catalogue/LoadUtil.h"
#include "game/catalogue/ResConfig.h"
#include "game/play/LevelPhysics.h"
#include "ui/registry/MessageManager.h"
#include "ui/registry/UIManager.h"

namespace Torvane::Test {

using namespace Torvane::Engine;

void PlayFixture::SetUp() {
    RegisterEngineTypes(TypeRegistry::Instance());
    Game::RegisterGameTypes(TypeRegistry::Instance());
    RegisterPlayFakes();
    Screen::SetSize(1920, 1080);
    NativeBridge::NativeBridgeManager::SetDesktopBanner(0);
    // A fixed seed and a clock set back to its start give each test the same random sequence and
    // times, whichever tests ran before it.
    Random::Seed(7);
    Time::Reset();
    engine = std::make_unique<Torvane::Engine::Engine>();
    AssetStore::Options o;
    o.contentDir = content.Path();
    o.waitForLoads = true;
    store = &AssetStore::Install(*engine, o);
    Preferences::Options p;
    p.dataDir = data.Path();
    p.syncToDisk = false;
    Preferences::Install(*engine, p);
    Config::ResConfig::InitRes();
    // The registries are static and outlive a test, so they are emptied before this fixture's
    // fakes are put in.
    HomeUI::UIManager::Reset();
    HomeUI::MessageManager::Reset();
    HomeUI::UIManager::SetIMainUi(&mainUi);
    HomeUI::UIManager::SetIControlUi(&controlUi);

    content.Write("Assets/Prefabs/flag/PlayerFlag.prefab",
                  R"({"name": "PlayerFlag", "components": [{"type": "PlayerFlagBean"}]})");

    Scene& scene = engine->GetScene();
    Node* panel = scene.CreateNode("ControlUI");
    input = panel->AddComponent<Game::KeyboardInput>();
    controlUi.input = input;

    Node* layer = scene.CreateNode("Game");
    Node* cams = layer->CreateChild("Cameras");
    camera = cams->CreateChild("GameCamera")->AddComponent<Camera>();
    camera->GetNode()->SetLocalPosition({0, 0, -10});
    maskCamera = cams->CreateChild("MaskCamera")->AddComponent<Camera>();
    walls = layer->CreateChild("Walls");
    // Where the real scene's left edge wall stands, clear of the objects tests place.
    Node* left = walls->CreateChild("Left");
    left->SetLocalPosition({-10.1f, 0, 0});
    wall = left->AddComponent<BoxCollider2D>();
    // One unit wide and centred at x = -10.1, the wall has its inner face at x = -9.6.
    wall->SetSize({1, 30});
    Node* holder = layer->CreateChild("GameTf");
    Node* cover = layer->CreateChild("FrontCover");
    cover->SetActive(false);
    Node* adorn = layer->CreateChild("Adorn");
    Node* protos = layer->CreateChild("AdornPrototypes");
    gc = layer->AddComponent<Game::GameControl>();
    gc->GameCamera.Reset(camera);
    gc->GameMaskCamera.Reset(maskCamera);
    gc->WallTf.Reset(walls);
    gc->GameTf.Reset(holder);
    gc->_frontCover.Reset(cover);
    gc->_adorn.Reset(adorn);
    // The decoration prototypes stay inactive under a parent of their own, apart from the Adorn
    // holder. The list counts from 0, so index 0 holds Adorn1 and index 3 holds Adorn4.
    for (int i = 1; i <= 4; ++i) {
        Node* proto = protos->CreateChild("Adorn" + std::to_string(i));
        proto->SetActive(false);
        gc->_gameAdorn.emplace_back(proto);
    }
    HomeUI::UIManager::SetIGameControl(gc);
    // The layer starts hidden, and this one frame lets the engine process the new nodes before a
    // test shows a level.
    layer->SetActive(false);
    Step();
}

void PlayFixture::TearDown() {
    // Goes before the engine is destroyed, because the registry still points at the controller
    // that lives in the engine's scene.
    HomeUI::UIManager::Reset();
    engine.reset();
    Util::LoadUtil::Reset();
    Game::LevelPhysics::SetGravity(Game::LevelPhysics::kGravity);
    NativeBridge::NativeBridgeManager::SetDesktopBanner(0);
    Screen::SetSize(1920, 1080);
}

void PlayFixture::WriteLevel(const std::string& res, const std::string& rootJson, const std::string& triggersJson,
                             const std::string& textJson) {
    content.Write("Brain_Lv/" + res + "/game.prefab", rootJson);
    if (!triggersJson.empty()) content.Write("Brain_Lv/" + res + "/GameAsset.asset", triggersJson);
    if (!textJson.empty()) content.Write("Brain_Lv/" + res + "/text.json", textJson);
}

void PlayFixture::ShowLevel(const std::string& res, int maxFrames) {
    auto tpl = store->LoadNow<TemplateAsset>("Brain_Lv/" + res + "/game.prefab");
    gc->ShowGameLayer(tpl, Bean::LevelInfo{Bean::LevelType::Brain, res}, {});
    // Stops at the first frame where the root exists and play has begun. Running out of frames is
    // not reported, so a test that depends on the level should check Root().
    for (int i = 0; i < maxFrames && !(Root() && gc->IsPlaying()); ++i) Step();
}

void PlayFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Frame(1.0 / 120.0);
}

// Adding 0.5 rounds to the nearest whole frame instead of cutting down: 0.55 s is 66 frames, and
// 0.1 s is 12.
void PlayFixture::StepSeconds(double seconds) { Step(static_cast<int>(seconds * 120 + 0.5)); }

}  // namespace Torvane::Test
