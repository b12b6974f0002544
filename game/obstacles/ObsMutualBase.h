#pragma once
// An object the player or other objects interact with. The protocol:
//   entry  - a collider enters the object's trigger area (characters count only through a
//            trigger collider of theirs; a solid contact never counts for a character), the
//            level allows interactions, the object may still interact, and it does not ignore
//            this entry: OnMutualStart(target, _mutualType);
//   start  - the subclass offers the interact button (Passive, the steerable cat) or ends the
//            interaction at once (Auto); StartByType does exactly that;
//   end    - OnMutualEnd marks it done, lets the subclass act, tells the listener and the level
//            root (whose triggers may watch this object);
//   exit   - the collider leaves again: OnMutualExit(target), where a Passive object withdraws
//            the interact button.
#include "game/obstacles/MutualTypes.h"
#include "game/obstacles/ObsBase.h"

namespace Torvane::Game {

class ObsMutualBase : public ObsBase {
public:
    // --- Template settings ---
    MutualType _mutualType = MutualType::Auto;
    bool IsRepeat = true;

    // --- Runtime ---
    bool IsMutualed = false;  // an interaction has completed at least once
    OnMutualListener _onMutualListener;

    virtual bool IsIgnoreThisEnterMutual(ObsBase* /*other*/) { return false; }
    virtual void OnMutualStart(ObsBase* target, MutualType mutualType) = 0;
    virtual void OnMutualExit(ObsBase* /*target*/) {}
    virtual void OnMutualCallback(MutualResult /*result*/, ObsBase* /*target*/) {}

    void SetOnMutualListener(OnMutualListener listener) { _onMutualListener = std::move(listener); }
    MutualType GetMutualType() const { return _mutualType; }
    void OnMutualEnd(MutualResult result, ObsBase* target);

    // These replace ObsBase's contact listener calls.
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    static void Reflect(Engine::Reflector<ObsMutualBase>& r) {
        r.Base<ObsBase>();
        r.Field("_mutualType", &ObsMutualBase::_mutualType);
        r.Field("IsRepeat", &ObsMutualBase::IsRepeat);
    }

protected:
    // The start contract: with Passive, the steerable cat gets the interact button (pressing it
    // ends the interaction); with Auto, the interaction ends at once with AGREE.
    void StartByType(ObsBase* target, MutualType mutualType);
    // Passive objects withdraw the interact button when the player walks away.
    void WithdrawMutual();
    // Whether the level root lets interactions start (true outside a level, for tools).
    static bool CanMutualNow();

private:
    void Enter(ObsBase* target);
    void Exit(ObsBase* target);
};

}  // namespace Torvane::Game
