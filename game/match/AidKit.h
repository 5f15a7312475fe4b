#pragma once

#include "game/match/Pickup.h"

namespace Development::Match {

// Dropped where a character died: heals whoever walks over it, and goes away
// on its own after a while. Kits wait in the pickup manager's pool between
// drops (see ReturnTo); one without a pool is destroyed instead.
class AidKit : public Engine::ComponentOf<AidKit, Pickup> {
public:
    static constexpr float GoneAfterPickUp = 2.0f;

    int HealthAmount = 30;
    float DestroyTimeFrom = 12.0f;
    float DestroyTimeTo = 18.0f;

    template <class F>
    static void Fields(F& f)
    {
        Pickup::Fields(f);
        f("HealthAmount", &AidKit::HealthAmount);
        f("DestroyTimeFrom", &AidKit::DestroyTimeFrom);
        f("DestroyTimeTo", &AidKit::DestroyTimeTo);
    }

    // Health + HealthAmount, held at the character's maximum.
    void Heal(Characters::Character& character) const;
    // Where it goes back when it is gone: under `pool`, an inactive holder.
    void ReturnTo(Engine::Transform& pool) { home = &pool.GetSceneObject(); }

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnCollected(Engine::SceneObject& body) override;

private:
    void GoAwayIn(float seconds);
    void GoAway();

    Engine::Ref<Engine::SceneObject> home;
    double goneAt = 0.0; // scaled time since start
};

} // namespace Development::Match
