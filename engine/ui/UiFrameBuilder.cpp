/*
 * Paints a laid-out runtime into a draw list in one pass over the flat node array. Since a subtree
 * is a contiguous index range, clips need no recursion: a stack of end indices tells when each one
 * closes. The layout and stack are static and reused between calls.
 */
#include "engine/ui/UiFrameBuilder.h"

#include "engine/render/UiDrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

#include <vector>

namespace Engine {

namespace {

struct Painter {
    UiLayout Layout;
    std::vector<int> ClipEnds; // node index where each open clip closes
};

Painter& Shared()
{
    static Painter painter;
    return painter;
}

bool Overlaps(const ScreenRect& a, const ScreenRect& b)
{
    return a.X <= b.X + b.Width && b.X <= a.X + a.Width && a.Y <= b.Y + b.Height && b.Y <= a.Y + a.Height;
}

void CloseClipsEndingAt(int index, UiDrawList& list, std::vector<int>& ends)
{
    // Several clips can end at one index, innermost first. A clip opened by node 3 with End 7 is
    // popped on reaching node 7.
    while (!ends.empty() && ends.back() <= index) {
        list.PopClip();
        ends.pop_back();
    }
}

} // namespace

void UiFrameBuilder::Build(const Runtime& runtime, int screenWidth, int screenHeight, UiDrawList& list)
{
    Painter& painter = Shared();
    list.Clear();
    painter.ClipEnds.clear();
    painter.Layout.Update(runtime, screenWidth, screenHeight);
    const std::vector<UiNode>& nodes = painter.Layout.Nodes();
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        CloseClipsEndingAt(i, list, painter.ClipEnds);
        const UiNode& node = nodes[static_cast<size_t>(i)];
        if (node.Graphic != nullptr && Overlaps(node.Area, node.Clip)) {
            node.Graphic->Draw(list, node);
        }
        // Pushed after the element's own graphic, so it limits only the descendants; an element
        // without any opens no clip.
        if (node.Rect != nullptr && node.Rect->ClipsChildren() && node.End > i + 1) {
            list.PushClip(node.Area);
            painter.ClipEnds.push_back(node.End);
        }
    }
    // Closes clips that run to the end of the list, keeping pushes and pops balanced.
    CloseClipsEndingAt(static_cast<int>(nodes.size()), list, painter.ClipEnds);
}

} // namespace Engine
