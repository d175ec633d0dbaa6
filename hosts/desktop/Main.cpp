/*
 * Hands the command line to the desktop host, with CreateApplication as the application's factory.
 */
#include "app/Launch.h"
#include "hosts/desktop/runtime/Host.h"

int main(int argc, char** argv) {
  return desktop::Run(argc, argv, [](const LaunchOptions& options) { return CreateApplication(options); });
}
