/*
 * Folds a match into one 64-bit number, so two runs can be compared by a single value. Per-second
 * samples, deaths and the final result line all pass through Add into the shared hash. Each byte
 * changes the state that the next one meets, so the order of feeding is part of the result.
 * Listening starts in OnCreated and ends in OnDestroyed, and the first result raises the final
 * value.
 */
#include "game/match/MatchDigest.h"

#include "game/characters/Character.h"
#include "game/characters/IDamageable.h"
#include "game/match/MatchResult.h"
#include "game/match/Room.h"
#include "game/match/Score.h"
#include "game/shell/EventManager.h"
#include "game/weapons/IOwnedBy.h"

#include <cmath>
#include <cstring>

namespace Development::Match {

using Characters::Character;
using Events::EventManager;

namespace {

constexpr uint64_t FnvPrime = 1099511628211ull;

int32_t Millimetres(float metres)
{
    return static_cast<int32_t>(std::lround(static_cast<double>(metres) * 1000.0));
}

// A place in the room's list stands for the character, because a pointer's value would differ from
// run to run.
int IndexOf(const Room& room, const Character* character)
{
    const auto& players = room.Players();
    for (size_t i = 0; i < players.size(); ++i) {
        if (players[i].Get() == character) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The cast goes sideways from one interface to another, and gives null for a null source or one
// that has no owner to name.
const Character* KillerOf(Characters::IDamageable* source)
{
    const auto* owned = dynamic_cast<const Weapons::IOwnedBy*>(source);
    const Engine::SceneObject* owner = owned != nullptr ? owned->GetOwner() : nullptr;
    return owner != nullptr ? owner->GetComponent<Character>() : nullptr;
}

} // namespace

// FNV-1a: xor the byte in, then multiply, wrapping at 64 bits. The type's width counts, as an
// int32_t feeds four bytes and a uint8_t one, so changing a fed type changes the digest.
template <class T>
void MatchDigest::Add(const T& value)
{
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (const unsigned char byte : bytes) {
        hash = (hash ^ byte) * FnvPrime;
    }
}

void MatchDigest::AddText(std::string_view text)
{
    for (const char letter : text) {
        Add(letter);
    }
}

void MatchDigest::OnCreated()
{
    EventManager::OnCharacterDead.Add(this, &MatchDigest::OnCharacterDead);
    resultToken = Room::OnResult.Add([this](const MatchResult& result) { OnResult(result); });
    subscribed = true;
}

void MatchDigest::OnDestroyed()
{
    // Removes only what OnCreated added; the events are static and outlive this component.
    if (subscribed) {
        EventManager::OnCharacterDead.Remove(this, &MatchDigest::OnCharacterDead);
        Room::OnResult.Remove(resultToken);
        subscribed = false;
    }
}

void MatchDigest::OnFrame()
{
    const Room* room = Room::Current();
    if (room == nullptr || !room->MatchStarted() || room->IsMatchFinished()) {
        return;
    }
    // A long frame may pass several seconds: with 4 fed and a duration of 7.2, seconds 5, 6 and 7
    // are fed now, all from the present state.
    while (room->MatchDuration() >= static_cast<float>(secondsFed + 1)) {
        ++secondsFed;
        FeedSecond();
    }
}

void MatchDigest::FeedSecond()
{
    Add(secondsFed);
    for (const auto& entry : Room::Current()->Players()) {
        const Character* character = entry.Get();
        if (character == nullptr) {
            // An empty entry still leaves a mark, so a missing character is not mistaken for a
            // shorter list.
            Add(int32_t{-1});
            continue;
        }
        const Engine::Vector3 at = character->GetTransform().GetPosition();
        Add(Millimetres(at.x));
        Add(Millimetres(at.y));
        Add(Millimetres(at.z));
        Add(character->GetHealth());
        Add(static_cast<uint8_t>(character->IsDead ? 0 : 1));
        const Score* score = character->GetComponent<Score>();
        Add(score != nullptr ? score->CurrentScore() : 0);
    }
}

void MatchDigest::OnCharacterDead(Character* dead, Characters::IDamageable* source)
{
    const Room* room = Room::Current();
    if (room == nullptr || dead == nullptr) {
        return;
    }
    Add(IndexOf(*room, dead));
    Add(IndexOf(*room, KillerOf(source)));
    Add(Millimetres(room->MatchDuration()));
}

void MatchDigest::OnResult(const MatchResult& result)
{
    if (reported) {
        return;
    }
    // Set before the event is raised, so a further result arriving meanwhile cannot report twice.
    reported = true;
    AddText(result.ToLine());
    OnDigest.Raise(hash);
}

} // namespace Development::Match
