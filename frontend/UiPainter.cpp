/*
 * Replays the engine's UI commands into an ImGui draw list in list order, so later ones land on
 * top. The engine's y runs up from the bottom and ImGui's down from the top; ToScreen, TopLeft and
 * BottomRight do the flip with the height that Paint stores, so Paint must set it before they are
 * used. Images get their partial shapes from LinearFill, PieFill or RadialFill, while texts and
 * icons are measured first and then placed. Rotation comes last, applied to the vertices a command
 * has just added.
 */
#include "frontend/UiPainter.h"

#include "engine/math/Mathf.h"
#include "frontend/UiFillGeometry.h"
#include "frontend/UiFonts.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace Frontend {

using Engine::ScreenRect;
using Engine::UiCommand;
using Engine::Vector2;

namespace {

ImU32 ToImColor(const Engine::Color& color)
{
    return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
}

// UTF-8 of one code point of the basic plane (all ImGui keeps); others become '?'.
int EncodeUtf8(std::uint32_t codePoint, std::array<char, 5>& out)
{
    if (codePoint > 0xFFFF) {
        codePoint = '?';
    }
    if (codePoint < 0x80) {
        out = {static_cast<char>(codePoint), 0, 0, 0, 0};
        return 1;
    }
    if (codePoint < 0x800) {
        out = {static_cast<char>(0xC0 | (codePoint >> 6)), static_cast<char>(0x80 | (codePoint & 0x3F)), 0, 0, 0};
        return 2;
    }
    // 0xF0E7 becomes the bytes EF 83 A7: the top four bits, then six and six.
    out = {static_cast<char>(0xE0 | (codePoint >> 12)), static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)),
           static_cast<char>(0x80 | (codePoint & 0x3F)), 0, 0};
    return 3;
}

// Columns and rows 0, 1 and 2 place a text at 0, 0.5 or 1 of the free space.
float AnchorShare(int column)
{
    return static_cast<float>(column) * 0.5f;
}

// Turns the vertices from `first` on about `center`, counter-clockwise on the
// y-up screen (ImGui's y runs down, hence the signs).
void RotateVertices(ImDrawList& target, int first, const ImVec2& center, float degrees)
{
    const float radians = degrees * Engine::Mathf::Deg2Rad;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Runs to the end of the buffer, so it has to be called before anything else is drawn.
    for (int i = first; i < target.VtxBuffer.Size; ++i) {
        ImVec2& position = target.VtxBuffer[i].pos;
        const float dx = position.x - center.x;
        const float dy = position.y - center.y;
        // At 90 degrees a vertex 10 to the right of the centre moves to 10 above it.
        position = {center.x + dx * cosine + dy * sine, center.y - dx * sine + dy * cosine};
    }
}

} // namespace

UiPainter::UiPainter(const UiFonts& uiFonts, TextureLookup lookup) : fonts(uiFonts), textures(std::move(lookup)) {}

void UiPainter::Paint(const Engine::UiDrawList& list, ImDrawList& target, float screenHeight)
{
    height = screenHeight;
    int clipDepth = 0;
    for (const UiCommand& command : list.Commands()) {
        // Marks where this command's vertices begin, so that RotateVertices turns them alone; a
        // clip command adds none, so a rotation on one changes nothing.
        const int firstVertex = target.VtxBuffer.Size;
        switch (command.Kind) {
        case Engine::UiCommandKind::Rect:
            PaintRect(command, target);
            break;
        case Engine::UiCommandKind::Circle:
            PaintCircle(command, target);
            break;
        case Engine::UiCommandKind::Image:
            PaintImage(command, target);
            break;
        case Engine::UiCommandKind::Text:
            PaintText(list, command, target);
            break;
        case Engine::UiCommandKind::Icon:
            PaintIcon(command, target);
            break;
        case Engine::UiCommandKind::PushClip:
            // The last argument intersects the new clip with the current one, so a nested clip can
            // only shrink the visible area.
            target.PushClipRect(TopLeft(command.Rect), BottomRight(command.Rect), true);
            ++clipDepth;
            break;
        case Engine::UiCommandKind::PopClip:
            // An unmatched pop would take ImGui's own screen clip away.
            if (clipDepth > 0) {
                target.PopClipRect();
                --clipDepth;
            }
            break;
        }
        if (command.Rotation != 0.0f) {
            RotateVertices(target, firstVertex, ToScreen(command.Rect.Center()), command.Rotation);
        }
    }
    // Clips the list left open are closed here, so that they do not cut off what is drawn into the
    // target next.
    for (; clipDepth > 0; --clipDepth) {
        target.PopClipRect();
    }
}

ImVec2 UiPainter::ToScreen(const Vector2& point) const
{
    return {point.x, height - point.y};
}

ImVec2 UiPainter::TopLeft(const ScreenRect& rect) const
{
    // Y is the bottom edge: with a height of 1080, Y 100 and Height 50 give a top at 930 and a
    // bottom at 980.
    return {rect.X, height - (rect.Y + rect.Height)};
}

ImVec2 UiPainter::BottomRight(const ScreenRect& rect) const
{
    return {rect.X + rect.Width, height - rect.Y};
}

void UiPainter::PaintRect(const UiCommand& command, ImDrawList& target) const
{
    const ImU32 color = ToImColor(command.Tint);
    if (command.Thickness > 0.0f) {
        target.AddRect(TopLeft(command.Rect), BottomRight(command.Rect), color, command.CornerRadius, 0,
                       command.Thickness);
    } else {
        target.AddRectFilled(TopLeft(command.Rect), BottomRight(command.Rect), color, command.CornerRadius);
    }
}

void UiPainter::PaintCircle(const UiCommand& command, ImDrawList& target) const
{
    const ImVec2 center = ToScreen(command.Rect.Center());
    // The smaller side sets the radius, so the circle stays within the rectangle.
    const float radius = std::min(command.Rect.Width, command.Rect.Height) * 0.5f;
    const ImU32 color = ToImColor(command.Tint);
    if (command.Thickness > 0.0f) {
        target.AddCircle(center, radius, color, 0, command.Thickness);
    } else {
        target.AddCircleFilled(center, radius, color, 0);
    }
}

void UiPainter::PaintImage(const UiCommand& command, ImDrawList& target) const
{
    if (command.Fill.Method == Engine::UiFillMethod::Radial360) {
        PaintRadialImage(command, target);
        return;
    }
    const FilledRect shown = LinearFill(command.Rect, command.Uv0, command.Uv1, command.Fill);
    if (shown.Rect.Width <= 0.0f || shown.Rect.Height <= 0.0f) {
        return;
    }
    // Texture rows run top first, while the engine's v runs up.
    const ImVec2 uvTopLeft{shown.Uv0.x, 1.0f - shown.Uv1.y};
    // Filled to half from the bottom, a whole picture's v runs 0 .. 0.5 in the engine and 0.5 .. 1
    // here, which is its lower half.
    const ImVec2 uvBottomRight{shown.Uv1.x, 1.0f - shown.Uv0.y};
    target.AddImageRounded(textures(command.Texture), TopLeft(shown.Rect), BottomRight(shown.Rect), uvTopLeft,
                           uvBottomRight, ToImColor(command.Tint), command.CornerRadius);
}

void UiPainter::PaintRadialImage(const UiCommand& command, ImDrawList& target) const
{
    // A box rounded into a circle gets a round sweep; any other box a square one.
    const bool round = command.CornerRadius * 2.0f >= std::min(command.Rect.Width, command.Rect.Height);
    // With sides of 64, a radius of 32 is round and one of 8 is square.
    if (round) {
        PieFan pie;
        // The fan is filled while the arguments are evaluated, before PaintFan reads through the
        // pointer.
        PaintFan(command, pie.data(), PieFill(command.Rect, command.Uv0, command.Uv1, command.Fill, pie), target);
    } else {
        RadialFan fan;
        PaintFan(command, fan.data(), RadialFill(command.Rect, command.Uv0, command.Uv1, command.Fill, fan), target);
    }
}

void UiPainter::PaintFan(const UiCommand& command, const FillVertex* fan, int count, ImDrawList& target) const
{
    // A triangle needs the centre and two edge points; a fill that shows nothing returns 0.
    if (count < 3) {
        return;
    }
    const ImU32 color = ToImColor(command.Tint);
    target.PushTextureID(textures(command.Texture));
    const int triangles = count - 2;
    target.PrimReserve(triangles * 3, count);
    // Read after PrimReserve, which may restart the index count, and before the writes, since each
    // PrimWriteVtx advances it.
    const auto base = static_cast<ImDrawIdx>(target._VtxCurrentIdx);
    for (int i = 0; i < count; ++i) {
        target.PrimWriteVtx(ToScreen(fan[i].Position), ImVec2(fan[i].Uv.x, 1.0f - fan[i].Uv.y), color);
    }
    // Triangles share the centre: 5 vertices give 0-1-2, 0-2-3 and 0-3-4, the 9 indices reserved
    // above.
    for (int i = 1; i <= triangles; ++i) {
        target.PrimWriteIdx(base);
        target.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        target.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
    target.PopTextureID();
}

void UiPainter::PaintText(const Engine::UiDrawList& list, const UiCommand& command, ImDrawList& target) const
{
    const std::string_view text = list.TextOf(command);
    if (text.empty()) {
        return;
    }
    ImFont* font = fonts.Text(command.FontSize, command.Bold);
    // Zero turns wrapping off. The measurement and the drawing must get the same value, or the
    // anchor would be worked out for another layout.
    const float wrap = command.Wrap ? command.Rect.Width : 0.0f;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const ImVec2 size = font->CalcTextSizeA(command.FontSize, FLT_MAX, wrap, begin, end);
    // The anchor counts row by row from the top left: 5 is column 2, row 1, so a text 80 wide in a
    // box 200 wide starts 120 in and is centred vertically.
    const auto anchor = static_cast<int>(command.Anchor);
    const ImVec2 topLeft = TopLeft(command.Rect);
    const ImVec2 position{topLeft.x + (command.Rect.Width - size.x) * AnchorShare(anchor % 3),
                          topLeft.y + (command.Rect.Height - size.y) * AnchorShare(anchor / 3)};
    target.AddText(font, command.FontSize, position, ToImColor(command.Tint), begin, end, wrap);
}

void UiPainter::PaintIcon(const UiCommand& command, ImDrawList& target) const
{
    std::array<char, 5> utf8{};
    const int length = EncodeUtf8(command.Icon, utf8);
    // The smaller side serves as the font size, so the command's FontSize plays no part for icons.
    const float size = std::min(command.Rect.Width, command.Rect.Height);
    ImFont* font = fonts.Icons(size);
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, utf8.data(), utf8.data() + length);
    const ImVec2 center = ToScreen(command.Rect.Center());
    target.AddText(font, size, {center.x - extent.x * 0.5f, center.y - extent.y * 0.5f}, ToImColor(command.Tint),
                   utf8.data(), utf8.data() + length);
}

} // namespace Frontend
