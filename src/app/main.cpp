#include <cstdio>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  std::fputs("usage: orchard level show FILE | orchard level check FILE...\n", stderr);
  return 2;
}
