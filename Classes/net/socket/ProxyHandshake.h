#pragma once

#include <cstdint>
#include <string_view>

#include "net/socket/Deadline.h"

namespace NCLIB {

class CNcSocket;

struct TunnelRequest {
  std::string_view host;
  std::uint16_t port = 0;
  std::string_view user;
  std::string_view password;

  bool HasLogin() const { return !user.empty() && !password.empty(); }
};

// Asks the proxy at the other end of the socket for a tunnel. It reads none of the bytes that come through it.
using ProxyHandshake = bool (*)(CNcSocket& socket, const TunnelRequest& request, const Deadline& deadline);

// For "HTTP", "HTTPS" or "SOCKS5" in any case; null for anything else.
ProxyHandshake FindProxyHandshake(const char* type);

}  // namespace NCLIB
