#include "program/program_root.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
  try {
    TProgramRoot root(argc, argv);
    return root.Run();
  } catch (const std::exception& e) {  // before any window could say it
    std::fprintf(stderr, "Tarvelo: %s\n", e.what());
  }
  return 0;
}
