#include <cstdio>

int main() {
  std::puts("RADEFF: the windows are not built yet; use radeff-report for the report.");
  return 0;
}
