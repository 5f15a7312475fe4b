#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/characters/IInvisibility.h"

#include <vector>

namespace Development::Characters {

class Character;
class Stun;

// A character's hiding state. Inside a hiding zone (a bush) it is invisible to
// the others unless it shot less than UnmaskingTime ago or someone hides close
// by; the player then sees itself half see-through, and a hidden bot vanishes
// with its overhead display and ground marker.
class Invisibility : public Engine::ComponentOf<Invisibility>, public IInvisibility {
public:
    static constexpr float FadeTime = 0.3f;
    static constexpr float PlayerHiddenTransparency = 0.5f;
    static constexpr float BotHiddenTransparency = 0.0f;

    float UnmaskingTime = 2.0f;
    float UnmaskingDistance = 2.5f;
    float CurrentUnmaskingTime = 0.0f;
    bool InHideZone = false;
    bool IsShot = false;

    template <class F>
    static void Fields(F& f)
    {
        f("UnmaskingTime", &Invisibility::UnmaskingTime);
        f("UnmaskingDistance", &Invisibility::UnmaskingDistance);
        f("circleUnderCharacter", &Invisibility::circleUnderCharacter);
    }

    bool IsVisible() const override { return isVisible; }
    // A shot from a hiding zone shows the shooter for UnmaskingTime seconds.
    void OnShoot() override;
    void SetStun(Stun* stun);
    int InvisibilityIterator() const { return invisibilityIterator; }
    // The number of hiding zones the character stands in (the zones count it).
    void SetInvisibilityIterator(int count);
    void SetInHideZone(bool state);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void CountDownShot();
    bool SomeoneHidesClose();
    void SetVisibilityState(bool visible);
    void FadeCharacter(bool visible) const;
    void ShowMarkers(bool shown) const;

    Engine::Ref<Engine::SceneObject> circleUnderCharacter;
    Engine::Ref<Character> character;
    Engine::Ref<Stun> stun;
    std::vector<Character*> enemies;
    int invisibilityIterator = 0;
    bool isVisible = true;
};

} // namespace Development::Characters
