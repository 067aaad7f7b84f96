#pragma once
// Eases: how a tween's time fraction (0..1) maps to its progress. The standard
// set comes from tweeny's easing functions; Flash is ours. Unset stands for the
// library's default ease (Tweens::defaultEase()), resolved when a tween is made.
#include <string_view>

namespace engine {

enum class Ease {
  Unset,
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash,
  Count
};

// Progress at time fraction t. Every ease gives exactly 0 at t <= 0 and 1 at
// t >= 1; in between Back and Elastic leave the 0..1 range on purpose.
float easeValue(Ease ease, float t);

// Flash: the value runs to the end, then flashes back part of the way and
// returns, `flashes` times, each return half as deep as the one before; it
// always ends on the end value. The default of 2 is what Ease::Flash uses.
float flashEase(float t, int flashes = 2);

// The ease's name as templates write it ("OutBack"); "Unset" for Unset.
const char* easeName(Ease ease);
// The ease of a name (case-sensitive, as easeName writes it); false when unknown.
bool easeFromName(std::string_view name, Ease* out);

}  // namespace engine
