/*
 * Moves a focus between buttons with keys and presses the focused one. Process runs once a frame
 * in a fixed order: a new touch turns keyboard mode off, the focus is checked against the live
 * scope, the keys go to Navigate and Submit, and the ring is brought into line. Scopes and buttons
 * are gathered afresh from the node tree at each use, so only the focused node, its scope, the
 * ring and the mode flag carry over between frames.
 */
#include "engine/ui/FocusNavigator.h"

#include <cmath>
#include <limits>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiService.h"

namespace Torvane::Engine {

namespace {

constexpr const char* kRingName = "FocusRing";
constexpr float kRingMargin = 14;  // canvas units around the button
constexpr float kRingWidth = 9;
const Color kRingColor{1.0f, 0.82f, 0.25f, 1};

// Takes null, so the result of GetComponent can be passed straight in.
bool Pressable(Button* b) {
    return b && b->IsActiveAndEnabled() && !b->GetNode()->IsDestroying() && b->GetNode()->ActiveInHierarchy() &&
           b->IsInteractable();
}

Vec2 CenterOf(const Node* node) {
    if (auto* rt = node->GetComponent<RectTransform>()) return rt->ScreenRect().Center();
    Vec3 p = node->Position();
    return {p.x, p.y};
}

// Depth-first in drawing order; the last scope met is the one drawn on top.
void CollectScopes(Node* node, std::vector<FocusScope*>& out) {
    // An inactive node rules out its whole subtree. A scope is added before those nested in it, so
    // the inner one comes later and is tried first by LiveScope.
    if (!node->ActiveInHierarchy() || node->IsDestroying()) return;
    if (auto* s = node->GetComponent<FocusScope>(); s && s->Enabled()) out.push_back(s);
    for (size_t i = 0; i < node->ChildCount(); ++i) CollectScopes(node->Child(i), out);
}

void CollectButtons(Node* node, const FocusScope& scope, std::vector<Button*>& out) {
    // Skipping a node skips everything below it too. Parents come before children and siblings
    // keep their order, which is what makes the front of the list the default start.
    if (!node->ActiveInHierarchy() || node->IsDestroying() || scope.IsSkipped(node)) return;
    // A scope inside the scope owns its own buttons.
    if (auto* inner = node->GetComponent<FocusScope>(); inner && inner != &scope && inner->Enabled()) return;
    if (auto* b = node->GetComponent<Button>(); Pressable(b)) out.push_back(b);
    for (size_t i = 0; i < node->ChildCount(); ++i) CollectButtons(node->Child(i), scope, out);
}

}  // namespace

FocusNavigator* FocusNavigator::Install(Engine& engine) {
    FocusNavigator* nav = engine.SetService(std::make_unique<FocusNavigator>());
    // After the pointer: a tap in this frame wins over keyboard mode.
    engine.AddStageHook(
        Stage::PointerEvents, [nav] { nav->Process(); }, 50);
    return nav;
}

FocusNavigator* FocusNavigator::Current() {
    Engine* e = Engine::Current();
    return e ? e->Service<FocusNavigator>() : nullptr;
}

std::vector<Button*> FocusNavigator::Candidates(FocusScope& scope) const {
    std::vector<Button*> out;
    CollectButtons(scope.GetNode(), scope, out);
    return out;
}

FocusScope* FocusNavigator::LiveScope() const {
    UiService* ui = UiService::Current();
    if (!ui) return nullptr;
    std::vector<FocusScope*> scopes;
    for (Canvas* c : ui->SortedCanvases()) CollectScopes(c->GetNode(), scopes);
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
        FocusScope* s = *it;
        // A scope that may not be interacted with is passed over, as is one with neither a
        // pressable button nor an active fallback; the next one down then gets the keys.
        if (!OpacityGroup::AllowsInteraction(s->GetNode())) continue;
        if (!const_cast<FocusNavigator*>(this)->Candidates(*s).empty()) return s;
        if (Node* f = s->fallback.Get(); f && f->ActiveInHierarchy()) return s;
    }
    return nullptr;
}

Node* FocusNavigator::StartNode(FocusScope& scope) const {
    auto buttons = const_cast<FocusNavigator*>(this)->Candidates(scope);
    // The scope's chosen first node counts only while it is among the candidates; otherwise the
    // first button in tree order is used, or null if there is none.
    if (Node* f = scope.first.Get())
        for (Button* b : buttons)
            if (b->GetNode() == f) return f;
    return buttons.empty() ? nullptr : buttons.front()->GetNode();
}

void FocusNavigator::Focus(Node* buttonNode) {
    // Listeners hear only of real changes. They are called last, when the scrolling and the ring
    // are already done.
    if (focused_.Get() == buttonNode) return;
    focused_.Reset(buttonNode);
    if (buttonNode) ScrollIntoView(buttonNode);
    if (active_) ShowRing();
    onFocusChanged.Invoke(buttonNode);
}

void FocusNavigator::Navigate(Move move) {
    FocusScope* scope = LiveScope();
    if (!scope) return;
    bool wasActive = active_;
    active_ = true;
    Node* cur = focused_.Get();
    auto buttons = Candidates(*scope);
    bool curValid = cur && std::any_of(buttons.begin(), buttons.end(), [cur](Button* b) { return b->GetNode() == cur; });
    // The first key shows where the focus is before it moves anything.
    if (!curValid || !wasActive) {
        // Recording the scope here keeps Process from taking it for a new one in the next frame
        // and sending the focus back to the start.
        scope_.Reset(scope);
        Focus(curValid ? cur : StartNode(*scope));
        // Focus returns early when the node is already focused, so the ring has to be asked for
        // separately.
        ShowRing();
        return;
    }
    Vec2 d = move == Move::Up     ? Vec2{0, 1}
             : move == Move::Down ? Vec2{0, -1}
             : move == Move::Left ? Vec2{-1, 0}
                                  : Vec2{1, 0};
    Vec2 from = CenterOf(cur);
    Node* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : buttons) {
        Node* n = b->GetNode();
        if (n == cur) continue;
        Vec2 v = CenterOf(n) - from;
        float along = v.x * d.x + v.y * d.y;
        // Leaves out buttons behind the current one or level with it.
        if (along <= 1) continue;
        float across = std::fabs(v.x * d.y - v.y * d.x);
        // Straight ahead beats a nearer button off to the side.
        float score = along + across * 2.5f;
        if (score < bestScore) bestScore = score, best = n;
    }
    // With nothing in that direction the focus stays put; it does not wrap round.
    if (best) Focus(best);
}

void FocusNavigator::Submit() {
    FocusScope* scope = LiveScope();
    if (!scope) return;
    Node* target = focused_.Get();
    auto buttons = Candidates(*scope);
    bool valid = target &&
                 std::any_of(buttons.begin(), buttons.end(), [target](Button* b) { return b->GetNode() == target; });
    if (!valid) target = StartNode(*scope);
    // StartNode gives null only when the scope has no candidates, so the fallback is never
    // preferred to a pressable button.
    if (!target) target = scope->fallback.Get();
    if (!target) return;
    if (Button* b = target->GetComponent<Button>(); b && b->IsInteractable()) b->onClick.Invoke();
}

void FocusNavigator::Process() {
    // A finger or the mouse puts the keyboard focus away.
    for (const Touch& t : Input::Touches())
        if (t.phase == TouchPhase::Began) {
            // The focused node is kept, so the next arrow key can show the ring where it was.
            active_ = false;
            HideRing();
            break;
        }
    // The live scope changed (a dialog opened or closed): the focus starts on its first button.
    FocusScope* live = (active_ || focused_.Get()) ? LiveScope() : nullptr;
    // Also true when the remembered scope has died and another is live, since its reference then
    // reads as null.
    if (live != scope_.Get()) {
        scope_.Reset(live);
        Focus(live ? StartNode(*live) : nullptr);
    } else if (Node* f = focused_.Get(); f && (!f->ActiveInHierarchy() || f->IsDestroying())) {
        Focus(live ? StartNode(*live) : nullptr);
    }
    if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::DPadUp)) Navigate(Move::Up);
    if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetKeyDown(KeyCode::DPadDown)) Navigate(Move::Down);
    if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::DPadLeft)) Navigate(Move::Left);
    if (Input::GetKeyDown(KeyCode::RightArrow) || Input::GetKeyDown(KeyCode::DPadRight)) Navigate(Move::Right);
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::GamepadA)) {
        if (!active_ && LiveScope()) {
            // Enter without a visible focus presses the natural button and shows the ring on it.
            active_ = true;
        }
        Submit();
    }
    // After Enter with no focus yet, the ring waits for the next frame, when the scope check above
    // picks a start node.
    if (active_ && focused_.Get())
        ShowRing();
    else
        HideRing();
}

void FocusNavigator::ShowRing() {
    Node* target = focused_.Get();
    if (!target || target->IsDestroying()) return HideRing();
    Node* ring = ring_.Get();
    // Process calls this every frame; leaving a fitting ring alone keeps its animation from
    // starting again each time.
    if (ring && ring->Parent() == target && !ring->IsDestroying()) return;
    HideRing();
    // As a child of the button, the ring follows its position, size and scale.
    ring = target->CreateChild(kRingName);
    auto* rt = ring->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    // Stretched anchors plus 28 units give 14 on each side: a 200 x 80 button gets a 228 x 108
    // ring.
    rt->sizeDelta = {kRingMargin * 2, kRingMargin * 2};
    auto* img = ring->AddComponent<UiImage>();
    // The ring lies over the button and must not take its pointer events.
    img->raycastTarget = false;
    // The fill is fully transparent, so only the outline is seen.
    img->color = {1, 1, 1, 0};
    img->outlineWidth = kRingWidth;
    img->outlineColor = kRingColor;
    img->fill = ImageFill::RoundRect;
    img->cornerRadius = 30;
    if (auto* own = target->GetComponent<UiImage>()) {
        img->fill = own->fill == ImageFill::Ellipse ? ImageFill::Ellipse : ImageFill::RoundRect;
        // The margin is added to the radius to keep the curves parallel: 16 on the button becomes
        // 30 on the ring.
        img->cornerRadius = own->cornerRadius + kRingMargin;
    }
    ring_.Reset(ring);
    // A slow breath, on unscaled time: menus animate while the game is paused.
    Tween::Scale(ring, 1.04f, 0.45f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine).SetIgnoreTimeScale();
}

void FocusNavigator::HideRing() {
    if (Node* ring = ring_.Get()) {
        // The scale animation loops without end, so it is stopped before its node is destroyed.
        Tween::Kill(ring);
        ring->Destroy();
    }
    ring_.Reset();
}

void FocusNavigator::ScrollIntoView(Node* node) {
    auto* item = node->GetComponent<RectTransform>();
    if (!item) return;
    for (Node* p = node->Parent(); p; p = p->Parent()) {
        auto* sv = p->GetComponent<ScrollView>();
        // Other parents are passed by until an enabled vertical scroll view turns up; only that
        // nearest one is scrolled.
        if (!sv || !sv->Enabled() || !sv->vertical) continue;
        RectTransform* content = sv->content.Get();
        RectTransform* view = sv->viewport.Get() ? sv->viewport.Get() : p->GetComponent<RectTransform>();
        if (!content || !view) return;
        UiRect ir = item->ScreenRect(), vr = view->ScreenRect();
        // Screen size of one content unit. The rectangles are compared in screen space, while the
        // content is moved in its own units.
        float unit = content->Rect().height > 0 ? content->ScreenRect().height / content->Rect().height : 1;
        if (unit <= 0) return;
        float margin = 24 * unit, shift = 0;
        // With a unit of 2 the margin is 48. An item top at 1000 against a view top at 900 gives a
        // shift of 148, so the content moves down 74 units. An item too tall for the view is
        // aligned by its top, as this test comes first.
        if (ir.y + ir.height > vr.y + vr.height - margin)
            shift = (ir.y + ir.height) - (vr.y + vr.height - margin);
        else if (ir.y < vr.y + margin)
            shift = ir.y - (vr.y + margin);
        if (shift != 0) {
            sv->StopMovement();
            content->SetAnchoredPosition(content->anchoredPosition - Vec2{0, shift / unit});
        }
        return;
    }
}

}  // namespace Torvane::Engine
