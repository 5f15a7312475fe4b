#pragma once

#include "engine/core/ComponentOf.h"

namespace Development::Characters {
class Character;
}

namespace Development::Abilities::PassivePerks {

// A character's permanent trait, for the player's character only: on a bot
// the perk removes itself at its first frame. Apply runs once in the perk's
// life, as soon as what it changes is set up (a weapon reads its statistics
// at its own first frame, which would undo a perk applied before it); Cancel
// runs each time the character is deactivated, Resume each time it comes back.
class PassivePerk : public Engine::ComponentOf<PassivePerk> {
public:
    bool IsApplied() const { return applied; }

protected:
    virtual void Apply() = 0;
    virtual void Cancel() = 0;
    virtual void Resume() {}
    // Whether Apply may run now; by default at once.
    virtual bool ReadyToApply() const { return true; }

    Characters::Character* GetCharacter() const;

    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool ServesPlayer() const;
    void ApplyWhenReady();
    Engine::Routine WaitAndApply();

    bool applied = false;
};

} // namespace Development::Abilities::PassivePerks
