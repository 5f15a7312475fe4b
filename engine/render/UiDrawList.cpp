/*
 * Records the overlay as a flat list of commands that are read back in the order they were added.
 * Each helper goes through Add and then sets the fields its kind needs; text commands refer to a
 * shared character buffer by offset, and TextOf turns that back into a view.
 */
#include "engine/render/UiDrawList.h"

namespace Engine {

void UiDrawList::Clear()
{
    commands.clear();
    text.clear();
}

UiCommand& UiDrawList::Add(UiCommandKind kind, const ScreenRect& rect, const Color& tint)
{
    // The returned reference holds only until the next command is added, since growth may move the
    // list.
    UiCommand& command = commands.emplace_back();
    command.Kind = kind;
    command.Rect = rect;
    command.Tint = tint;
    return command;
}

void UiDrawList::AddRect(const ScreenRect& rect, const Color& tint, float cornerRadius)
{
    Add(UiCommandKind::Rect, rect, tint).CornerRadius = cornerRadius;
}

void UiDrawList::AddRectOutline(const ScreenRect& rect, const Color& tint, float thickness, float cornerRadius)
{
    UiCommand& command = Add(UiCommandKind::Rect, rect, tint);
    command.CornerRadius = cornerRadius;
    command.Thickness = thickness;
}

void UiDrawList::AddCircle(const Vector2& center, float radius, const Color& tint, float thickness)
{
    // Centre (50, 50) with radius 10 gives a 20 by 20 box from (40, 40).
    const ScreenRect box = ScreenRect::FromCenter(center, {radius * 2.0f, radius * 2.0f});
    Add(UiCommandKind::Circle, box, tint).Thickness = thickness;
}

void UiDrawList::AddImage(const ScreenRect& rect, TextureId texture, const Color& tint, const UiFill& fill)
{
    UiCommand& command = Add(UiCommandKind::Image, rect, tint);
    command.Texture = texture;
    command.Fill = fill;
}

void UiDrawList::AddText(const ScreenRect& rect, std::string_view value, const UiTextStyle& style)
{
    UiCommand& command = Add(UiCommandKind::Text, rect, style.Tint);
    // Taken before the append: after "Play", the next text starts at 4. Offsets survive the
    // buffer's reallocation, where pointers would not.
    command.TextFirst = static_cast<std::uint32_t>(text.size());
    command.TextLength = static_cast<std::uint32_t>(value.size());
    command.FontSize = style.FontSize;
    command.Anchor = style.Anchor;
    command.Bold = style.Bold;
    command.Wrap = style.Wrap;
    text.append(value);
}

void UiDrawList::AddIcon(const ScreenRect& rect, std::uint32_t codePoint, const Color& tint)
{
    Add(UiCommandKind::Icon, rect, tint).Icon = codePoint;
}

void UiDrawList::PushClip(const ScreenRect& rect)
{
    Add(UiCommandKind::PushClip, rect, Color::White());
}

void UiDrawList::PopClip()
{
    // PopClip carries no rectangle; each one is meant to follow its PushClip.
    Add(UiCommandKind::PopClip, {}, Color::White());
}

std::string_view UiDrawList::TextOf(const UiCommand& command) const
{
    // Other kinds, and ranges past the buffer's end, give an empty view.
    if (command.Kind != UiCommandKind::Text || command.TextFirst + command.TextLength > text.size()) {
        return {};
    }
    // The view points into the shared buffer, so use it before the next AddText or Clear.
    return std::string_view(text).substr(command.TextFirst, command.TextLength);
}

} // namespace Engine
