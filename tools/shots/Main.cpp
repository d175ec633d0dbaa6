/*
 * Runs the shot script on standard input and exits with 1 on a script error or failed output.
 */
#include <iostream>

#include "tools/shots/script/ShotScript.h"

int main(int argc, char** /*argv*/) {
  if (argc > 1) {
    std::cerr << "usage: pelmora-shots < SCRIPT\n";
    return 2;
  }
  std::ios::sync_with_stdio(false);
  const auto error = RunShotScript(std::cin, std::cout);
  if (error) std::cerr << "pelmora-shots: " << *error << '\n';
  return error || !std::cout.flush() ? 1 : 0;
}
