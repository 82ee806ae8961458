// The runner program: see app/CommandLine.cpp for what it accepts.
#include "app/CommandLine.h"

int main(int argc, char** argv) { return app::RunCommandLine(argc, argv); }
