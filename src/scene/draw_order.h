// What is drawn over what. Sprites and canvases share one order; higher is nearer the player.
#pragma once

namespace scene::DrawOrder {

inline constexpr int Backdrop = 0;
inline constexpr int TouchLayer = 1;
inline constexpr int HighlightShade = 2;
inline constexpr int Cell = 3;
inline constexpr int Ground = 4;
inline constexpr int Obstacle = 5;
inline constexpr int Piece = 6;
inline constexpr int PieceOverlay = 7;
inline constexpr int Marker = 8;
inline constexpr int BoardEffect = 9;
inline constexpr int Hud = 10;
inline constexpr int HudEffect = 12;
inline constexpr int Flight = 13;
inline constexpr int Win = 14;
// 15 and 16 are taken by the hands and the win screen's coins, which set their own order.
// The HUD's own dialog covers the hand that points at a button under it.
inline constexpr int HudDialog = 17;
inline constexpr int Tutorial = 18;
inline constexpr int Menus = 20;
inline constexpr int Splash = 30;
inline constexpr int Loading = 31;

}  // namespace scene::DrawOrder
