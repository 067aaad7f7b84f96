/*
 * Shrinks pictures to viewing size and arranges them on sheets saved as PNG. The small copies come
 * from thumbnail, and both sheet writers take them in a vector parallel to the jobs, so thumbs[i]
 * must be the picture of jobs[i]. The general sheet works out every position before it creates its
 * canvas, because the height depends on how the rows wrap. The card sheet has a fixed grid and
 * looks its faces up by name.
 */
#include "tools/art/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace art {

Canvas thumbnail(const Canvas& picture, const Job& job) {
  // 100 / pixelsPerUnit turns pixels into canvas units. A 392 × 544 card at 200 gets scale 0.25
  // and becomes 98 × 136, the cell size of writeCardSheet; a 1080 × 1920 table at 100 becomes 540
  // × 960, then the cap of 0.25 makes it 135 × 240.
  float scale = 0.5f * 100.f / job.pixelsPerUnit;
  float w = picture.width() * scale, h = picture.height() * scale;
  float cap = std::max(w, h) > 240 ? 240 / std::max(w, h) : 1.f;
  return picture.scaledTo(std::max(1, static_cast<int>(std::lround(w * cap))),
                          std::max(1, static_cast<int>(std::lround(h * cap))));
}

bool writeContactSheet(const std::vector<Job>& jobs, const std::vector<Canvas>& thumbs, Fonts& fonts,
                       const std::string& file) {
  const int sheetW = 1800, pad = 10, labelH = 18, sectionH = 30;
  // Lay out first to know the height.
  struct Place {
    size_t job;
    int x, y;
  };
  std::vector<Place> places;
  std::vector<std::pair<std::string, int>> sections;
  int x = pad, y = pad, rowH = 0;
  std::string section;
  for (size_t i = 0; i < jobs.size(); ++i) {
    std::string folder = jobs[i].path.substr(0, jobs[i].path.rfind('/'));
    const Canvas& t = thumbs[i];
    int cellW = std::max(t.width(), 64) + pad;
    // Only the previous folder is compared, so the jobs of one folder must be adjacent or its
    // heading appears twice.
    if (folder != section) {
      if (x > pad) y += rowH + labelH + pad;
      x = pad;
      rowH = 0;
      sections.emplace_back(folder, y);
      y += sectionH;
      section = folder;
    }
    if (x + cellW > sheetW) {
      x = pad;
      y += rowH + labelH + pad;
      rowH = 0;
    }
    places.push_back({i, x, y});
    x += cellW;
    rowH = std::max(rowH, t.height());
  }
  int sheetH = y + rowH + labelH + pad;
  Canvas sheet(sheetW, sheetH);
  sheet.clear(Color::hex(0x5E6470));
  TextStyle head;
  head.bold = true;
  head.size = 18;
  head.fill = solid(Color::hex(0xFFFFFF));
  for (auto& [name, sy] : sections) {
    // Text is placed by its centre, so half the measured width is added to line headings up at the
    // left margin.
    auto [w, h] = sheet.measure(fonts, name, head);
    sheet.text(fonts, name, pad + w / 2.f, sy + 14, head);
  }
  TextStyle label;
  label.bold = false;
  label.size = 11;
  label.fill = solid(Color::hex(0xE8E8E8));
  for (const auto& p : places) {
    const Canvas& t = thumbs[p.job];
    sheet.draw(t, static_cast<float>(p.x), static_cast<float>(p.y));
    std::string name = jobs[p.job].sprite;
    if (name.size() > 18) name = name.substr(0, 17) + "…";
    auto [w, h] = sheet.measure(fonts, name, label);
    sheet.text(fonts, name, p.x + std::max(t.width(), 64) / 2.f, p.y + t.height() + 9.f, label);
    (void)w;
    (void)h;
  }
  return sheet.savePng(file);
}

bool writeCardSheet(const std::vector<Job>& jobs, const std::vector<Canvas>& thumbs, const std::string& prefix,
                    const std::string& file) {
  std::map<std::string, size_t> byName;
  // The prefix must end in its slash, as in "Art/Cards/Classic/", so that the remaining key is
  // "s14"; a face not found leaves its cell empty.
  for (size_t i = 0; i < jobs.size(); ++i)
    if (jobs[i].path.rfind(prefix, 0) == 0) byName[jobs[i].path.substr(prefix.size())] = i;
  const int cw = 98, ch = 136, gap = 6;
  Canvas sheet(13 * (cw + gap) + gap, 4 * (ch + gap) + gap);
  sheet.clear(Color::hex(0x1E6B3E));
  const char* letters[4] = {"s", "h", "d", "c"};
  for (int s = 0; s < 4; ++s)
    for (int n = 14; n >= 2; --n) {
      auto it = byName.find(letters[s] + std::to_string(n));
      if (it == byName.end()) continue;
      sheet.draw(thumbs[it->second], gap + (14 - n) * (cw + gap), gap + s * (ch + gap));
    }
  return sheet.savePng(file);
}

}  // namespace art
