#pragma once

#include <string>

#include "framework/base/Deployment.h"

// What the requests to the web API have in common.
namespace webapi {

inline constexpr char kInterfacePath[] = "iphoneapi/iphinterface.php";
// The value of "plat".
inline constexpr int kPlatform = 2;

// With its port; the test and regional hosts default to it.
inline std::string MainHost() { return Deployment::Text("web.host", "127.0.0.1:8443"); }

// A page for the browser: the setting `key`, or else `path` on the main host.
inline std::string PageAddress(std::string_view key, const std::string& path) {
  return Deployment::Text(key, "https://" + MainHost() + "/" + path);
}

}  // namespace webapi
