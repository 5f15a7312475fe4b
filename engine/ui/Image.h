#pragma once

#include "engine/core/EnumNames.h"
#include "engine/render/TextureId.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFieldNames.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

enum class ImageShape : std::uint8_t { Rectangle, Circle };

template <>
struct EnumNames<ImageShape> {
    static constexpr std::array<std::pair<ImageShape, std::string_view>, 2> Entries{{
        {ImageShape::Rectangle, "Rectangle"},
        {ImageShape::Circle, "Circle"},
    }};
};

// A picture filling its element's box: a sprite from the catalogue by name, a
// Font Awesome icon by name, or, with neither, a plain shape in its colour
// (a rounded rectangle or a circle, filled or outlined). The fill shows a
// share of it: from one side, or swept around the centre (cooldown rings).
class Image : public ComponentOf<Image, Graphic> {
public:
    UiFillMethod FillMethod = UiFillMethod::None;
    float FillAmount = 1.0f;
    int FillOrigin =
        0; // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 bottom, 1 right, 2 top, 3 left
    bool FillClockwise = true;
    ImageShape Shape = ImageShape::Rectangle;
    float CornerRadius = 0.0f; // canvas units
    float Thickness = 0.0f;    // canvas units; 0 fills the shape, more draws its outline

    template <class F>
    static void Fields(F& f)
    {
        Graphic::Fields(f);
        f("Sprite", &Image::sprite);
        f("Icon", &Image::icon);
        f("FillMethod", &Image::FillMethod);
        f("FillAmount", &Image::FillAmount);
        f("FillOrigin", &Image::FillOrigin);
        f("FillClockwise", &Image::FillClockwise);
        f("Shape", &Image::Shape);
        f("CornerRadius", &Image::CornerRadius);
        f("Thickness", &Image::Thickness);
    }

    const std::string& GetSprite() const { return sprite; }
    void SetSprite(std::string_view name);
    const std::string& GetIcon() const { return icon; }
    // An unknown icon name draws the plain shape and is reported once.
    void SetIcon(std::string_view name);

    void Draw(UiDrawList& list, const UiNode& node) override;

protected:
    void OnEnabled() override;

private:
    TextureId ResolveSprite();
    void ResolveIcon();
    void DrawShape(UiDrawList& list, const UiNode& node, const Engine::Color& tint) const;

    std::string sprite;
    std::string icon;
    TextureId spriteTexture = NoTexture;
    std::uint32_t spriteGeneration = 0;
    std::uint32_t iconCodePoint = 0;
};

} // namespace Engine
