// Sending, receiving and accepting, and the names of both ends.

#include "net/socket/CNcSocket.h"

namespace NCLIB {
namespace {

// Runs `transfer` as the only caller in its direction.
int Exclusively(std::atomic<bool>& guard, const Deadline& deadline, auto transfer) {
  while (guard.exchange(true)) {
    if (deadline.Pause()) continue;
    NcSetLastError(EAGAIN);
    return -1;
  }
  const int result = transfer();
  guard = false;
  return result;
}

// Repeats `step(done)` until `size` bytes have moved or it stops. The bytes moved; without any, its last result.
int Repeat(int size, const Deadline& deadline, auto step) {
  int done = 0;
  while (done < size) {
    const int moved = deadline.Retry([&] { return step(done); });
    if (moved <= 0) return done > 0 ? done : moved;
    done += moved;
  }
  return done;
}

int BadArgument() {
  NcSetLastError(EINVAL);
  return -1;
}

bool Describe(const std::optional<CNcSockAddr>& address, std::string* host, std::uint16_t* port) {
  char text[INET6_ADDRSTRLEN];
  if (!address || !NcInetNtoStr(*address, text, sizeof text)) return false;
  if (host) *host = text;
  if (port) *port = address->GetPort();
  return true;
}

bool Describe(const std::optional<CNcSockAddr>& address, CNcSockAddr& copy) {
  if (address) copy = *address;
  return address.has_value();
}

bool Describe(const std::optional<CNcSockAddr>& address, in_addr& number, std::uint16_t& port) {
  if (!address || address->IsIPv6()) return address && NcFail(EINVAL);
  number = address->V4().sin_addr;
  port = address->GetPort();
  return true;
}

bool Describe(const std::optional<CNcSockAddr>& address, in6_addr& number, std::uint16_t& port) {
  if (!address || !address->IsIPv6()) return address && NcFail(EINVAL);
  number = address->V6().sin6_addr;
  port = address->GetPort();
  return true;
}

}  // namespace

int CNcSocket::SendNoWait(const void* data, int size) {
  const int sent = data ? SendTimeout(data, size, kNoWait) : 0;
  const int error = NcGetLastError();
  if (!data || sent < size) NcRegisterWriteEvent(handle_, this);
  NcSetLastError(error);
  return sent;
}

int CNcSocket::SendTimeout(const void* data, int size, std::uint32_t timeoutMs) {
  if (!data || size < 0) return BadArgument();
  const Deadline deadline(timeoutMs);
  const auto step = [&](int done) {
    return send(handle_, static_cast<const char*>(data) + done, static_cast<std::size_t>(size - done), MSG_NOSIGNAL);
  };
  return Exclusively(sending_, deadline, [&] { return Repeat(size, deadline, step); });
}

int CNcSocket::ReceiveTimeout(void* buffer, int size, std::uint32_t timeoutMs, bool all) {
  if (!buffer || size <= 0) return BadArgument();
  const Deadline deadline(timeoutMs);
  const auto step = [&](int done) {
    const auto received = recv(handle_, static_cast<char*>(buffer) + done, static_cast<std::size_t>(size - done), 0);
    return received < 0 && NcGetLastError() == ECONNRESET ? 0 : received;
  };
  return Exclusively(receiving_, deadline, [&] { return Repeat(all ? size : 1, deadline, step); });
}

int CNcSocket::SendTo(const void* data, int size, std::uint16_t port, const char* host) {
  return SendToTimeout(data, size, kWaitForever, port, host);
}

int CNcSocket::SendToNoWait(const void* data, int size, std::uint16_t port, const char* host) {
  return SendToTimeout(data, size, kNoWait, port, host);
}

int CNcSocket::SendToTimeout(const void* data, int size, std::uint32_t timeoutMs, std::uint16_t port,
                             const char* host) {
  const Deadline deadline(timeoutMs);
  CNcSockAddr to;
  if (!data || size < 0 || !host || (IsValid() && !NcIpOrNameToSockAddr(host, port, to, IsIPv6())))
    return BadArgument();
  const auto call = [&] {
    return sendto(handle_, data, static_cast<std::size_t>(size), MSG_NOSIGNAL, to.Raw(), to.GetAddrLength());
  };
  return Exclusively(sending_, deadline, [&] { return deadline.Retry(call); });
}

int CNcSocket::ReceiveFrom(void* buffer, int size, std::string* host, std::uint16_t* port) {
  return ReceiveFromTimeout(buffer, size, kWaitForever, host, port);
}

int CNcSocket::ReceiveFromNoWait(void* buffer, int size, std::string* host, std::uint16_t* port) {
  return ReceiveFromTimeout(buffer, size, kNoWait, host, port);
}

int CNcSocket::ReceiveFromTimeout(void* buffer, int size, std::uint32_t timeoutMs, std::string* host,
                                  std::uint16_t* port) {
  if (!buffer || size <= 0) return BadArgument();
  const Deadline deadline(timeoutMs);
  CNcSockAddr from;
  socklen_t length = sizeof from;
  const auto call = [&] { return recvfrom(handle_, buffer, static_cast<std::size_t>(size), 0, from.Raw(), &length); };
  const int received = Exclusively(receiving_, deadline, [&] { return deadline.Retry(call); });
  if (received >= 0) Describe(from, host, port);
  return received;
}

bool CNcSocket::Accept(CNcSocket& peer, std::string* host, std::uint16_t* port) {
  return AcceptTimeout(peer, kWaitForever, host, port);
}

bool CNcSocket::AcceptNoWait(CNcSocket& peer, std::string* host, std::uint16_t* port) {
  return AcceptTimeout(peer, kNoWait, host, port);
}

bool CNcSocket::AcceptTimeout(CNcSocket& peer, std::uint32_t timeoutMs, std::string* host, std::uint16_t* port) {
  CNcSockAddr from;
  socklen_t length = sizeof from;
  const int descriptor = Deadline(timeoutMs).Retry([&] { return accept4(handle_, from.Raw(), &length, SOCK_CLOEXEC); });
  if (descriptor == kNoDescriptor) return false;
  if (peer.Attach(descriptor)) return Describe(from, host, port);
  NCGLOBAL::closesocket(descriptor);
  return NcFail(EINVAL);
}

bool CNcSocket::GetSockName(CNcSockAddr& address) const { return Describe(NcLocalAddress(handle_), address); }

bool CNcSocket::GetSockName(in_addr& address, std::uint16_t& port) const {
  return Describe(NcLocalAddress(handle_), address, port);
}

bool CNcSocket::GetSockNameV6(in6_addr& address, std::uint16_t& port) const {
  return Describe(NcLocalAddress(handle_), address, port);
}

bool CNcSocket::GetSockName(std::string& host, std::uint16_t& port) const {
  return Describe(NcLocalAddress(handle_), &host, &port);
}

bool CNcSocket::GetPeerName(CNcSockAddr& address) const { return Describe(NcPeerAddress(handle_), address); }

bool CNcSocket::GetPeerName(in_addr& address, std::uint16_t& port) const {
  return Describe(NcPeerAddress(handle_), address, port);
}

bool CNcSocket::GetPeerNameV6(in6_addr& address, std::uint16_t& port) const {
  return Describe(NcPeerAddress(handle_), address, port);
}

bool CNcSocket::GetPeerName(std::string& host, std::uint16_t& port) const {
  return Describe(NcPeerAddress(handle_), &host, &port);
}

}  // namespace NCLIB
