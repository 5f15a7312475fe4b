#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/shell/Vocabulary.h"

#include <array>
#include <random>
#include <string>
#include <vector>

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Development::Characters {
class Character;
}

namespace Development::Match {
class Room;
class Score;
} // namespace Development::Match

namespace Development::Ui {

class AbilityButtonUi;
class ActivePerksSelectionPanel;
class IAbilityButtonContext;
class IPerkChoices;
class PerkOfferButton;

// The player's own display on its control canvas: the in-match level bar,
// the level-up offers (three perks that settle one after the other, or the
// choice of the active ability) and the ability's button. It is hidden when
// the match finishes.
class PlayerCanvas : public Engine::ComponentOf<PlayerCanvas> {
public:
    static constexpr int OfferedPerks = 3;

    Engine::Ref<Engine::Slider> LevelSlider;
    Engine::Ref<Engine::Text> LevelText;
    Engine::Ref<Engine::SceneObject> PerkPanel;
    Engine::Ref<Engine::SceneObject> PassivePerkPanel;
    Engine::Ref<ActivePerksSelectionPanel> ActivePerkPanel;
    std::vector<Engine::Ref<PerkOfferButton>> PerkButtons;
    Engine::Ref<AbilityButtonUi> AbilityButton;
    float PerkChangeTime = 0.06f;
    // The perks' pictures (sprites or icon names).
    std::string ExtraHealthSprite = "heart";
    std::string ExtraAmmoSprite = "database";
    std::string ReloadSpeedSprite = "refresh";
    std::string MoveSpeedSprite = "forward";
    std::string ExtraRangeSprite = "arrows-h";
    std::string ExtraDamageSprite = "fire";
    std::string WallsPenetrationSprite = "magic";

    template <class F>
    static void Fields(F& f)
    {
        f("LevelSlider", &PlayerCanvas::LevelSlider);
        f("LevelText", &PlayerCanvas::LevelText);
        f("PerkPanel", &PlayerCanvas::PerkPanel);
        f("PassivePerkPanel", &PlayerCanvas::PassivePerkPanel);
        f("ActivePerkPanel", &PlayerCanvas::ActivePerkPanel);
        f("PerkButtons", &PlayerCanvas::PerkButtons);
        f("AbilityButton", &PlayerCanvas::AbilityButton);
        f("PerkChangeTime", &PlayerCanvas::PerkChangeTime);
        f("ExtraHealthSprite", &PlayerCanvas::ExtraHealthSprite);
        f("ExtraAmmoSprite", &PlayerCanvas::ExtraAmmoSprite);
        f("ReloadSpeedSprite", &PlayerCanvas::ReloadSpeedSprite);
        f("MoveSpeedSprite", &PlayerCanvas::MoveSpeedSprite);
        f("ExtraRangeSprite", &PlayerCanvas::ExtraRangeSprite);
        f("ExtraDamageSprite", &PlayerCanvas::ExtraDamageSprite);
        f("WallsPenetrationSprite", &PlayerCanvas::WallsPenetrationSprite);
    }

    // Called when the ability is given to the character: its button takes
    // it, and the ability offer closes.
    void SetAbilityButtonContext(IAbilityButtonContext* perk);
    // Applies the offer rule now: opens an offer when a level-up is owed.
    void CheckOffers();
    bool IsShowingOffer() const { return isShowPerkPanel; }
    bool IsOfferingAbility() const { return isShowPerkPanel && needShowAbilityPanel; }
    // The perk the k-th button settled on (-1 while it still turns).
    int OfferedPerk(int button) const;
    void ChooseOffered(int button);
    // The perk system seen through its seam (null until it exists).
    IPerkChoices* Choices();
    const std::string& PictureOf(PerkName kind) const;

    // Hub listeners.
    void OnScoreChanged(Engine::SceneObject* character, int score);
    void OnLvlChanged(Engine::SceneObject* character, int level);
    void OnMatchFinished(Match::Room* room, Characters::Character* winner);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void ShowLevel(int level);
    void OpenOffer();
    void ShowAbilityChosenElsewhere(IPerkChoices& perks);
    void HidePanel();
    void StartPerkAnimation(IPerkChoices& perks);
    Engine::Routine SettleButton(int button, int perk, int turns);
    void ShowPerk(int button, int perk, bool withTitle);
    bool IsOwn(const Engine::SceneObject* character) const;

    Engine::Ref<Characters::Character> character;
    Engine::Ref<Match::Score> scoreComponent;
    Engine::Ref<IPerkChoices> perkManager;
    std::array<std::string, 7> perksSprites;
    std::array<Engine::RoutineHandle, OfferedPerks> settling{};
    std::array<int, OfferedPerks> drawn{};
    // Each button's own turn of the other perks' pictures.
    std::array<std::vector<int>, OfferedPerks> others;
    std::minstd_rand shuffle{7};
    Engine::Vector2 startPerksPosition;
    bool isShowPerkPanel = false;
    bool needShowAbilityPanel = false;
    bool abilityPanelWasShown = false;
    bool listening = false;
};

} // namespace Development::Ui
