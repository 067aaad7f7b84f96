#pragma once
// The list of pictures the art generator draws: where each goes, its size, the
// sprite table that names it and how to paint it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tools/art/Canvas.h"

namespace art {

struct Job {
  std::string path;   // resource name without extension ("Art/Cards/Classic/s14")
  int width = 0, height = 0;
  std::string table;  // sprite table that lists it
  std::string sprite; // its sprite name there
  float pixelsPerUnit = 200.f;
  std::array<float, 4> border{0, 0, 0, 0};  // left, bottom, right, top
  std::function<void(Canvas&, Fonts&)> paint;
  // Written as a JPEG: an opaque picture of fine grain that fills the screen (the felts), which the
  // game reads six times faster than the PNG at an eighth of its size, no difference to be seen.
  bool photo = false;
};

void addCardJobs(std::vector<Job>& jobs);
void addTableJobs(std::vector<Job>& jobs);
void addFigureJobs(std::vector<Job>& jobs);

}  // namespace art
