#include <algorithm>
#include <utility>

#include "net/socket/CNcSocket.h"
#include "net/socket/ProxyHandshake.h"

namespace NCLIB {
namespace {

constexpr std::uint32_t kShortestAttempt = 5000;
constexpr std::uint32_t kLongestConnect = 21000;
constexpr std::uint32_t kShortestProxyConnect = 3000;

// With two families to try, an attempt gets its share of the time only when that is at least two short attempts.
std::uint32_t AttemptTime(std::uint32_t share) { return share >= 2 * kShortestAttempt ? share : kShortestAttempt; }

}  // namespace

bool CNcSocket::Create_ConnectNoWait(const char* host, std::uint16_t port, std::uint32_t timeoutMs, bool preferIPv6) {
  return Create_ConnectTimeoutInternal(host, port, std::max(timeoutMs, kShortestAttempt), preferIPv6, true);
}

bool CNcSocket::Create_Connect(const char* host, std::uint16_t port) {
  return Create_ConnectTimeout(host, port, kWaitForever);
}

bool CNcSocket::Create_ConnectTimeout(const char* host, std::uint16_t port, std::uint32_t timeoutMs) {
  return Create_ConnectTimeoutInternal(host, port, std::max(timeoutMs, 1u), false, false);
}

bool CNcSocket::Create_ConnectTimeoutInternal(const char* host, std::uint16_t port, std::uint32_t timeoutMs,
                                              bool preferIPv6, bool noWait) {
  Close();
  const Deadline deadline(std::min(timeoutMs, kLongestConnect));
  CNcSockAddr numeric, v4, v6;
  const bool isNumeric = NcInetStrtoN(host, numeric);
  const int found = isNumeric ? 0 : NcGetAddrInfoByDomain(host, &v4, &v6);
  if (!isNumeric && found == 0) return NcFail(EINVAL);
  for (CNcSockAddr* address : {&numeric, &v4, &v6}) address->SetPort(port);
  if (found == (kFoundIPv4 | kFoundIPv6)) {
    return ConnectEitherFamily(preferIPv6 ? v6 : v4, preferIPv6 ? v4 : v6, deadline, noWait);
  }
  return CreateAndConnect(isNumeric ? numeric : found == kFoundIPv4 ? v4 : v6, deadline.Left(), noWait);
}

bool CNcSocket::ConnectEitherFamily(const CNcSockAddr& first, const CNcSockAddr& second, const Deadline& deadline,
                                    bool noWait) {
  const std::uint32_t half = deadline.Left() / 2;
  if (CreateAndConnect(first, noWait ? AttemptTime(half) : half, noWait)) return true;
  if (!IsValid()) return CreateAndConnect(second, noWait ? AttemptTime(deadline.Left()) : deadline.Left(), noWait);
  const std::scoped_lock lock(lifecycle_);
  fallback_ = Fallback{second, deadline};
  return false;
}

bool CNcSocket::CreateAndConnect(const CNcSockAddr& address, std::uint32_t timeoutMs, bool noWait) {
  if (!CreateInFamily(address.Family(), 0, SOCK_STREAM, nullptr)) return false;
  if (noWait) StartConnectTimer(timeoutMs);
  return DoConnectAutoClose(address, noWait ? kNoWait : std::max(timeoutMs, 1u));
}

bool CNcSocket::ConnectTimeout(const char* host, std::uint16_t port, std::uint32_t timeoutMs) {
  if (!IsValid()) return NcFail(EBADF);
  CNcSockAddr address;
  if (!host || !NcIpOrNameToSockAddr(host, port, address, IsIPv6())) return NcFail(EINVAL);
  return DoConnectAutoClose(address, std::min(timeoutMs, kLongestConnect));
}

void CNcSocket::StartConnectTimer(std::uint32_t timeoutMs) {
  NcSocketSetTimer(handle_, this, kConnectTimer, static_cast<std::int32_t>(std::max(timeoutMs, kShortestAttempt)));
}

bool CNcSocket::DoConnectAutoClose(const CNcSockAddr& address, std::uint32_t waitMs) {
  const Attempt attempt = DoConnectNoClose(address, waitMs);
  return attempt == Attempt::Failed ? CloseKeepingError() : attempt == Attempt::Connected;
}

CNcSocket::Attempt CNcSocket::DoConnectNoClose(const CNcSockAddr& address, std::uint32_t waitMs) {
  const int descriptor = handle_;
  connectWaits_ = waitMs != kNoWait;
  NcRegisterConnectCheck(descriptor, this, kConnectCheckPending);
  if (!StartConnect(address)) return Attempt::Failed;
  const bool connectedAtOnce = NcGetLastError() == 0;
  NcRegisterConnectEvent(descriptor, this);
  NcRegisterReadEvent(descriptor, this);
  if (connectedAtOnce) return Attempt::Connected;
  if (waitMs == kNoWait) return Attempt::Running;
  const bool connected = NcConnectCheck(descriptor, waitMs);
  NcRegisterConnectCheck(descriptor, this, connected ? kConnectCheckPassed : kConnectCheckFailed);
  return connected || NcFail(EINVAL) ? Attempt::Connected : Attempt::Failed;
}

// True when the connect is under way or, with the error number 0, already done.
bool CNcSocket::StartConnect(const CNcSockAddr& address) {
  if (connect(handle_, address.Raw(), address.GetAddrLength()) == 0) NcSetLastError(0);
  const int error = NcGetLastError();
  return error == 0 || error == EINPROGRESS || error == EAGAIN;
}

bool CNcSocket::PostConnectFailure() {
  if (!Create()) return false;
  connectWaits_ = false;
  NcRegisterConnectCheck(handle_, this, kConnectCheckFailed);
  return true;
}

void CNcSocket::OnConnectEntry() {
  NcSocketKillTimer(handle_, this, kConnectTimer);
  OnConnect();
}

void CNcSocket::OnConnFailEntry() {
  if (connectWaits_) return;
  NcSocketKillTimer(handle_, this, kConnectTimer);
  if (!TryNextConnectInternal()) OnConnFail();
}

void CNcSocket::OnConnTimeoutEntry() {
  NcSocketKillTimer(handle_, this, kConnectTimer);
  if (!TryNextConnectInternal()) OnConnTimeout();
}

// Changes the descriptor without a Close, so that the owner sees one connect and not two.
bool CNcSocket::TryNextConnectInternal() {
  const std::scoped_lock lock(lifecycle_);
  const std::optional<Fallback> fallback = std::exchange(fallback_, std::nullopt);
  const int descriptor = fallback ? OpenDescriptor(fallback->address.Family(), SOCK_STREAM) : kNoDescriptor;
  if (descriptor == kNoDescriptor) return false;
  const int previous = handle_.exchange(descriptor);
  NcSocketUnregister(previous);
  NCGLOBAL::closesocket(previous);
  NcTidLock claim;
  NcSocketRegister(descriptor, this, &claim);
  StartConnectTimer(fallback->deadline.Left());
  const Attempt attempt = DoConnectNoClose(fallback->address, kNoWait);
  NcSocketReleaseTidLock(claim);
  return attempt != Attempt::Failed;
}

bool CNcSocket::ConnectTimeoutThroughProxy(const char* host, std::uint16_t port, std::uint32_t timeoutMs,
                                           const char* proxyHost, std::uint16_t proxyPort, const char* proxyType,
                                           const char* user, const char* password) {
  if (!IsValid()) return NcFail(EBADF);
  const Deadline deadline(std::clamp(timeoutMs, kShortestProxyConnect, kLongestConnect));
  const ProxyHandshake handshake = FindProxyHandshake(proxyType);
  CNcSockAddr proxy;
  // The reactor is told only at the end: until then the bytes on the line are the proxy's, not the owner's.
  const bool open = handshake && host && proxyHost && NcIpOrNameToSockAddr(proxyHost, proxyPort, proxy, IsIPv6()) &&
                    StartConnect(proxy) && NcConnectCheck(handle_, deadline.Left()) &&
                    handshake(*this, {host, port, user ? user : "", password ? password : ""}, deadline);
  if (!open) {
    Close();
    return NcFail(EINVAL);
  }
  NcRegisterConnectReadEvent(handle_, this);
  return true;
}

}  // namespace NCLIB
