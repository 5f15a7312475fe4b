/*
 * Turns the match's own cells of an arena layout into scene objects. Build first reads the bush
 * look from the scene's data, then makes the bushes, the spawn, gem and aid-kit places, and the
 * zone marker, taking the positions from the builder's layout. Colliders and markers are filled in
 * before AttachUncreated hands them to the runtime, so they start with their final values.
 */
#include "game/match/ArenaMarks.h"

#include "engine/arena/ArenaBuilder.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "game/match/ArenaZoneMarker.h"
#include "game/match/MatchArenaFormat.h"
#include "game/shell/WeaponNames.h"

#include <array>
#include <memory>

namespace Development::Match {

namespace {

using Engine::ArenaBuilder;
using Engine::Vector3;

// A bush hides a standing character: the trigger reaches above its middle.
constexpr float BushTriggerHeight = 1.5f;
constexpr float BushHeight = 1.2f;
constexpr float BushSpread = 1.15f;

// These names must match the ones BushLook::Fields registers, since Build reads the look through
// those.
constexpr std::array<std::string_view, 2> BushLookFields{"Bushes", "BushTemplate"};

// The initial values are the look of the bushes wherever the scene's data sets nothing else.
struct BushLook {
    Engine::Material Bushes = Engine::ArenaLook::Paint({0.25f, 0.6f, 0.2f}, 0.8f);
    std::string BushTemplate;

    template <class F>
    static void Fields(F& f)
    {
        f("Bushes", &BushLook::Bushes);
        f("BushTemplate", &BushLook::BushTemplate);
    }
};

void AddTrigger(ArenaBuilder& builder, Engine::SceneObject& bush, float cell)
{
    auto trigger = std::make_unique<Engine::BoxCollider>();
    // The bush stands on the ground, so the box is raised by half its height: centred at 0.75, it
    // reaches from 0 to 1.5.
    trigger->Centre = {0.0f, BushTriggerHeight / 2.0f, 0.0f};
    trigger->Size = {cell, BushTriggerHeight, cell};
    trigger->IsTrigger = true;
    builder.GetRuntime().AttachUncreated(bush, std::move(trigger));
}

void BuildBushes(ArenaBuilder& builder, const BushLook& look)
{
    const int layer = ArenaBuilder::LayerIndex("HideZone");
    Engine::Transform& bushes = builder.Group("Bushes", builder.Root()).GetTransform();
    const float cell = builder.Layout().CellSize;
    int number = 0;
    for (const Engine::ArenaPatch& patch : builder.Layout().PatchesOf(MatchArenaFormat::Bush)) {
        for (const Vector3& centre : patch.Cells) {
            // The number runs on across patches: after a patch of three cells the next one starts
            // with Bush 4.
            Engine::SceneObject& bush = builder.Piece(look.BushTemplate, Engine::Format("Bush {}", ++number), bushes);
            bush.SetTag(std::string(Tags::HideZone));
            bush.SetLayer(layer);
            bush.GetTransform().SetLocalPosition(centre);
            AddTrigger(builder, bush, cell);
            builder.AddRenderer(bush, Engine::PrimitiveShape::Sphere, {0.0f, BushHeight / 2.0f, 0.0f},
                                {cell * BushSpread, BushHeight, cell * BushSpread}, look.Bushes);
        }
    }
}

void BuildZone(ArenaBuilder& builder)
{
    const std::optional<ArenaZone> circle = MatchArenaFormat::ZoneOf(builder.Layout());
    // A layout without a circle gets no zone object at all.
    if (!circle) {
        return;
    }
    Engine::SceneObject& zone = builder.Group("BattleRoyaleZone", builder.Root());
    zone.GetTransform().SetLocalPosition(circle->Center);
    auto marker = std::make_unique<ArenaZoneMarker>();
    marker->Radius = circle->Radius;
    builder.GetRuntime().AttachUncreated(zone, std::move(marker));
}

} // namespace

std::span<const std::string_view> ArenaMarks::LookFields()
{
    // The span views a constant that lives as long as the program, so a caller may keep it.
    return BushLookFields;
}

void ArenaMarks::Build(ArenaBuilder& builder, const Engine::DataValue& look, Engine::ReadContext& context)
{
    BushLook bushLook;
    Engine::FieldsOfStruct<BushLook>().ReadObject(&bushLook, look, context);
    BuildBushes(builder, bushLook);
    const Engine::ArenaLayout& layout = builder.Layout();
    // Spawn points are given a tag because ArenaPlaces::SpawnPoints finds them by it; gem places
    // are read through MatchArena.
    builder.BuildPlaces("SpawnPoints", "SpawnPoint", layout.PlacesOf(MatchArenaFormat::SpawnPoint), Tags::SpawnPoint);
    builder.BuildPlaces("GemPlaces", "GemPlace", layout.PlacesOf(MatchArenaFormat::GemPlace));
    builder.BuildPlaces("AidKitPlaces", "AidKitPlace", layout.PlacesOf(MatchArenaFormat::AidKitPlace));
    BuildZone(builder);
}

} // namespace Development::Match
