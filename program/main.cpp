#include "program/program_root.h"

int main(int argc, char** argv) {
  TProgramRoot root(argc, argv);
  return root.Run();
}
