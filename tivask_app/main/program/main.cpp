// The mirvol program: the windowed application that also answers a command line.

#include <string>
#include <vector>

#include "mirvol_version.h"
#include "tivask_app/main/entry.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return tivask::app::run_entry(args, MIRVOL_VERSION_TEXT);
}
