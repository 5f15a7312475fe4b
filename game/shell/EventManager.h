#pragma once

#include "game/shell/Events.h"

namespace Development::Events {

// The game-wide event hub. Every field exists from the first use to the end of
// the process and is never replaced, so listeners live across scene changes:
// a listener whose owner goes away removes itself. Listeners run synchronously
// inside the raiser's call, in the order they were added.
class EventManager {
public:
    EventManager() = delete;

    static inline DieEvent OnCharacterDead;
    static inline PlayerScoreChangedEvent OnPlayerScoreChanged;
    static inline PlayerScoreChangedEvent OnPlayerLevelChanged;
    static inline PlayerSpawned OnCharacterSpawned;
    static inline ControllerInitEvent OnControllerInited;
    static inline CharacterSelectEvent OnCharacterSelected;
    static inline WeaponSelectEvent OnWeaponSelected;
    static inline ScoreGemEvent ScoreGemSpawned;
    static inline DailyQuestEvent OnDailyQuestCompleted;
    static inline GemEvent ScoreGemPickedUp;
    static inline AidKitEvent AidKitPickedUp;
    static inline MatchEvent OnMatchFinished;
    static inline SetWeaponEvent OnWeaponSet;
    static inline LeaveMatchEvent OnMatchLeft;
    static inline StartMatchEvent OnMatchStarted;
    static inline LoadSceneEvent OnLoadScene;
    static inline LoadSceneEvent OnSceneLoaded;
    static inline ClickButtonEvent OnButtonClicked;
    static inline SoundSettingsEvent OnSoundSettingsChanged;
    static inline BuyCharacterEvent OnCharacterBought;
    static inline BuyWeaponEvent OnWeaponBought;
    static inline DailyQuestUpdateEvent OnDailyQuestsUpdated;
    static inline OpenLootBoxEvent OnLootBoxOpened;
    static inline TakeDamageEvent OnDamageTaken;
    static inline ChangeNicknameEvent OnPlayerNicknameChanged;
    static inline JoinRoomEvent OnJoinedRoom;
    static inline ZoneEvent OnZoneStartShrink;
    static inline Engine::Event<> OnWeaponOpenLevelGet;
    static inline Engine::Event<> OnBuyPanelClosed;
    // Raised when the store completes the bundle purchase of that name.
    static inline Engine::Event<> KimboRukenBought;
    static inline Engine::Event<> NauticalPackBought;
    static inline CustomEvent::ChestOpened ChestOpened;
    static inline Engine::Event<> NoAdsBought;
};

} // namespace Development::Events
