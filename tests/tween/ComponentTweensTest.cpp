/*
 * Runs alpha and camera-size tweens on three components at once and reads the values halfway. One
 * component is then destroyed in mid-fade, which must end its tween and leave the others running.
 * A null target gives a handle that is inactive from the start.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/ui/OpacityGroup.h"
#include "tests/tween/TweenFixture.h"

using namespace Torvane::Engine;
using TweenTesting::TweenFixture;

namespace {

TEST_F(TweenFixture, ComponentsFadeAndResizeAndDieWithTheirTweens) {
    auto* sprite = node->AddComponent<SpriteRenderer>();
    auto* camera = engine.GetScene().CreateNode("camera")->AddComponent<Camera>();
    auto* group = engine.GetScene().CreateNode("dialog")->AddComponent<OpacityGroup>();
    camera->SetOrthographicSize(5.4f);
    TweenAlpha(sprite, 0, 0.5f).SetEase(Ease::Linear);
    TweenOrthographicSize(camera, 2.7f, 0.5f).SetEase(Ease::Linear);
    Tween fade = TweenAlpha(group, 0, 1).SetEase(Ease::Linear);
    StepTo(0.25);
    EXPECT_NEAR(sprite->Alpha(), 0.5f, 1e-4);
    EXPECT_NEAR(camera->OrthographicSize(), 4.05f, 1e-4);
    EXPECT_NEAR(group->Alpha(), 0.75f, 1e-4);
    // Here 0.75 s of the group's fade is still to run, so the handle is inactive at 0.5 because
    // its component went, not because it finished.
    group->Destroy();
    StepTo(0.5);
    EXPECT_NEAR(sprite->Alpha(), 0, 1e-4);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(TweenAlpha(static_cast<SpriteRenderer*>(nullptr), 1, 1).IsActive());
}

}  // namespace
