/*
 * Manages the life of a socket's descriptor: opening, registering with the reactor, binding, and
 * closing it once even when several threads try. handle_ names the current descriptor, while
 * closing_ holds those whose close is under way, both coordinated by lifecycle_. OnClose runs
 * between BeginClose and EndClose without the lock, so it may open the socket again.
 */
#include "net/socket/CNcSocket.h"

#include <fcntl.h>

namespace NCLIB {
namespace {

bool IsReserved(NcTimerId id) { return id == kHeartBeatTimer || id == kConnectTimer; }

void SetOption(int descriptor, int option, int value) {
  setsockopt(descriptor, SOL_SOCKET, option, &value, sizeof value);
}

bool MakeNonBlocking(int descriptor) {
  const int flags = fcntl(descriptor, F_GETFL);
  return flags != -1 && fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) != -1;
}

}  // namespace

// Overrides of OnClose in derived classes no longer run from here, so a class that relies on its
// own must call Close earlier. The wait covers a close that another thread has begun.
CNcSocket::~CNcSocket() {
  Close();
  WaitEndAction();
}

bool CNcSocket::Create(std::uint16_t port, int type, const char* address) {
  return CreateInFamily(AF_INET, port, type, address);
}

bool CNcSocket::CreateV6(std::uint16_t port, int type, const char* address) {
  return CreateInFamily(AF_INET6, port, type, address);
}

int CNcSocket::OpenDescriptor(int family, int type) const {
  const int descriptor = socket(family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor == kNoDescriptor) return descriptor;
  SetOption(descriptor, SO_REUSEADDR, 1);
  if (sendBufferSize_ >= 0) SetOption(descriptor, SO_SNDBUF, sendBufferSize_);
  return descriptor;
}

bool CNcSocket::CreateInFamily(int family, std::uint16_t port, int type, const char* address) {
  Close();
  const int descriptor = OpenDescriptor(family, type);
  if (descriptor == kNoDescriptor) return false;
  if (!Adopt(descriptor) || !Bind(port, address)) return CloseKeepingError();
  // A datagram socket can receive as soon as it is bound; a stream socket has to connect or listen
  // first.
  if (type == SOCK_DGRAM) NcRegisterReadEvent(descriptor, this);
  return true;
}

// On failure the handle stays set and the caller has to undo it.
bool CNcSocket::Adopt(int descriptor) {
  handle_ = descriptor;
  return NcSocketRegister(descriptor, this);
}

bool CNcSocket::Attach(int descriptor) {
  Close();
  if (!MakeNonBlocking(descriptor)) return false;
  if (!Adopt(descriptor)) {
    // The descriptor is given up without being closed, so after a failure it still belongs to the
    // caller.
    handle_ = kNoDescriptor;
    return false;
  }
  NcRegisterAcceptReadEvent(descriptor, this);
  return true;
}

// Hands the open descriptor to the caller, without OnClose.
int CNcSocket::Detach() {
  const int descriptor = handle_.exchange(kNoDescriptor);
  NcSocketUnregister(descriptor);
  return descriptor;
}

void CNcSocket::Close() {
  const int descriptor = BeginClose();
  if (descriptor == kNoDescriptor) return;
  NcSocketUnregister(descriptor);
  OnClose();
  EndClose(descriptor);
}

// The descriptor that this caller is to close: none when the socket is closed or somebody is closing it already.
int CNcSocket::BeginClose() {
  const std::scoped_lock lock(lifecycle_);
  const int descriptor = handle_;
  if (descriptor == kNoDescriptor || !closing_.insert(descriptor).second) return kNoDescriptor;
  fallback_.reset();
  return descriptor;
}

void CNcSocket::EndClose(int descriptor) {
  const std::scoped_lock lock(lifecycle_);
  // If OnClose replaced descriptor 7 with 9, the exchange fails and 9 stays current. The system
  // may reuse 7 once it is closed, so it leaves closing_ under the same lock.
  int unlessReopened = descriptor;
  handle_.compare_exchange_strong(unlessReopened, kNoDescriptor);
  NCGLOBAL::closesocket(descriptor);
  closing_.erase(descriptor);
}

bool CNcSocket::CloseKeepingError() {
  // Closing may change the error number, so the original one is saved and set again.
  const int error = NcGetLastError();
  Close();
  return NcFail(error);
}

// Sleeps without the lock, which EndClose needs to finish. Called from OnClose it would wait for
// its own caller forever.
void CNcSocket::WaitEndAction() {
  for (std::unique_lock lock(lifecycle_); !closing_.empty(); lock.lock()) {
    lock.unlock();
    NcSleep(1);
  }
}

bool CNcSocket::IsIPv6() const {
  CNcSockAddr address;
  return GetSockName(address) && address.IsIPv6();
}

bool CNcSocket::Bind(std::uint16_t port, const char* address) {
  if (!IsValid()) return NcFail(EBADF);
  CNcSockAddr local;
  if (!NcIpOrNameToSockAddr(address, port, local, IsIPv6())) return NcFail(EINVAL);
  return ::bind(handle_, local.Raw(), local.GetAddrLength()) == 0;
}

bool CNcSocket::Listen(int backlog) {
  if (listen(handle_, backlog) != 0) return false;
  NcRegisterAcceptEvent(handle_, this);
  return true;
}

bool CNcSocket::SetTimer(NcTimerId id, std::int32_t periodMs) {
  return IsReserved(id) ? NcFail(EINVAL) : NcSocketSetTimer(handle_, this, id, periodMs);
}

bool CNcSocket::KillTimer(NcTimerId id) {
  return IsReserved(id) ? NcFail(EINVAL) : NcSocketKillTimer(handle_, this, id);
}

bool CNcSocket::PostNotify(void* argument) { return NcSocketPostNotify(handle_, this, argument); }

}  // namespace NCLIB
