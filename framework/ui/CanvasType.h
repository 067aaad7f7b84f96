#pragma once
// The five UI layers of the game scene, bottom to top, and the tag by which
// each canvas object is found.
#include <array>
#include <string_view>

namespace KorvaneFrame::UI {

enum class CanvasType : int {
  BgCanvas = 0,     // "Canvas": the loading screen
  GameCanvas = 1,   // the table screen and the round-end effects
  UICanvas = 2,     // dialogs, the score sheet, the bid, trump and exchange dialogs, guide tips
  GuideCanvas = 3,  // the guide's spotlight windows
  OtherCanvas = 4,  // the avatar panel, the guide's skip button and skip dialog
};

inline constexpr int CanvasTypeCount = 5;

inline constexpr std::array<std::string_view, CanvasTypeCount> CanvasTags = {"Canvas", "GameCanvas", "UICanvas",
                                                                            "GuideCanvas", "OtherCanvas"};

constexpr std::string_view CanvasTag(CanvasType type) { return CanvasTags[static_cast<size_t>(type)]; }

}  // namespace KorvaneFrame::UI
