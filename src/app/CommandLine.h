#pragma once
// The runner program's command line: options for the game window and the test and designer
// subcommands. Kept out of main.cpp so tests can drive it.
namespace app {
int RunCommandLine(int argc, char** argv);
}
