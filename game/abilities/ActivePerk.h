#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/shell/Vocabulary.h"

#include <optional>
#include <string>
#include <string_view>

namespace Development::Characters {
class Character;
}
namespace Development::Match {
class Room;
}

namespace Development::Abilities {

class CharacterActivePerk;

// An active ability as data: its numbers and effect templates, and what it
// does when the player triggers it. The assets are templates under
// "Abilities/"; each match makes its own copies (ActivePerkRepository), so
// nothing an ability remembers outlives the match. The player's
// CharacterActivePerk runs the routines an ability starts, its duration and
// its cooldown.
class ActivePerk : public Engine::ComponentOf<ActivePerk> {
public:
    // The asset's own cooldown (see GetCooldown).
    float cooldown = 10.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("cooldown", &ActivePerk::cooldown);
        f("roundIcon", &ActivePerk::roundIcon);
        f("squareIcon", &ActivePerk::squareIcon);
    }

    // The name shown to the player ("Dynamite Perk", "Shot Boost", ...).
    virtual std::string_view GetName() const = 0;
    // What happens when the ability is triggered (a routine of the holder).
    virtual Engine::Routine StartPerkProcess(Characters::Character& player) = 0;
    // Ends what a lasting ability did; nothing for an instant one.
    virtual void StopPerkProcess(Characters::Character& player);
    // The choice of this ability by the player of the current room: its holder
    // takes it. std::runtime_error "Player character not found" without one.
    virtual void Apply();

    // Lasting abilities work for GetDuration seconds; instant ones act at once.
    virtual bool IsContinuous() const { return false; }
    virtual float GetDuration() const { return 0.0f; }
    virtual Engine::Routine WhilePerkActive(Characters::Character& player);

    // Seconds from a trigger until the next may come: the remote value of the
    // tuned abilities while their repository is live, the asset's otherwise.
    float GetCooldown() const;
    const std::string& GetRoundImage() const { return roundIcon; }
    const std::string& GetSquareIcon() const { return squareIcon; }
    CharacterActivePerk* GetHolder() const { return characterActivePerk.Get(); }

    // The analytics report of a choice, made only inside a room.
    static void SendSelectedPerkEvent(const ActivePerk& perk, Match::Room* room, Characters::Character* character);

protected:
    // The ability's name in the ability repositories, for those that have one.
    virtual std::optional<AbilityName> TunedAs() const { return std::nullopt; }
    // The room's player, or the error of Apply.
    static Characters::Character& RoomPlayer();

    std::string roundIcon;
    std::string squareIcon;
    Engine::Ref<CharacterActivePerk> characterActivePerk;
};

// An ability whose effect happens when it is triggered: it has no active phase.
class InstantActivePerk : public Engine::ComponentOf<InstantActivePerk, ActivePerk> {
public:
    template <class F>
    static void Fields(F& f)
    {
        ActivePerk::Fields(f);
    }
};

// An ability that works for a while after it is triggered.
class ContinuousActivePerk : public Engine::ComponentOf<ContinuousActivePerk, ActivePerk> {
public:
    float Duration = 5.0f;

    template <class F>
    static void Fields(F& f)
    {
        ActivePerk::Fields(f);
        f("Duration", &ContinuousActivePerk::Duration);
    }

    bool IsContinuous() const override { return true; }
    // The remote time of the tuned abilities while their repository is live,
    // the asset's Duration otherwise.
    float GetDuration() const override;
};

} // namespace Development::Abilities
