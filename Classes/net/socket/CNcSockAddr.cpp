/*
 * Holds socket addresses of both families and converts them to and from text and host names. The
 * family field decides which member of the union is read, so it has to be set before the port or
 * the number. Numeric text is tried first, and a blocking name lookup follows only where the
 * function allows names.
 */
#include "net/socket/CNcSockAddr.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <algorithm>
#include <cstring>

namespace NCLIB {
namespace {

bool LooksLikeIPv6(const char* text) { return std::strchr(text, ':') != nullptr; }

// A null address means that the family was not asked for. Without a match the address stays
// untouched; otherwise the whole of it is replaced, port included.
bool KeepFirst(const addrinfo* results, int family, CNcSockAddr* address) {
  if (!address) return false;
  while (results && results->ai_family != family) results = results->ai_next;
  if (!results) return false;
  address->Zero();
  std::memcpy(address->Raw(), results->ai_addr, std::min<std::size_t>(results->ai_addrlen, sizeof *address));
  return true;
}

std::optional<CNcSockAddr> AskAddress(int descriptor, decltype(&getsockname) ask) {
  CNcSockAddr address;
  socklen_t length = sizeof address;
  return ask(descriptor, address.Raw(), &length) == 0 ? std::optional(address) : std::nullopt;
}

}  // namespace

void CNcSockAddr::Zero() { std::memset(&storage_, 0, sizeof storage_); }

// An address without a family has length 0.
socklen_t CNcSockAddr::GetAddrLength() const {
  if (Family() == AF_INET) return sizeof(sockaddr_in);
  return IsIPv6() ? sizeof(sockaddr_in6) : 0;
}

// Does nothing until the family is set.
void CNcSockAddr::SetPort(std::uint16_t port) {
  if (Family() == AF_INET) V4().sin_port = htons(port);
  if (IsIPv6()) V6().sin6_port = htons(port);
}

std::uint16_t CNcSockAddr::GetPort() const {
  if (Family() == AF_INET) return ntohs(V4().sin_port);
  return IsIPv6() ? ntohs(V6().sin6_port) : 0;
}

// Compares family, port and number. For IPv6 the scope id and flow information do not count.
// Without a known family the raw bytes decide, which works because Zero clears all of them.
bool CNcSockAddr::operator==(const CNcSockAddr& other) const {
  if (Family() != other.Family() || GetPort() != other.GetPort()) return false;
  if (Family() == AF_INET) return V4().sin_addr.s_addr == other.V4().sin_addr.s_addr;
  if (IsIPv6()) return std::memcmp(&V6().sin6_addr, &other.V6().sin6_addr, sizeof(in6_addr)) == 0;
  return std::memcmp(&storage_, &other.storage_, sizeof storage_) == 0;
}

int NcInetPton(int family, const char* text, void* address) { return inet_pton(family, text, address); }

const char* NcInetNtop(int family, const void* address, char* buffer, std::size_t size) {
  return inet_ntop(family, address, buffer, static_cast<socklen_t>(size));
}

bool NcInetNtoStr(const CNcSockAddr& address, char* buffer, std::size_t size) {
  const void* const number =
      address.IsIPv6() ? static_cast<const void*>(&address.V6().sin6_addr) : &address.V4().sin_addr;
  return NcInetNtop(address.Family(), number, buffer, size) != nullptr;
}

bool NcInetStrtoN(const char* text, CNcSockAddr& address) {
  // Null is refused here, because NcIpToSockAddr would take it as the any-address.
  return text && NcIpToSockAddr(text, 0, address, LooksLikeIPv6(text));
}

int NcGetAddrInfoByDomain(const char* host, CNcSockAddr* v4, CNcSockAddr* v6) {
  const addrinfo hints{};
  addrinfo* results = nullptr;
  // Zeroed hints ask for both families in one lookup. The service "80" puts port 80 into the
  // results, so callers set their own port afterwards. When both families are wanted and found,
  // the result is 1 | 2 = 3.
  if (!host || LooksLikeIPv6(host) || getaddrinfo(host, "80", &hints, &results) != 0) return 0;
  const int found =
      (KeepFirst(results, AF_INET, v4) ? kFoundIPv4 : 0) | (KeepFirst(results, AF_INET6, v6) ? kFoundIPv6 : 0);
  freeaddrinfo(results);
  return found;
}

// The address is overwritten even when the text turns out to be invalid.
bool NcIpToSockAddr(const char* text, std::uint16_t port, CNcSockAddr& address, bool ipv6) {
  address.Zero();
  address.Raw()->sa_family = ipv6 ? AF_INET6 : AF_INET;
  address.SetPort(port);
  void* const number = ipv6 ? static_cast<void*>(&address.V6().sin6_addr) : &address.V4().sin_addr;
  // inet_pton gives 1 for success, 0 for malformed text and -1 for an unknown family, so the test
  // is for exactly 1.
  return !text || NcInetPton(address.Family(), text, number) == 1;
}

bool NcIpOrNameToSockAddr(const char* text, std::uint16_t port, CNcSockAddr& address, bool ipv6) {
  if (NcIpToSockAddr(text, port, address, ipv6)) return true;
  if (NcGetAddrInfoByDomain(text, ipv6 ? nullptr : &address, ipv6 ? &address : nullptr) == 0) return false;
  // The lookup replaced the whole address, so the port has to be set again.
  address.SetPort(port);
  return true;
}

std::optional<CNcSockAddr> NcLocalAddress(int descriptor) { return AskAddress(descriptor, getsockname); }

std::optional<CNcSockAddr> NcPeerAddress(int descriptor) { return AskAddress(descriptor, getpeername); }

}  // namespace NCLIB
