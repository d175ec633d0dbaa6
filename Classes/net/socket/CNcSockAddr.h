#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace NCLIB {

// An IPv4 or IPv6 address with its port. Ports are given and returned in host order.
class CNcSockAddr {
 public:
  CNcSockAddr() { Zero(); }

  void Zero();
  int Family() const { return storage_.any.sa_family; }
  bool IsIPv6() const { return Family() == AF_INET6; }
  socklen_t GetAddrLength() const;
  void SetPort(std::uint16_t port);
  std::uint16_t GetPort() const;

  sockaddr* Raw() { return &storage_.any; }
  const sockaddr* Raw() const { return &storage_.any; }
  const sockaddr_in& V4() const { return storage_.v4; }
  const sockaddr_in6& V6() const { return storage_.v6; }
  sockaddr_in& V4() { return storage_.v4; }
  sockaddr_in6& V6() { return storage_.v6; }

  bool operator==(const CNcSockAddr& other) const;

 private:
  union {
    sockaddr any;
    sockaddr_in v4;
    sockaddr_in6 v6;
  } storage_;
};
static_assert(sizeof(CNcSockAddr) == 28);

int NcInetPton(int family, const char* text, void* address);
const char* NcInetNtop(int family, const void* address, char* buffer, std::size_t size);

// The address without its port. False when it does not fit.
bool NcInetNtoStr(const CNcSockAddr& address, char* buffer, std::size_t size);
// Numeric text only. Text with a colon is IPv6.
bool NcInetStrtoN(const char* text, CNcSockAddr& address);

inline constexpr int kFoundIPv4 = 1;
inline constexpr int kFoundIPv6 = 2;
// Resolves a name into the first address of each family asked for, and returns the kFound bits. It blocks.
int NcGetAddrInfoByDomain(const char* host, CNcSockAddr* v4, CNcSockAddr* v6);

// Numeric text only. Null gives the family's any-address.
bool NcIpToSockAddr(const char* text, std::uint16_t port, CNcSockAddr& address, bool ipv6);
// Numeric text, or else a name resolved in that family.
bool NcIpOrNameToSockAddr(const char* text, std::uint16_t port, CNcSockAddr& address, bool ipv6);

std::optional<CNcSockAddr> NcLocalAddress(int descriptor);
std::optional<CNcSockAddr> NcPeerAddress(int descriptor);

}  // namespace NCLIB
