/*
 * Records the hub's damage events for counting, and gives tests short calls for bushes, the match
 * rules and moving a character. A log holds the hits raised between its construction and its
 * destruction.
 */
#include "tests/game/characters/EffectsFixture.h"

#include "game/characters/Character.h"
#include "game/characters/Visibility.h"
#include "game/characters/sandbox/SandboxScenery.h"
#include "game/shell/EventManager.h"

namespace Testing {

using Development::Characters::Character;
using Development::Characters::IDamageable;
using Development::Events::EventManager;

DamageLog::DamageLog()
{
    // The listener keeps this object's address, which is why a log cannot be copied.
    token = EventManager::OnDamageTaken.Add([this](Character* victim, IDamageable* source, int damage) {
        Hits.push_back({victim, source, damage});
    });
}

DamageLog::~DamageLog()
{
    EventManager::OnDamageTaken.Remove(token);
}

int DamageLog::CountFor(const Character& victim) const
{
    int count = 0;
    for (const Hit& hit : Hits) {
        // Victims are compared by address and never dereferenced.
        count += hit.Victim == &victim ? 1 : 0;
    }
    return count;
}

int DamageLog::TotalFor(const Character& victim) const
{
    int total = 0;
    for (const Hit& hit : Hits) {
        total += hit.Victim == &victim ? hit.Damage : 0;
    }
    return total;
}

EffectsFixture::~EffectsFixture() = default;

void EffectsFixture::Bushes(const Engine::Vector3& centre, int columns, int rows)
{
    Development::Characters::SandboxScenery::MakeBushPatch(GetRuntime(), centre, columns, rows);
}

void EffectsFixture::SetInRoom(bool open)
{
    // The unary plus turns the lambda into a plain function pointer, so both arms share a type;
    // null means no room is open.
    Development::Characters::Visibility::SetRoomQuestion(GetRuntime(),
                                                         open ? +[](const Engine::Runtime&) { return true; } : nullptr);
}

void EffectsFixture::MoveTo(Character& character, const Engine::Vector3& position)
{
    character.GetTransform().SetPosition(position);
    // One frame moves the capsule, the other lets its effects settle.
    Frame(2);
}

} // namespace Testing
