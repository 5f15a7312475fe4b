#pragma once

#include "engine/core/Ref.h"
#include "game/perks/PassivePerk.h"

namespace Development::Characters {
class IDamageable;
}

namespace Development::Abilities::PassivePerks {

// Each kill by one of the character's own damage sources (weapons, blasts,
// burning, zones, strikes) heals it by `hpPerKill`, up to its maximum. It
// listens while the character is active, so it keeps working after a respawn.
class VampirismPerk : public Engine::ComponentOf<VampirismPerk, PassivePerk> {
public:
    int hpPerKill = 20;

    template <class F>
    static void Fields(F& f)
    {
        f("hpPerKill", &VampirismPerk::hpPerKill);
    }

    void AddHp(Characters::Character* deadCharacter, Characters::IDamageable* damageable);
    bool IsListening() const { return listening; }

protected:
    void Apply() override;
    void Cancel() override;
    void Resume() override;
    void OnDestroyed() override;

private:
    void Listen(bool on);

    Engine::Ref<Characters::Character> character;
    bool listening = false;
};

} // namespace Development::Abilities::PassivePerks
