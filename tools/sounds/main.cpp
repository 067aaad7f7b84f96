// gen_sounds <resources dir>: synthesises the game's sounds into
// <resources dir>/Sound/<name>.wav.
#include <cstdio>
#include <filesystem>

#include "engine/core/Storage.h"
#include "tools/sounds/Recipes.h"
#include "tools/sounds/WavFile.h"

// Exits with 2 for wrong usage and 1 when the directory or a file cannot be written. The first
// failed write ends the run: sounds already written stay, and later recipes are not synthesised.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gen_sounds <resources dir>\n");
    return 2;
  }
  const std::filesystem::path dir = std::filesystem::path(argv[1]) / "Sound";
  std::string why;
  if (!engine::Storage::ensureDir(dir, &why)) {
    std::fprintf(stderr, "gen_sounds: cannot create %s: %s\n", dir.string().c_str(), why.c_str());
    return 1;
  }
  for (const auto& recipe : sounds::kRecipes) {
    // The recipe name is used unchanged, so its exact spelling decides the file name.
    const auto file = dir / (std::string(recipe.name) + ".wav");
    if (!sounds::writeWav(file, recipe.make())) {
      std::fprintf(stderr, "gen_sounds: cannot write %s\n", file.string().c_str());
      return 1;
    }
  }
  return 0;
}
