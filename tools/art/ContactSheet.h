#pragma once
// Sheets of every generated picture at the size a phone shows it, for people
// to look at (they are not game resources).
#include <string>
#include <vector>

#include "tools/art/Jobs.h"

namespace art {

// The picture at phone size: canvas units at half scale (a 1080-unit canvas on a
// 540-pixel screen), large ones capped at 240 pixels.
Canvas thumbnail(const Canvas& picture, const Job& job);
bool writeContactSheet(const std::vector<Job>& jobs, const std::vector<Canvas>& thumbs, Fonts& fonts,
                       const std::string& file);
// The 52 faces of one set, suit by suit, ace down to two.
bool writeCardSheet(const std::vector<Job>& jobs, const std::vector<Canvas>& thumbs, const std::string& prefix,
                    const std::string& file);

}  // namespace art
