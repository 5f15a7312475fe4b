/*
 * Writes a line for a death that has an owner behind it or came from the zone, and ages the lines
 * each frame. OnCreated subscribes to deaths and spawns, and OnFirstFrame builds the line stack
 * under content. A death then goes through DamageSource to AddLine, which fills both names in
 * their characters' colours. Hiding content does not stop lines from being added.
 */
#include "game/ui/Killfeed.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/shell/EventManager.h"
#include "game/ui/DamageSource.h"
#include "game/ui/KillfeedLine.h"
#include "game/ui/UiText.h"

#include <array>

namespace Development::Ui {

using Characters::Character;
using Events::EventManager;

namespace {

// Splits 0xRRGGBB into channels of 0 to 1 with full alpha: 0xff9980 has the bytes 255, 153 and
// 128, which give 1.0, 0.6 and about 0.502.
constexpr Engine::Color Web(unsigned rgb)
{
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
}

// The nicknames' colours, by character, when the screen's data lists none.
constexpr std::array<CharacterColor, 10> DefaultColors{{
    {CharacterName::Mabel, Web(0xff9980)},
    {CharacterName::Bob, Web(0x99ccff)},
    {CharacterName::Maria, Web(0xcc99ff)},
    {CharacterName::Victor, Web(0x99ff66)},
    {CharacterName::Ray, Web(0x66ffff)},
    {CharacterName::Pepper, Web(0xff99ff)},
    {CharacterName::Jack, Web(0xff6666)},
    {CharacterName::Frank, Web(0xffe066)},
    {CharacterName::Kimbo, Web(0x66ffff)},
    {CharacterName::Rob, Web(0x99ccff)},
}};

// Empty for a character without a PlayerInfo. The view does not own the name, so use it at once
// and do not store it.
std::string_view NicknameOf(const Character& character)
{
    return character.PlayerInfo ? std::string_view(character.PlayerInfo->Name) : std::string_view();
}

// Sets text and colour together, so a line used again cannot keep an earlier name's colour.
void Write(const Engine::Ref<Engine::Text>& target, std::string_view value, const Engine::Color& color)
{
    if (Engine::Text* text = target.Get()) {
        UiText::Set(text, value);
        text->Color = color;
    }
}

} // namespace

void Killfeed::OnCreated()
{
    EventManager::OnCharacterDead.Add(this, &Killfeed::OnCharacterDead);
    EventManager::OnCharacterSpawned.Add(this, &Killfeed::OnCharacterSpawned);
    listening = true;
}

void Killfeed::OnDestroyed()
{
    if (listening) {
        EventManager::OnCharacterDead.Remove(this, &Killfeed::OnCharacterDead);
        EventManager::OnCharacterSpawned.Remove(this, &Killfeed::OnCharacterSpawned);
        listening = false;
    }
}

void Killfeed::OnFirstFrame()
{
    const Engine::SceneObject* line = KillfeedLineTemplate.Get();
    Engine::SceneObject* holder = content.Get();
    if (line != nullptr && holder != nullptr) {
        lines.Build(*line, holder->GetTransform(), MaxLines);
    }
}

void Killfeed::OnFrame()
{
    lines.Step(Engine::Time::DeltaTime());
}

Engine::Color Killfeed::ColorOf(CharacterName name) const
{
    // The screen's own list wins over the defaults, and within a list the first match counts. A
    // name found in neither gets white.
    for (const CharacterColor& entry : charactersColors) {
        if (entry.Character == name) {
            return entry.Color;
        }
    }
    for (const CharacterColor& entry : DefaultColors) {
        if (entry.Character == name) {
            return entry.Color;
        }
    }
    return Engine::Color::White();
}

void Killfeed::OnCharacterDead(Character* victim, Characters::IDamageable* source)
{
    if (victim == nullptr) {
        return;
    }
    // An owner is looked for before the zone. A source that has neither, or no source at all, adds
    // no line; a character killed by its own weapon stands on both sides of its line.
    if (const Character* killer = DamageSource::Owner(source)) {
        AddLine(*killer, *victim, false);
    } else if (DamageSource::IsZone(source)) {
        // The victim is passed twice: its name goes into the killer's text, and a fixed label
        // takes the victim's.
        AddLine(*victim, *victim, true);
    }
    if (victim->IsPlayer) {
        UiText::Show(content.Get(), false);
    }
}

void Killfeed::OnCharacterSpawned(Character* character)
{
    if (character != nullptr && character->IsPlayer) {
        UiText::Show(content.Get(), true);
    }
}

void Killfeed::AddLine(const Character& killer, const Character& victim, bool byZone)
{
    Engine::SceneObject* line = lines.Push(RemoveFragTime);
    const KillfeedLine* parts = line != nullptr ? line->GetComponent<KillfeedLine>() : nullptr;
    // The push has already happened, so a line without a KillfeedLine still went through the
    // stack.
    if (parts == nullptr) {
        return;
    }
    Write(parts->KillerName, NicknameOf(killer), ColorOf(killer.Name));
    if (byZone) {
        Write(parts->VictimName, "FROM RING", Engine::Color::White());
    } else {
        Write(parts->VictimName, NicknameOf(victim), ColorOf(victim.Name));
    }
}

} // namespace Development::Ui
