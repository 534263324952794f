#include <cstdio>

int main() {
  std::puts("Tarvelo: the main window is not built yet.");
  return 0;
}
