#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/shell/SingleInstance.h"
#include "game/ui/LabelPool.h"

#include <memory>
#include <string>

namespace Development::Characters {
class Character;
}

namespace Development::Match {
class AidKit;
class Room;
class Score;
class ScoreGemPickup;
} // namespace Development::Match

namespace Development::Ui {

// What the player's pickups give, floating over it for a moment: "+1" for a
// score gem, the health of an aid kit. One instance lives for the run; its
// effects are made afresh in every scene.
class PickupEffects : public Engine::ComponentOf<PickupEffects>, public SingleInstance<PickupEffects> {
public:
    // The player walks over a gem or a kit now and then; five labels in
    // flight at once is already a run of pickups.
    static constexpr int PoolSize = 5;

    Engine::Ref<Engine::SceneObject> ScoreEffectTemplate;
    Engine::Ref<Engine::SceneObject> AidKitEffectTemplate;
    float ScoreEffectOffsetY = 2.2f;
    float AidKitEffectOffsetY = 2.2f;
    Engine::Color ScoreColor{0.85f, 0.6f, 1.0f, 1.0f};
    Engine::Color AidKitColor{0.45f, 1.0f, 0.5f, 1.0f};

    template <class F>
    static void Fields(F& f)
    {
        f("ScoreEffectTemplate", &PickupEffects::ScoreEffectTemplate);
        f("AidKitEffectTemplate", &PickupEffects::AidKitEffectTemplate);
        f("ScoreEffectOffsetY", &PickupEffects::ScoreEffectOffsetY);
        f("AidKitEffectOffsetY", &PickupEffects::AidKitEffectOffsetY);
        f("ScoreColor", &PickupEffects::ScoreColor);
        f("AidKitColor", &PickupEffects::AidKitColor);
    }

    int EffectsShown() const { return effectsShown; }

    // Hub listeners (for the run).
    void OnSceneLoaded(const std::string& scene);
    void OnMatchStarted(Match::Room* room);
    void ScoreGemPickedUp(Match::ScoreGemPickup* gem, Match::Score* score);
    void AidKitPickedUp(Match::AidKit* kit, Characters::Character* character);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static std::unique_ptr<LabelPool> MakePool(const Engine::Ref<Engine::SceneObject>& original, const char* name);

    std::unique_ptr<LabelPool> gemEffects;
    std::unique_ptr<LabelPool> aidKitEffects;
    Engine::Ref<Characters::Character> player;
    int effectsShown = 0;
    bool listening = false;
};

} // namespace Development::Ui
