// The stored-file readers: their cost must grow with the file's size alone,
// whatever the file holds (the complexity fits say "N" when it does). Also the
// user pictures: refusing a bomb from its header, and keeping an accepted
// picture at its shown size.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/StoredJson.h"
#include "framework/assets/LoadImageToolkit.h"
#include "game/core/GameConst.h"

namespace {
namespace fs = std::filesystem;

fs::path BenchDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("quelt-bench-" + name + "-" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

std::string Members(int n) {
  std::string s = "{";
  for (int i = 0; i < n; ++i) s += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  return s + "}";
}

// One object of N members: a sorted map per object keeps this N log N, where an
// ordered object would search its members on each insert.
void BM_StoredJsonParse(benchmark::State& state) {
  const std::string text = Members(static_cast<int>(state.range(0)));
  std::string why;
  for (auto _ : state) benchmark::DoNotOptimize(engine::StoredJson::parse(text, &why));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_StoredJsonParse)->RangeMultiplier(8)->Range(1 << 9, 1 << 18)->Complexity()->Unit(benchmark::kMillisecond);

// The preference store's start with N keys, as large as its limit allows.
void BM_PrefsOpen(benchmark::State& state) {
  engine::Log::setConsole(false);
  const fs::path dir = BenchDir("prefs");
  { std::ofstream(dir / "prefs.json") << Members(static_cast<int>(state.range(0))); }
  for (auto _ : state) {
    engine::Prefs prefs;
    prefs.open(dir / "prefs.json");
    benchmark::DoNotOptimize(prefs.size());
  }
  state.SetComplexityN(state.range(0));
  fs::remove_all(dir);
}
BENCHMARK(BM_PrefsOpen)->RangeMultiplier(4)->Range(1 << 8, 1 << 14)->Complexity()->Unit(benchmark::kMicrosecond);

// What every change of a preference writes: the whole store as text.
void BM_PrefsSerialize(benchmark::State& state) {
  std::map<std::string, engine::Prefs::Value> values;
  for (int i = 0; i < state.range(0); ++i) values["k" + std::to_string(i)] = i % 2 ? engine::Prefs::Value(i) : 0.5f;
  for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::Serialize(values));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PrefsSerialize)->RangeMultiplier(4)->Range(1 << 8, 1 << 14)->Complexity()->Unit(benchmark::kMicrosecond);

// The settings file with N elements beyond its ten, up to its limit.
void BM_SettingsLoad(benchmark::State& state) {
  engine::Log::setConsole(false);
  const fs::path dir = BenchDir("settings");
  std::string text = "<GameSetting><gameMode>N</gameMode><roundNum>5</roundNum><aiType>J</aiType>"
                     "<GameSpeed>False</GameSpeed><soundsOpen>True</soundsOpen><isLeftHandModel>False</isLeftHandModel>"
                     "<gameThemeIndex>0</gameThemeIndex><CardFaceIndex>0</CardFaceIndex><cardBackIndex>0</cardBackIndex>"
                     "<showSuit>False</showSuit>";
  for (int i = 0; i < state.range(0); ++i) text += "<e/>";
  text += "</GameSetting>";
  { std::ofstream(dir / "GameSetting.xml") << text; }
  engine::EngineConfig config;
  config.dataDir = dir;
  engine::Engine engine(config);
  for (auto _ : state) Korvane::Quelt::GameConst::LoadGameSetting();
  state.SetComplexityN(state.range(0));
  fs::remove_all(dir);
}
BENCHMARK(BM_SettingsLoad)->RangeMultiplier(4)->Range(1 << 8, 1 << 13)->Complexity()->Unit(benchmark::kMicrosecond);

std::string PngFile(const fs::path& file, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = static_cast<uint8_t>(x);
      p[1] = static_cast<uint8_t>(y);
      p[2] = static_cast<uint8_t>(x ^ y);
      p[3] = 255;
    }
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  return file.string();
}

// A picture of twice the background's size, kept at 1080 x 1920; and the
// largest one taken, 4096 x 4096.
void BM_LoadCustomPicture(benchmark::State& state) {
  engine::Log::setConsole(false);
  const fs::path dir = BenchDir("picture");
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const std::string path = PngFile(dir / "CustomBg", w, h);
  for (auto _ : state) benchmark::DoNotOptimize(Korvane::Quelt::LoadImageToolkit::LoadSprite(path, 1080, 1920));
  state.SetLabel(std::to_string(w) + "x" + std::to_string(h) + " to 1080x1920");
  fs::remove_all(dir);
}
BENCHMARK(BM_LoadCustomPicture)->Args({2160, 3840})->Args({4096, 4096})->Unit(benchmark::kMillisecond);

// A PNG whose header claims 40000 x 40000: refused before anything is decoded.
void BM_RefusePictureBomb(benchmark::State& state) {
  engine::Log::setConsole(false);
  const fs::path dir = BenchDir("bomb");
  std::string png;
  {
    const std::string path = PngFile(dir / "small.png", 4, 4);
    std::ifstream in(path, std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(in), {});
  }
  for (int i = 0; i < 4; ++i) png[16 + i] = png[20 + i] = static_cast<char>(i < 2 ? 0 : (i == 2 ? 0x9C : 0x40));
  { std::ofstream(dir / "CustomBg", std::ios::binary) << png; }
  const std::string path = (dir / "CustomBg").string();
  for (auto _ : state) benchmark::DoNotOptimize(Korvane::Quelt::LoadImageToolkit::LoadSprite(path, 1080, 1920));
  fs::remove_all(dir);
}
BENCHMARK(BM_RefusePictureBomb)->Unit(benchmark::kMicrosecond);

}  // namespace
