#pragma once

#include "engine/core/Event.h"
#include "game/shell/Vocabulary.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class SceneObject;
} // namespace Engine

namespace Development {
namespace Characters {
class Character;
class IDamageable;
class IShootController;
class PlayerInfo;
} // namespace Characters
namespace Weapons {
class Weapon;
}
namespace Match {
class AidKit;
class Room;
class Score;
class ScoreGemPickup;
class Zone;
} // namespace Match
namespace DailyQuests {
class DailyQuest;
}
namespace Daily {
class LootBox;
struct LootBoxItem;
} // namespace Daily
} // namespace Development

// The event classes of the hub. Each is the generic event of its payload and
// adds nothing; payload objects are borrowed for the call only.
namespace Development::Events {

using Characters::Character;
using Characters::IDamageable;

class AidKitEvent : public Engine::Event<Match::AidKit*, Character*> {};
// Held by each shoot controller: true while the attack input is held.
class AttackEvent : public Engine::Event<bool> {};
class BuyCharacterEvent : public Engine::Event<CharacterName> {};
class BuyWeaponEvent : public Engine::Event<const std::string&> {};
// New nickname, previous nickname.
class ChangeNicknameEvent : public Engine::Event<const std::string&, const std::string&> {};
class CharacterSelectEvent : public Engine::Event<Character*> {};
class ClickButtonEvent : public Engine::Event<Engine::Button*, ButtonType> {};
class ControllerInitEvent : public Engine::Event<Characters::IShootController*> {};
class DailyQuestEvent : public Engine::Event<DailyQuests::DailyQuest*> {};
class DailyQuestUpdateEvent : public Engine::Event<const std::vector<std::shared_ptr<DailyQuests::DailyQuest>>&> {};
// Who died, and the damage source of the killing hit (may be absent).
class DieEvent : public Engine::Event<Character*, IDamageable*> {};
class GemEvent : public Engine::Event<Match::ScoreGemPickup*, Match::Score*> {};
class JoinRoomEvent : public Engine::Event<Characters::PlayerInfo*, Match::Room*> {};
// The room and the leave type ("normal" or "leave").
class LeaveMatchEvent : public Engine::Event<Match::Room*, const std::string&> {};
class LoadSceneEvent : public Engine::Event<const std::string&> {};
// The room and the winner (Battle Royale) or the player (Deathmatch).
class MatchEvent : public Engine::Event<Match::Room*, Character*> {};
class OpenLootBoxEvent : public Engine::Event<Daily::LootBox*, Daily::LootBoxItem*> {};
// The character's scene object and the new value.
class PlayerScoreChangedEvent : public Engine::Event<Engine::SceneObject*, int> {};
class PlayerSpawned : public Engine::Event<Character*> {};
class ScoreGemEvent : public Engine::Event<Match::ScoreGemPickup*> {};
// The character, the weapon now held and the one held before (may be absent).
class SetWeaponEvent : public Engine::Event<Character*, Weapons::Weapon*, Weapons::Weapon*> {};
class SoundSettingsEvent : public Engine::Event<bool> {};
class StartMatchEvent : public Engine::Event<Match::Room*> {};
// The character hit, the source and the damage applied.
class TakeDamageEvent : public Engine::Event<Character*, IDamageable*, int> {};
class WeaponSelectEvent : public Engine::Event<Weapons::Weapon*> {};
class ZoneEvent : public Engine::Event<Match::Zone*> {};

namespace CustomEvent {
class ChestOpened : public Engine::Event<Daily::LootBox*, Daily::LootBoxItem*> {};
} // namespace CustomEvent

} // namespace Development::Events
