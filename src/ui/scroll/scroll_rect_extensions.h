// Brings an item of a scroll view's content to the middle of the view.
#pragma once

#include "core/prelude.h"
#include "engine/canvas/scroll_view.h"

namespace Core::ScrollRectExtensions {

using Arrival = std::function<void(Node& item)>;

// Moves along each axis on which the view scrolls, and reports each arrival. Does nothing when the view is
// missing or switched off, or the item is missing.
void CenterOnItem(const Handle<ScrollView>& scroll, const Handle<Node>& item, float time,
                  const Arrival& callback);
// The position, from 0 to 1, at which the item stands in the middle.
float CalculateNormalizedPosition(const ScrollView& scroll, const Node* item, bool horizontal);
// Follows the item frame by frame, so it also arrives when the layout changes on the way.
Routine LerpNormalizedPosition(Handle<ScrollView> scroll, Handle<Node> item, float time, bool horizontal,
                               Arrival callback);
// Sideways only. It lets a frame pass first, for the layout to settle.
Routine TweenNormalizedPosition(Handle<ScrollView> scroll, Handle<Node> item, float time, Arrival callback);

}  // namespace Core::ScrollRectExtensions
