#pragma once

namespace Engine {
class ComponentRegistry;
class Runtime;
} // namespace Engine

namespace Development::Perks {

void RegisterMatchPerkComponents(Engine::ComponentRegistry& registry);
// The player's choices at its first frame (its ability holder, the offers and
// their keys) and, while the bots have no chooser of their own, the bots' choice.
void InstallPerkSeams(Engine::Runtime& runtime);

} // namespace Development::Perks
