/*
 * Draws an element's box as a sprite, an icon or a plain shape, in that order of preference. Names
 * are kept as text and resolved to a texture or code point: icons when set or enabled, sprites
 * while drawing, because the catalogue may change. Draw adds an item to the list and then
 * completes it through Last().
 */
#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/IconNames.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>

namespace Engine {

void Image::SetSprite(std::string_view name)
{
    sprite.assign(name);
    // Makes the next Draw look the new name up instead of reusing the old texture. This relies on
    // the catalogue's generation not being 0.
    spriteGeneration = 0;
}

void Image::SetIcon(std::string_view name)
{
    icon.assign(name);
    ResolveIcon();
}

void Image::OnEnabled()
{
    Graphic::OnEnabled();
    // Fields writes the icon name directly, without SetIcon, so a loaded name gets its code point
    // here.
    ResolveIcon();
}

void Image::ResolveIcon()
{
    iconCodePoint = 0;
    if (icon.empty()) {
        return;
    }
    if (const auto codePoint = IconCodePoint(icon)) {
        iconCodePoint = *codePoint;
    } else {
        Log::Warning("Image \"" + GetSceneObject()->GetName() + "\": unknown icon \"" + icon + "\"");
        // Forgetting the bad name keeps the next enable from warning again; GetIcon returns an
        // empty string from then on.
        icon.clear();
    }
}

TextureId Image::ResolveSprite()
{
    if (sprite.empty()) {
        return NoTexture;
    }
    // The catalogue is searched again only when it has changed.
    if (spriteGeneration != SpriteCatalog::Generation()) {
        spriteGeneration = SpriteCatalog::Generation();
        spriteTexture = SpriteCatalog::Find(sprite);
    }
    return spriteTexture;
}

void Image::Draw(UiDrawList& list, const UiNode& node)
{
    const Engine::Color tint = ShownColor();
    // Leaves before anything is added, so Last() below is not reached with another graphic's item
    // at the end of the list.
    if (tint.a <= 0.0f || node.Area.Width <= 0.0f || node.Area.Height <= 0.0f) {
        return;
    }
    const TextureId texture = ResolveSprite();
    // A fill method without a sprite or icon also comes this way, with NoTexture, because
    // DrawShape does not handle fills. With an icon and no sprite the fill settings are ignored.
    if (texture != NoTexture || (FillMethod != UiFillMethod::None && iconCodePoint == 0)) {
        list.AddImage(node.Area, texture, tint, {FillMethod, Mathf::Clamp01(FillAmount), FillOrigin, FillClockwise});
        // A circle is a box rounded all the way: its fill sweeps round, not square.
        const float circle = std::min(node.Area.Width, node.Area.Height) * 0.5f;
        list.Last().CornerRadius = Shape == ImageShape::Circle ? circle : CornerRadius * node.Scale.y;
    } else if (iconCodePoint != 0) {
        list.AddIcon(node.Area, iconCodePoint, tint);
    } else {
        DrawShape(list, node, tint);
    }
    // Applies to the item added just above, so each branch must have added one; otherwise an
    // earlier item would be turned.
    list.Last().Rotation = node.Rotation;
}

void Image::DrawShape(UiDrawList& list, const UiNode& node, const Engine::Color& tint) const
{
    const float thickness = Thickness * node.Scale.y;
    if (Shape == ImageShape::Circle) {
        // The circle fits the shorter side: an 80x60 box gives a radius of 30 around its centre.
        const float radius = std::min(node.Area.Width, node.Area.Height) * 0.5f;
        list.AddCircle(node.Area.Center(), radius, tint, thickness);
    } else if (thickness > 0.0f) {
        list.AddRectOutline(node.Area, tint, thickness, CornerRadius * node.Scale.y);
    } else {
        list.AddRect(node.Area, tint, CornerRadius * node.Scale.y);
    }
}

} // namespace Engine
