#pragma once

#include <span>
#include <string_view>

namespace Engine {
class ArenaBuilder;
class DataValue;
class ReadContext;
} // namespace Engine

namespace Development::Match {

// The objects of the match's arena cells, under the arena's root:
//   Bushes / Bush N              tagged "HideZone", layer HideZone, a trigger
//                                over each bush cell and a see-through renderer
//   SpawnPoints / SpawnPoint N   tagged "SpawnPoint", empty
//   GemPlaces / GemPlace N, AidKitPlaces / AidKitPlace N   empty
//   BattleRoyaleZone             ArenaZoneMarker at the first circle (Battle Royale)
// A scene's "arena" section may colour the bushes ("Bushes": {"Color": ...})
// and name a template every bush is a copy of ("BushTemplate"), so that the
// hiding components ride along.
class ArenaMarks {
public:
    static std::span<const std::string_view> LookFields();
    static void Build(Engine::ArenaBuilder& builder, const Engine::DataValue& look, Engine::ReadContext& context);
};

} // namespace Development::Match
