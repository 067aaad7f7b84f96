// quelt: the game's executable. Parses the command line, opens a window (or the
// headless offscreen target), registers the scenes and runs frames until quit.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameApp.h"

int main(int argc, char** argv) { return quelt::runGame(argc, argv); }
