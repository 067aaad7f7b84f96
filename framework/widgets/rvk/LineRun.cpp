/*
 * Groups quads into lines in one pass, tracking each line's vertical bounds.
 */
#include "framework/widgets/rvk/LineRun.h"

#include <algorithm>

namespace RVK {

std::vector<LineRun> LineRun::Split(const std::vector<engine::UIVertex>& v) {
  std::vector<LineRun> runs;
  const int chars = static_cast<int>(v.size() / 4);
  int c = 0;
  while (c < chars) {
    LineRun run;
    run.firstChar = c;
    // Starting from a real vertex keeps the initial 0 out of the bounds.
    run.top = run.bottom = v[static_cast<size_t>(c) * 4].position.y;
    for (;;) {
      const auto* q = &v[static_cast<size_t>(c) * 4];
      run.top = std::max(run.top, q[0].position.y);
      run.bottom = std::min(run.bottom, q[2].position.y);
      ++c;
      // Here c is already the next character while q is still the current one. Left edges 0, 10,
      // 20, 0, 10 give runs of 3 and 2.
      if (c >= chars || v[static_cast<size_t>(c) * 4].position.x < q[0].position.x) break;
    }
    run.charCount = c - run.firstChar;
    runs.push_back(run);
  }
  return runs;
}

}  // namespace RVK
