#pragma once

#include "engine/core/ComponentOf.h"

#include <string>

namespace Development::Characters {

class Character;
class IDamageable;

// The nickname and the kill and death counters of one character. Every
// PlayerInfo hears every death, from its first frame until it is destroyed.
class PlayerInfo : public Engine::ComponentOf<PlayerInfo> {
public:
    std::string Name;
    int Kills = 0;
    int Deaths = 0;

    template <class F>
    static void Fields(F& f)
    {
        f("Name", &PlayerInfo::Name);
    }

    // A kill counts for the owner of the killing source (nobody for a source
    // without an owner, such as the zone); the dead one counts a death.
    void OnCharacterDead(Character* character, IDamageable* damageable);

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    bool listening = false;
};

} // namespace Development::Characters
