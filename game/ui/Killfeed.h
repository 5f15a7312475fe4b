#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/shell/Vocabulary.h"
#include "game/ui/LineStack.h"

#include <vector>

namespace Development::Characters {
class Character;
class IDamageable;
} // namespace Development::Characters

namespace Development::Ui {

// A character and the colour its nickname has in the kill feed.
struct CharacterColor {
    CharacterName Character = CharacterName::Bob;
    Engine::Color Color = Engine::Color::White();

    template <class F>
    static void Fields(F& f)
    {
        f("Character", &CharacterColor::Character);
        f("Color", &CharacterColor::Color);
    }
};

// Who killed whom, a line per death for RemoveFragTime seconds; hidden while
// the player is dead, shown again when it spawns.
class Killfeed : public Engine::ComponentOf<Killfeed> {
public:
    static constexpr int MaxLines = 4;

    Engine::Ref<Engine::SceneObject> KillfeedLineTemplate;
    float RemoveFragTime = 4.0f;
    // Where the lines go; hidden with the feed.
    Engine::Ref<Engine::SceneObject> content;
    std::vector<CharacterColor> charactersColors;

    template <class F>
    static void Fields(F& f)
    {
        f("KillfeedLineTemplate", &Killfeed::KillfeedLineTemplate);
        f("RemoveFragTime", &Killfeed::RemoveFragTime);
        f("content", &Killfeed::content);
        f("charactersColors", &Killfeed::charactersColors);
    }

    Engine::Color ColorOf(CharacterName name) const;
    const LineStack& Lines() const { return lines; }

    // Hub listeners.
    void OnCharacterDead(Characters::Character* victim, Characters::IDamageable* source);
    void OnCharacterSpawned(Characters::Character* character);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void AddLine(const Characters::Character& killer, const Characters::Character& victim, bool byZone);

    LineStack lines;
    bool listening = false;
};

} // namespace Development::Ui
