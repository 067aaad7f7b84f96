// gen_art <resource dir>: draws every picture of the game into <dir>/Art/, a
// manifest of them (Art/manifest.json) and a contact sheet for people to look
// at (Preview/contact_sheet.png). Pictures are drawn on several threads, each
// with its own fonts.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "tools/art/ContactSheet.h"
#include "tools/art/Jobs.h"

namespace fs = std::filesystem;

// Of the pictures written as JPEG: their grain hides what is lost.
constexpr int kPhotoQuality = 92;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gen_art <resource dir>\n");
    return 2;
  }
  auto started = std::chrono::steady_clock::now();
  const fs::path out = argv[1];
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "gen_art: SDL_ttf: %s\n", TTF_GetError());
    return 1;
  }

  std::vector<art::Job> jobs;
  art::addCardJobs(jobs);
  art::addTableJobs(jobs);
  art::addFigureJobs(jobs);
  for (const auto& j : jobs) fs::create_directories((out / j.path).parent_path());

  std::vector<art::Canvas> thumbs(jobs.size(), art::Canvas(1, 1));
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex fontLock;
  auto worker = [&] {
    std::unique_ptr<art::Fonts> fonts;
    {
      std::lock_guard lock(fontLock);  // font faces are made one at a time
      fonts = std::make_unique<art::Fonts>();
    }
    if (!fonts->ok()) {
      failed = true;
      return;
    }
    for (size_t i = next++; i < jobs.size(); i = next++) {
      const auto& j = jobs[i];
      art::Canvas c(j.width, j.height);
      j.paint(c, *fonts);
      // The game finds either kind by name: no file of the other kind may be left from an earlier run.
      std::error_code ec;
      fs::remove(out / (j.path + (j.photo ? ".png" : ".jpg")), ec);
      std::string file = (out / (j.path + (j.photo ? ".jpg" : ".png"))).string();
      if (!(j.photo ? c.saveJpeg(file, kPhotoQuality) : c.savePng(file))) {
        std::fprintf(stderr, "gen_art: cannot write %s\n", file.c_str());
        failed = true;
      }
      thumbs[i] = art::thumbnail(c, j);
    }
    std::lock_guard lock(fontLock);
    fonts.reset();
  };
  unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 12u);
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < n; ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  if (failed) {
    std::fprintf(stderr, "gen_art: fonts or files failed\n");
    TTF_Quit();
    return 1;
  }

  nlohmann::ordered_json manifest = nlohmann::ordered_json::array();
  for (const auto& j : jobs)
    manifest.push_back({{"path", j.path},
                        {"width", j.width},
                        {"height", j.height},
                        {"table", j.table},
                        {"sprite", j.sprite},
                        {"pixelsPerUnit", j.pixelsPerUnit},
                        {"border", j.border}});
  std::ofstream(out / "Art/manifest.json") << manifest.dump(1) << "\n";

  {
    art::Fonts fonts;
    fs::create_directories(out / "Preview");
    if (!art::writeContactSheet(jobs, thumbs, fonts, (out / "Preview/contact_sheet.png").string()) ||
        !art::writeCardSheet(jobs, thumbs, "Art/Cards/Classic/", (out / "Preview/cards_classic.png").string()) ||
        !art::writeCardSheet(jobs, thumbs, "Art/Cards/Festive/", (out / "Preview/cards_festive.png").string())) {
      std::fprintf(stderr, "gen_art: cannot write the preview sheets\n");
      TTF_Quit();
      return 1;
    }
  }
  TTF_Quit();
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("gen_art: %zu pictures in %.1f s on %u threads\n", jobs.size(), secs, n);
  return 0;
}
