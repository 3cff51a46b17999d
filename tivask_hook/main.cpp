// mirvol-hook: the relay that AI agents' tools run as a hook command.

#include <cstdio>

int main(int argc, char** argv) {
  (void)argv;
  if (argc < 2) {
    std::fputs("usage: mirvol-hook <source> <mode>\n", stderr);
    return 2;
  }
  std::fputs("mirvol-hook: hook forwarding is not available yet\n", stderr);
  return 1;
}
