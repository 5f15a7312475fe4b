#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <string_view>

namespace Development::Characters {
class Character;
class IDamageable;
} // namespace Development::Characters

namespace Development::Match {

struct MatchResult;

// A running hash of one match, to show that the same seed and the same input
// play the same match: once every match second each character's position (in
// millimetres), health, alive flag and score, in the room's order; each kill
// as it happens (who, by whom, when); and at the end the result line. Put one
// in the match scene; it reports its value when the match is left.
class MatchDigest : public Engine::ComponentOf<MatchDigest> {
public:
    // Raised once a match with the final value.
    static inline Engine::Event<uint64_t> OnDigest;

    uint64_t Value() const { return hash; }
    int SecondsFed() const { return secondsFed; }

    void OnCharacterDead(Characters::Character* dead, Characters::IDamageable* source);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void FeedSecond();
    void OnResult(const MatchResult& result);
    template <class T>
    void Add(const T& value);
    void AddText(std::string_view text);

    uint64_t hash = 14695981039346656037ull;
    int secondsFed = 0;
    bool subscribed = false;
    bool reported = false;
    Engine::ListenerToken resultToken;
};

} // namespace Development::Match
