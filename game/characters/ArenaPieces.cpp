/*
 * Copies components from named templates onto tagged scene objects. The constructor subscribes to
 * SceneBuilt and the destructor unsubscribes, so this object must not outlive the runtime it
 * refers to. Each scene build runs Equip, which pairs a tag with a template, and CopyComponents
 * fills in what a piece lacks.
 */
#include "game/characters/ArenaPieces.h"

#include "engine/core/Fields.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/TypeInfo.h"
#include "game/shell/WeaponNames.h"

namespace Development::Environment {

namespace {

bool HasType(const Engine::SceneObject& object, const Engine::TypeInfo& type)
{
    for (int i = 0; i < object.GetComponentCount(); ++i) {
        // Types match by descriptor address, so only the exact type counts, not a related one.
        if (&object.GetComponentAt(i)->GetType() == &type) {
            return true;
        }
    }
    return false;
}

void EquipTagged(Engine::Runtime& runtime, std::string_view tag, const char* templateName)
{
    const Engine::SceneObject* original = runtime.Templates().Find(templateName);
    if (original == nullptr) {
        // Without the template the pieces stay as they are.
        return;
    }
    for (Engine::SceneObject* piece : runtime.FindObjectsWithTag(tag)) {
        ArenaPieces::CopyComponents(*original, *piece);
    }
}

} // namespace

ArenaPieces::ArenaPieces(Engine::Runtime& owner) : runtime(owner)
{
    // The handler captures this, so its token is kept for the destructor to remove it.
    built = runtime.SceneBuilt.Add([this](Engine::Scene&) { Equip(runtime); });
}

ArenaPieces::~ArenaPieces()
{
    runtime.SceneBuilt.Remove(built);
}

void ArenaPieces::Equip(Engine::Runtime& runtime)
{
    EquipTagged(runtime, Tags::HideZone, BushTemplate);
    EquipTagged(runtime, Tags::DestroyableObject, PropTemplate);
}

void ArenaPieces::CopyComponents(const Engine::SceneObject& original, Engine::SceneObject& piece)
{
    const Engine::CloneContext context;
    for (int i = 0; i < original.GetComponentCount(); ++i) {
        Engine::Component* source = original.GetComponentAt(i);
        const Engine::TypeInfo& type = source->GetType();
        if (HasType(piece, type)) {
            continue;
        }
        // Field values are copied before attaching, so the piece receives the component with its
        // editor values already in place.
        std::unique_ptr<Engine::Component> made = source->CreateSameType();
        type.Fields->CopyAll(type.Self(source), type.Self(made.get()), context);
        piece.AttachComponent(std::move(made));
    }
}

} // namespace Development::Environment
