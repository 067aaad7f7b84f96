#pragma once
// Runs the game: command line, data directory, backend, scenes, frame loop.
#include <functional>

#include "app/CommandLine.h"

namespace engine {
class Engine;
}

namespace quelt {

// Registers the start scene and the game scene.
void registerScenes(engine::Engine& engine);
// The whole program; returns the exit code.
int runGame(int argc, char** argv);

}  // namespace quelt
