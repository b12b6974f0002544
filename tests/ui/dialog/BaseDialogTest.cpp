/*
 * Opens probe dialogs on a home top layer in the headless engine and checks how they close: by the
 * back key, a backdrop tap, Dismiss or the clearing of the layer. Probes write their show and hide
 * hooks to a journal at file scope, so the order can still be compared when the dialogs are gone.
 * UIManager and MessageManager are shared between tests, so the fixture resets both before and
 * after a test. Starting and fading take frames, hence the steps between an action and its check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenService.h"
#include "engine/ui/Button.h"
#include "engine/ui/OpacityGroup.h"
#include "tests/ui/UiFixture.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/registry/IVideoRewarded.h"
#include "ui/registry/MessageManager.h"
#include "ui/registry/UIManager.h"

using namespace Torvane;
using namespace Torvane::Engine;
using namespace Torvane::HomeUI;

namespace {

std::vector<std::string> journal;

struct ProbeDialog : BaseDialog, IVideoRewarded {
    std::string name;
    bool outCancelReady = true;
    int videos = 0;
    void HideEnd() override { journal.push_back(name + ":HideEnd"); }
    void ShowEnd() override { journal.push_back(name + ":ShowEnd"); }
    bool IsResponseOutCancel() override { return outCancelReady; }
    void OnVideoRewardedCallback(const std::string&) override { ++videos; }
    void OnStart() override { MessageManager::AddVideoRewardedCallback(this); }
};

class BaseDialogTest : public Testing::UiFixture {
protected:
    BaseDialogTest() {
        TweenService::Install(engine);
        UIManager::Reset();
        MessageManager::Reset();
        journal.clear();
        Node* canvas = MakeCanvas();
        layer = Element(canvas, "HomeTop", {0, 0}, {1920, 1080}, false)->GetNode();
        UIManager::SetHomeTopLayer(layer);
    }
    // This body runs before the base fixture's engine is destroyed, so both registries let go of
    // the dialogs while the engine still exists.
    ~BaseDialogTest() override {
        UIManager::Reset();
        MessageManager::Reset();
    }
    ProbeDialog* Open(const std::string& name, bool backdrop = true) {
        Node* n = Element(layer, name.c_str(), {0, 0}, {1920, 1080}, false)->GetNode();
        if (backdrop) {
            Node* bg = Element(n, "Bg", {0, 0}, {1920, 1080})->GetNode();
            Element(n, "Panel", {0, 0}, {600, 400});
            auto* d = n->AddComponent<ProbeDialog>();
            d->bgObj.Reset(bg);
            d->name = name;
            d->Show(layer);
            return d;
        }
        auto* d = n->AddComponent<ProbeDialog>();
        d->name = name;
        d->Show(layer);
        return d;
    }
    void Settle() { Step(60); }  // longer than any fade
    Node* layer = nullptr;
};

TEST_F(BaseDialogTest, BackKeyClosesOnlyTheTopDialogThenTheOneBelow) {
    // Declarators initialise left to right, so Settings opens last and is on top. A Ref is
    // expected to give null once its dialog is destroyed, where a raw pointer would dangle.
    Ref<ProbeDialog> menu(Open("Menu")), settings(Open("Settings"));
    Settle();
    ASSERT_EQ(UIManager::EscapeCallbackCount(), 2u);
    EXPECT_TRUE(UIManager::OnEscapeCallback());
    Settle();
    EXPECT_FALSE(settings.Get());
    EXPECT_TRUE(menu.Get());
    EXPECT_TRUE(UIManager::OnEscapeCallback());
    Settle();
    EXPECT_FALSE(menu.Get());
    EXPECT_FALSE(UIManager::OnEscapeCallback());
    EXPECT_EQ(journal, (std::vector<std::string>{"Menu:ShowEnd", "Settings:ShowEnd", "Settings:HideEnd", "Menu:HideEnd"}));
}

TEST_F(BaseDialogTest, DismissRunsHideEndThenTheCallbackOnceAndEmptiesTheLayerAtOnce) {
    ProbeDialog* d = Open("Result");
    Settle();
    Node* node = d->GetNode();
    int calls = 0;
    d->Dismiss([&] {
        // The expected order puts this after HideEnd, with the node already marked as destroying
        // but still readable.
        journal.push_back(std::string("callback:") + (node->IsDestroying() ? "destroyed" : "alive"));
        ++calls;
    });
    d->Dismiss([&] { ++calls; });  // a double tap
    d->Hide();
    Step(12);  // mid-fade: still in its layer
    EXPECT_EQ(layer->ChildCount(), 1u);
    Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(layer->ChildCount(), 0u);
    EXPECT_EQ(journal, (std::vector<std::string>{"Result:ShowEnd", "Result:HideEnd", "callback:destroyed"}));
    EXPECT_EQ(UIManager::EscapeCallbackCount(), 0u);
}

TEST_F(BaseDialogTest, BackdropTapClosesOnlyWhenTheDialogAllowsIt) {
    struct Case {
        bool touchOut, ready, closes;
    };
    // Both flags must be true for the tap to close the dialog; either one alone leaves it open.
    for (Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        Ref<ProbeDialog> d(Open("Plot"));
        d->SetCanTouchOutCancel(c.touchOut);
        d->outCancelReady = c.ready;
        Settle();
        // The panel spans 660..1260 x 340..740, so a tap at (100, 100) lands on the backdrop
        // beside it.
        Down(0, {100, 100});
        Up(0, {100, 100});
        Settle();
        EXPECT_EQ(!d.Get(), c.closes) << c.touchOut << c.ready;
        // Two of the three cases leave their dialog open. Clearing, with a frame for the
        // destruction, gives the next case an empty layer.
        UIManager::ClearHomeTopLayer();
        Step();
    }
}

TEST_F(BaseDialogTest, ADialogWithTheBackKeyOffLeavesTheKeyToTheOneBelow) {
    Ref<ProbeDialog> menu(Open("Menu"));
    Ref<ProbeDialog> result(Open("Result"));
    Step();  // both start
    // Result is on top and would get the key first. With its back key off, the press has to pass
    // on to Menu and still return true.
    result->SetCanClickBack(false);
    EXPECT_TRUE(UIManager::OnEscapeCallback());
    Settle();
    EXPECT_FALSE(menu.Get());
    EXPECT_TRUE(result.Get());
}

TEST_F(BaseDialogTest, ClearingTheLayerUnregistersItsDialogsEverywhere) {
    Ref<ProbeDialog> a(Open("Menu")), b(Open("Skip"));
    Settle();
    ASSERT_EQ(MessageManager::ListenerCount(), 2u);
    UIManager::ClearHomeTopLayer();
    EXPECT_EQ(layer->ChildCount(), 0u);
    Step();
    EXPECT_FALSE(a.Get());
    EXPECT_EQ(MessageManager::ListenerCount(), 0u);
    EXPECT_EQ(UIManager::EscapeCallbackCount(), 0u);
    EXPECT_FALSE(UIManager::OnEscapeCallback());
    MessageManager::OnCallBackVideoRewarded("tag_skip_Tip");  // nobody left to call
    // Clearing the layer is not an ordinary close, so HideEnd must not run.
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "Menu:HideEnd") == journal.end());
}

TEST_F(BaseDialogTest, AListenerThatClosesAtOnceInsideTheCallbackDoesNotUpsetTheWalk) {
    struct Closer : IVideoRewarded {
        ProbeDialog* d;
        int calls = 0;
        void OnVideoRewardedCallback(const std::string&) override {
            ++calls;
            MessageManager::RemoveVideoRewardedCallback(d);  // what a dialog closing at once does
        }
    };
    ProbeDialog* d = Open("Store");
    Step();
    Closer closer;
    closer.d = d;
    // The probe registered itself in OnStart. Removing it and adding it after the closer puts its
    // turn later in the walk, so the closer removes a listener that has not been called yet.
    MessageManager::RemoveVideoRewardedCallback(d);
    MessageManager::AddVideoRewardedCallback(&closer);
    MessageManager::AddVideoRewardedCallback(d);
    MessageManager::OnCallBackVideoRewarded("tag_store_Tip");
    EXPECT_EQ(closer.calls, 1);
    EXPECT_EQ(d->videos, 0);  // it left before its turn
    // The closer is a local of this test and is gone before the fixture's destructor resets the
    // registry, so it has to be removed here.
    MessageManager::RemoveVideoRewardedCallback(&closer);
}

}  // namespace
