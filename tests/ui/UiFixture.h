#pragma once
// A headless engine with the UI installed and a finger source the test drives: fingers go down,
// move and up at screen points (bottom-left pixels) and stay reported while held.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiService.h"

namespace Torvane::Engine::Testing {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Canvas::SetScreenSize({1920, 1080});
        ui = UiService::Install(engine);
        ui->SetScreenSizeSource(nullptr);  // tests set the canvas size themselves
        events = EventSystem::Current();
        events->SetTouchSource([this] { return TakeTouches(); });
    }

    Node* MakeCanvas(float match = 0.5f) {
        Node* n = engine.GetScene().CreateNode("Canvas");
        n->AddComponent<Canvas>()->matchWidthOrHeight = match;
        return n;
    }
    // A rectangle anchored at its parent's centre, at `pos` (canvas units) with `size`.
    static RectTransform* Element(Node* parent, const char* name, Vec2 pos, Vec2 size, bool image = true) {
        Node* n = parent->CreateChild(name);
        auto* rt = n->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->anchoredPosition = pos;
        rt->Apply();
        if (image) n->AddComponent<UiImage>();
        return rt;
    }

    void Down(int id, Vec2 p) {
        Queue(id, TouchPhase::Began, p);
        Step();
    }
    void Move(int id, Vec2 p) {
        Queue(id, TouchPhase::Moved, p);
        Step();
    }
    void Up(int id, Vec2 p) {
        Queue(id, TouchPhase::Ended, p);
        Step();
    }
    // Moves in `steps` frames from the finger's place to `to`.
    void DragTo(int id, Vec2 to, int steps) {
        Vec2 from = held_[id];
        for (int i = 1; i <= steps; ++i) Move(id, Vec2::Lerp(from, to, static_cast<float>(i) / steps));
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 120.0);
    }

    Engine engine;
    UiService* ui = nullptr;
    EventSystem* events = nullptr;

private:
    void Queue(int id, TouchPhase phase, Vec2 p) {
        pending_[id] = {id, phase, p, p - held_[id], p};
        held_[id] = p;
    }
    std::vector<Touch> TakeTouches() {
        std::vector<Touch> out;
        for (auto& [id, t] : pending_) out.push_back(t);
        for (auto& [id, p] : held_)
            if (!pending_.count(id)) out.push_back({id, TouchPhase::Stationary, p, {}, p});
        for (auto& [id, t] : pending_)
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) held_.erase(id);
        pending_.clear();
        return out;
    }
    std::map<int, Touch> pending_;
    std::map<int, Vec2> held_;
};

}  // namespace Torvane::Engine::Testing
