/*
 * Drives the player's level bar and its level-up offers. Score and level events that belong to the
 * owning character move the slider, while CheckOffers, run each frame and again after a level-up
 * or a choice, compares the choices owed with those made and opens the perk or the ability panel.
 * Perk buttons are filled by one coroutine each and accept a press only once settled; the press
 * goes to IPerkChoices, closes the panel and checks again. isShowPerkPanel ties these steps
 * together: an offer opens only while it is false, and a press counts only while it is true.
 */
#include "game/ui/PlayerCanvas.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/abilities/CharacterActivePerk.h"
#include "game/characters/Character.h"
#include "game/match/LevelRepository.h"
#include "game/match/Room.h"
#include "game/match/Score.h"
#include "game/perks/PerkManager.h"
#include "game/perks/PerkOffer.h"
#include "game/shell/EventManager.h"
#include "game/ui/AbilityButtonUi.h"
#include "game/ui/ActivePerksSelectionPanel.h"
#include "game/ui/IPerkChoices.h"
#include "game/ui/PerkOfferButton.h"
#include "game/ui/PerkOfferChoices.h"
#include "game/ui/UiText.h"

#include <algorithm>

namespace Development::Ui {

using Events::EventManager;
using Match::LevelRepository;

void PlayerCanvas::OnCreated()
{
    character = GetSceneObject()->GetComponentInParent<Characters::Character>();
    if (const Characters::Character* owner = character.Get()) {
        scoreComponent = owner->GetComponent<Match::Score>();
    }
    Choices();
    if (Engine::Slider* bar = LevelSlider.Get()) {
        bar->MinValue = 0.0f;
        bar->MaxValue = static_cast<float>(LevelRepository::GetExpToNewLevel(1));
        bar->SetValueWithoutNotify(0.0f);
    }
    for (size_t i = 0; i < PerkButtons.size(); ++i) {
        const PerkOfferButton* entry = PerkButtons[i].Get();
        if (Engine::Button* button = entry != nullptr ? entry->Button.Get() : nullptr) {
            const int index = static_cast<int>(i);
            button->OnClick.Add([this, index] { ChooseOffered(index); });
        }
    }
    EventManager::OnPlayerScoreChanged.Add(this, &PlayerCanvas::OnScoreChanged);
    EventManager::OnPlayerLevelChanged.Add(this, &PlayerCanvas::OnLvlChanged);
    EventManager::OnMatchFinished.Add(this, &PlayerCanvas::OnMatchFinished);
    listening = true;
}

void PlayerCanvas::OnDestroyed()
{
    if (listening) {
        EventManager::OnPlayerScoreChanged.Remove(this, &PlayerCanvas::OnScoreChanged);
        EventManager::OnPlayerLevelChanged.Remove(this, &PlayerCanvas::OnLvlChanged);
        EventManager::OnMatchFinished.Remove(this, &PlayerCanvas::OnMatchFinished);
        listening = false;
    }
}

void PlayerCanvas::OnFirstFrame()
{
    // PictureOf indexes this array by PerkName's numeric value, so the order here must match that
    // enum.
    perksSprites = {ExtraHealthSprite, MoveSpeedSprite,  WallsPenetrationSprite, ExtraAmmoSprite,
                    ExtraDamageSprite, ExtraRangeSprite, ReloadSpeedSprite};
    if (const auto* rect = PerkPanel ? PerkPanel->GetComponent<Engine::RectTransform>() : nullptr) {
        startPerksPosition = rect->AnchoredPosition;
    }
    if (const Match::Score* score = scoreComponent.Get()) {
        ShowLevel(score->CurrentLvl());
    }
    // The offers' titles and the call-outs are written while the match runs.
    UiText::Reserve(*GetSceneObject());
}

void PlayerCanvas::OnEnabled()
{
    HidePanel();
    // Before the first frame startPerksPosition has not been read from the panel yet, and
    // restoring it would move the panel to a default position.
    if (auto* rect = PerkPanel ? PerkPanel->GetComponent<Engine::RectTransform>() : nullptr; rect && HasStarted()) {
        rect->AnchoredPosition = startPerksPosition;
    }
}

void PlayerCanvas::OnFrame()
{
    CheckOffers();
}

// A match's player has the match's own offer; the display reads it through
// an adapter made the first time it is needed.
IPerkChoices* PlayerCanvas::Choices()
{
    // An IPerkChoices already on the character wins; a PerkOfferChoices is added only when there
    // is none but a PerkOffer exists. With neither, the result is null and the next call looks
    // again.
    if (!perkManager) {
        if (Characters::Character* owner = character.Get()) {
            perkManager = owner->GetComponent<IPerkChoices>();
            Engine::SceneObject& object = *owner->GetSceneObject();
            if (!perkManager && object.GetComponent<Perks::PerkOffer>() != nullptr) {
                perkManager = &object.AddComponent<PerkOfferChoices>();
            }
        }
    }
    return perkManager.Get();
}

const std::string& PlayerCanvas::PictureOf(PerkName kind) const
{
    const auto index = static_cast<size_t>(kind);
    // A kind beyond the seven pictures falls back to the last: index 9 becomes min(9, 6) = 6, the
    // reload speed picture.
    return perksSprites.at(std::min(index, perksSprites.size() - 1));
}

bool PlayerCanvas::IsOwn(const Engine::SceneObject* object) const
{
    const Characters::Character* owner = character.Get();
    return owner != nullptr && object == owner->GetSceneObject();
}

void PlayerCanvas::OnScoreChanged(Engine::SceneObject* object, int score)
{
    if (Engine::Slider* bar = LevelSlider.Get(); bar != nullptr && IsOwn(object)) {
        bar->SetValueWithoutNotify(static_cast<float>(score));
    }
}

void PlayerCanvas::OnLvlChanged(Engine::SceneObject* object, int level)
{
    if (!IsOwn(object)) {
        return;
    }
    ShowLevel(level);
    // While the canvas is disabled only the level is shown; the offer waits for a later
    // CheckOffers.
    if (IsActiveAndEnabled()) {
        CheckOffers();
    }
}

void PlayerCanvas::ShowLevel(int level)
{
    if (Engine::Slider* bar = LevelSlider.Get()) {
        // The bar spans one level, from the threshold of the level before to that of this one, so
        // at level 3 it runs from GetExpToNewLevel(2) to GetExpToNewLevel(3). Without a score
        // component it rests at the lower end.
        bar->MinValue = static_cast<float>(LevelRepository::GetExpToNewLevel(level - 1));
        bar->MaxValue = static_cast<float>(LevelRepository::GetExpToNewLevel(level));
        const Match::Score* score = scoreComponent.Get();
        bar->SetValueWithoutNotify(score != nullptr ? static_cast<float>(score->CurrentScore()) : bar->MinValue);
    }
    UiText::SetNumber(LevelText.Get(), level);
}

void PlayerCanvas::OnMatchFinished(Match::Room* /*room*/, Characters::Character* /*winner*/)
{
    const Characters::Character* owner = character.Get();
    if (Engine::SceneObject* canvas = owner != nullptr ? owner->Canvas.Get() : nullptr) {
        canvas->SetActive(false);
    }
}

// One choice is owed for every level above the first; the ability's choice
// takes the place of the perk whose count reaches its level, once.
void PlayerCanvas::CheckOffers()
{
    IPerkChoices* perks = Choices();
    const Match::Score* score = scoreComponent.Get();
    if (perks == nullptr || score == nullptr) {
        return;
    }
    // An offer settled outside this canvas closes first, so the check below can open the next one
    // in the same call.
    if (isShowPerkPanel && !perks->IsOfferOpen()) {
        HidePanel();
    }
    ShowAbilityChosenElsewhere(*perks);
    const int level = score->CurrentLvl();
    const int chosen = perks->SelectedPerkCount();
    const int abilityLevel = perks->AbilityOfferLevel();
    const bool abilityChosen = abilityPanelWasShown || perks->IsAbilityChosen();
    // With an ability level of 3, a character at level 4 with two perks chosen has made 2 of 3
    // choices, and 2 >= 2 makes the next offer the ability's. Once it is taken, 2 + 1 = 3 and
    // nothing is owed. An ability gained below its level is not counted yet, so it does not use up
    // a perk choice.
    needShowAbilityPanel = chosen >= abilityLevel - 1 && !abilityChosen;
    const int choicesMade = chosen + (level >= abilityLevel && abilityChosen ? 1 : 0);
    if (!isShowPerkPanel && choicesMade < level - 1) {
        OpenOffer();
    }
}

// An ability taken by a key or by self-play still gets its button.
void PlayerCanvas::ShowAbilityChosenElsewhere(IPerkChoices& perks)
{
    if (abilityPanelWasShown) {
        return;
    }
    if (IAbilityButtonContext* context = perks.ChosenAbility()) {
        if (AbilityButtonUi* button = AbilityButton.Get()) {
            button->Apply(context);
        }
        // Set even without a button, so the context is applied once and the ability is not offered
        // again.
        abilityPanelWasShown = true;
    }
}

void PlayerCanvas::OpenOffer()
{
    isShowPerkPanel = true;
    ActivePerksSelectionPanel* abilities = ActivePerkPanel.Get();
    if (needShowAbilityPanel) {
        UiText::Show(PassivePerkPanel.Get(), false);
        if (abilities != nullptr) {
            abilities->SetChoices(Choices(), this);
            UiText::Show(abilities->GetSceneObject(), true);
        }
    } else {
        UiText::Show(abilities != nullptr ? abilities->GetSceneObject() : nullptr, false);
        UiText::Show(PassivePerkPanel.Get(), true);
        // CheckOffers, the only caller, has already found Choices() non-null.
        StartPerkAnimation(*Choices());
    }
    UiText::Show(PerkPanel.Get(), true);
}

void PlayerCanvas::HidePanel()
{
    isShowPerkPanel = false;
    // A routine left running would go on changing pictures and settle its button after the offer
    // has closed.
    for (Engine::RoutineHandle& routine : settling) {
        StopRoutine(routine);
        routine = {};
    }
    UiText::Show(PerkPanel.Get(), false);
}

void PlayerCanvas::StartPerkAnimation(IPerkChoices& perks)
{
    const int count = perks.GetRandomPerks(drawn);
    for (size_t k = 0; k < PerkButtons.size() && k < drawn.size(); ++k) {
        PerkOfferButton* button = PerkButtons[k].Get();
        if (button == nullptr) {
            continue;
        }
        // With -1 here ChooseOffered ignores presses until the button has settled on its perk.
        button->perk = -1;
        UiText::Show(button->GetSceneObject(), static_cast<int>(k) < count);
        StopRoutine(settling[k]);
        if (static_cast<int>(k) < count) {
            // The buttons settle from first to last: with seven perks and 0.06 s per picture, one
            // turn is 6 * 0.06 = 0.36 s, so they need about 0.36, 0.72 and 1.08 s.
            settling[k] = StartRoutine(SettleButton(static_cast<int>(k), drawn[k], static_cast<int>(k) + 1));
        }
    }
}

// The k-th button turns through the other perks' pictures k times, then shows its own.
Engine::Routine PlayerCanvas::SettleButton(int index, int perk, int turns)
{
    const auto slot = static_cast<size_t>(index);
    IPerkChoices* perks = Choices();
    if (PerkButtons[slot].Get() == nullptr || perks == nullptr) {
        co_return;
    }
    UiText::Set(PerkButtons[slot]->Title.Get(), "");
    // The loop below walks this vector across suspensions, so each button needs its own, and
    // StartPerkAnimation stops the old routine before a new one refills it.
    std::vector<int>& pictures = others[slot];
    pictures.clear();
    for (int i = 0; i < perks->PerkCount(); ++i) {
        if (i != perk) {
            pictures.push_back(i);
        }
    }
    for (int turn = 0; turn < turns; ++turn) {
        std::shuffle(pictures.begin(), pictures.end(), shuffle);
        for (const int picture : pictures) {
            ShowPerk(index, picture, false);
            co_await Engine::WaitSeconds{PerkChangeTime};
        }
    }
    ShowPerk(index, perk, true);
    // The button is looked up again, since it may have gone during the waits.
    if (PerkOfferButton* button = PerkButtons[slot].Get()) {
        button->perk = perk;
    }
}

void PlayerCanvas::ShowPerk(int index, int perk, bool withTitle)
{
    IPerkChoices* perks = Choices();
    PerkOfferButton* button = PerkButtons[static_cast<size_t>(index)].Get();
    if (perks == nullptr || button == nullptr) {
        return;
    }
    if (Engine::Image* icon = button->Icon.Get()) {
        icon->SetIcon(PictureOf(perks->PerkKind(perk)));
    }
    if (withTitle) {
        UiText::Set(button->Title.Get(), perks->PerkTitle(perk));
    }
}

int PlayerCanvas::OfferedPerk(int button) const
{
    const PerkOfferButton* entry =
        button >= 0 && button < static_cast<int>(PerkButtons.size()) ? PerkButtons[button].Get() : nullptr;
    return entry != nullptr ? entry->perk : -1;
}

void PlayerCanvas::ChooseOffered(int button)
{
    const int perk = OfferedPerk(button);
    IPerkChoices* perks = Choices();
    if (perk < 0 || perks == nullptr || !isShowPerkPanel) {
        return;
    }
    perks->ChoosePerk(perk);
    // Closing comes before the check, because CheckOffers opens nothing while isShowPerkPanel is
    // set.
    HidePanel();
    CheckOffers(); // a level still owed opens its offer in the same frame
}

void PlayerCanvas::SetAbilityButtonContext(IAbilityButtonContext* perk)
{
    if (AbilityButtonUi* button = AbilityButton.Get()) {
        button->Apply(perk);
    }
    // Set before CheckOffers, so the ability counts as chosen there and is not offered a second
    // time.
    abilityPanelWasShown = true;
    HidePanel();
    CheckOffers();
}

} // namespace Development::Ui
