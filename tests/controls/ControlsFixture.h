#pragma once
// A headless engine with input, tweens and the UI, driven by injected fingers (screen pixels,
// bottom-left origin, on a 1920 x 1080 screen where one canvas unit is one pixel).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiService.h"
#include "game/GameTypes.h"

namespace Torvane::Test {

class ControlsFixture : public ::testing::Test {
protected:
    ControlsFixture() {
        Engine::RegisterEngineTypes(Engine::TypeRegistry::Instance());
        Game::RegisterGameTypes(Engine::TypeRegistry::Instance());
        Engine::Input::Reset();
        Engine::Canvas::SetScreenSize({1920, 1080});
        Engine::InputService::Install(engine);
        Engine::TweenService::Install(engine);
        ui = Engine::UiService::Install(engine);
        ui->SetScreenSizeSource(nullptr);
    }
    ~ControlsFixture() override { Engine::Input::Reset(); }

    Engine::Node* MakeCanvas() {
        Engine::Node* n = engine.GetScene().CreateNode("Canvas");
        n->AddComponent<Engine::Canvas>();
        return n;
    }
    // A rectangle at `pos` from its parent's centre (canvas units), with a picture.
    static Engine::RectTransform* Element(Engine::Node* parent, const char* name, Engine::Vec2 pos, Engine::Vec2 size) {
        Engine::Node* n = parent->CreateChild(name);
        auto* rt = n->AddComponent<Engine::RectTransform>();
        rt->sizeDelta = size;
        rt->anchoredPosition = pos;
        rt->Apply();
        n->AddComponent<Engine::UiImage>();
        return rt;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 120.0);
    }
    void Down(int id, Engine::Vec2 p) {
        Engine::Input::InjectFingerDown(id, p);
        Step();
    }
    void Move(int id, Engine::Vec2 p) {
        Engine::Input::InjectFingerMove(id, p);
        Step();
    }
    void Up(int id, Engine::Vec2 p) {
        Engine::Input::InjectFingerUp(id, p);
        Step();
    }
    // Moves a held finger from `from` to `to` in `steps` frames.
    void DragTo(int id, Engine::Vec2 from, Engine::Vec2 to, int steps = 6) {
        for (int i = 1; i <= steps; ++i) Move(id, Engine::Vec2::Lerp(from, to, static_cast<float>(i) / steps));
    }

    Engine::Engine engine;
    Engine::UiService* ui = nullptr;
};

}  // namespace Torvane::Test
