/*
 * Fills the registry it is given with the engine layer's component types, tying each C++ type to a
 * string name.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFit.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/UiSkeleton.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/HorizontalPager.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Torvane::Engine {

// Every component type of the engine layer, one line each.
void RegisterEngineTypes(TypeRegistry& registry) {
    // The type is spelled out as a template argument because the string cannot supply it. Only
    // this line ties the two together, so a misspelt string still compiles. A new component needs
    // its header included above as well as a line here.
    registry.Register<AudioSource>("AudioSource");
    registry.Register<Camera>("Camera");
    registry.Register<CameraFit>("CameraFit");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<SkeletonAnimation>("SkeletonAnimation");
    registry.Register<SkeletonRenderer>("SkeletonRenderer");
    // The physics types are registered one by one: the body, each collider shape and the joint
    // have separate names.
    registry.Register<Rigidbody2D>("Rigidbody2D");
    registry.Register<BoxCollider2D>("BoxCollider2D");
    registry.Register<CapsuleCollider2D>("CapsuleCollider2D");
    registry.Register<CircleCollider2D>("CircleCollider2D");
    registry.Register<PolygonCollider2D>("PolygonCollider2D");
    registry.Register<EdgeCollider2D>("EdgeCollider2D");
    registry.Register<FixedJoint2D>("FixedJoint2D");
    registry.Register<Canvas>("Canvas");
    registry.Register<RectTransform>("RectTransform");
    // The one entry whose string differs from its C++ type: UiImage goes by "Image", and nothing
    // here registers "UiImage". Renaming the class need not touch the string.
    registry.Register<UiImage>("Image");
    registry.Register<Label>("Label");
    registry.Register<Button>("Button");
    registry.Register<TouchButton>("TouchButton");
    registry.Register<ScrollView>("ScrollView");
    registry.Register<HorizontalPager>("HorizontalPager");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
    registry.Register<ContentSizeFitter>("ContentSizeFitter");
    registry.Register<LayoutElement>("LayoutElement");
    registry.Register<OpacityGroup>("OpacityGroup");
    registry.Register<RectMask>("RectMask");
    registry.Register<FocusScope>("FocusScope");
    // Registered separately from SkeletonRenderer above; the two are distinct types with distinct
    // names.
    registry.Register<UiSkeleton>("UiSkeleton");
}

}  // namespace Torvane::Engine
