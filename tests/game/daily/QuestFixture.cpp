/*
 * Builds and tears down the running game that the quest tests work on: profile, per-frame caller
 * and quest manager. StartGame and StopGame may alternate within one test to play a restart, with
 * the quest file and the store carrying the state across. The file helpers let a test prepare or
 * inspect that state in between.
 */
#include "tests/game/daily/QuestFixture.h"

#include "engine/platform/Services.h"
#include "game/characters/Character.h"
#include "game/daily/UpdateCaller.h"
#include "game/daily/XmlCallbackSerializer.h"
#include "game/shell/EventManager.h"

#include <fstream>
#include <sstream>

namespace Testing {

using Development::DailyQuests::DailyQuestManager;

// Starts a profile only if there is none, so a test may set one up beforehand.
DailyQuestManager& QuestFixture::StartGame(int questsAmount, std::vector<std::string> questChestNames)
{
    if (Development::Profile::PlayerProfile::Instance() == nullptr) {
        StartProfile();
    }
    updateCaller = &GetRuntime().CreateObject("UpdateCaller");
    updateCaller->AddComponent<Development::DailyQuests::UpdateCaller>();
    manager = &GetRuntime().CreateObject("DailyQuestManager");
    DailyQuestManager& quests = manager->AddComponent<DailyQuestManager>();
    // Set before Step, because the first frame may already draw the quests.
    quests.DailyQuestsAmount = questsAmount;
    quests.QuestChestNames = std::move(questChestNames);
    Step();
    return quests;
}

// Needs a preceding StartGame, as both pointers are dereferenced. Afterwards Manager() can't be
// used until the next start.
void QuestFixture::StopGame()
{
    GetRuntime().Destroy(*manager);
    GetRuntime().Destroy(*updateCaller);
    manager = nullptr;
    updateCaller = nullptr;
    StopProfile();
}

DailyQuestManager& QuestFixture::Manager()
{
    return *manager->GetComponent<DailyQuestManager>();
}

std::filesystem::path QuestFixture::QuestFile() const
{
    return Engine::Services::Data().Path() / "CurrentDailyQuests.xml";
}

// Gives an empty string if the file doesn't exist.
std::string QuestFixture::QuestFileText() const
{
    std::stringstream text;
    text << std::ifstream(QuestFile()).rdbuf();
    return text.str();
}

// Call it before StartGame, so that the manager finds the set when it loads.
void QuestFixture::WriteQuests(const Development::DailyQuests::DailyQuestList& quests) const
{
    Development::DailyQuests::XmlCallbackSerializer::Save(QuestFile(), quests);
}

Development::Characters::Character& QuestFixture::MakeCharacter(bool player, const std::string& name)
{
    auto& character = GetRuntime().CreateObject(name).AddComponent<Development::Characters::Character>();
    character.IsPlayer = player;
    return character;
}

void QuestFixture::Kill(Development::Characters::Character& victim, Development::Characters::Character* killer)
{
    // Lives until Kill returns, so a handler must not keep the pointer.
    OwnedSource source(killer != nullptr ? killer->GetSceneObject() : nullptr);
    Development::Events::EventManager::OnCharacterDead.Raise(&victim, &source);
}

} // namespace Testing
