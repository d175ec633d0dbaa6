/*
 * Turns received bytes into packages and queued packages into sent bytes. Input runs from
 * OnReceive through ReadOnce and the splitter to OnReceivePackage, and a failure on the way closes
 * the socket. SendPackage puts packages into queue_ and OnSend writes them in order; queueLock_
 * guards the queue but is not held while sending. StartStream and OnClose reset both directions,
 * so that a new connection starts at a package boundary.
 */
#include "net/socket/stream/CNcBaseObject.h"

#include <algorithm>

namespace NCLIB {

CNcBaseObject::~CNcBaseObject() { CNcSocket::Close(); }

bool CNcBaseObject::SetHeartBeat(std::int32_t periodMs, std::int32_t silentPeriodsAllowed, std::uint8_t mode) {
  if (IsValid()) return false;
  mode &= kHeartBeatSend | kHeartBeatClose;
  // The silence limit matters only for closing: (5000, 0, kHeartBeatSend) is usable, while (5000,
  // 0, kHeartBeatClose) switches the heartbeat off and still returns true.
  const bool usable = periodMs > 0 && mode != 0 && (silentPeriodsAllowed > 0 || !(mode & kHeartBeatClose));
  heartBeat_ = usable ? HeartBeat{periodMs, silentPeriodsAllowed, mode} : HeartBeat{};
  return true;
}

void CNcBaseObject::SetDropQueueOnReset(bool drop) {
  const std::scoped_lock lock(queueLock_);
  dropQueueOnReset_ = drop;
}

void CNcBaseObject::Close() {
  // Keeps the object alive until CNcSocket::Close has returned, even if closing gives up another
  // reference.
  AddRef();
  CNcSocket::Close();
  Release();
}

void CNcBaseObject::StartStream() {
  // The qualified name resets the stream without running a subclass's OnClose.
  CNcBaseObject::OnClose();
  if (heartBeat_.mode != 0) NcSocketSetTimer(GetSafeHandle(), this, kHeartBeatTimer, heartBeat_.period);
  if (!IsSendQueueEmpty()) SendNoWait(nullptr, 0);
}

void CNcBaseObject::OnClose() {
  ClearRecvBuffer();
  ClearSendPackage();
  heartBeat_.silentTicks = 0;
}

void CNcBaseObject::OnHeartBeat() {
  // With 3 silent ticks allowed, the fourth closes. ReadOnce sets the count back to 0 whenever
  // bytes arrive.
  if ((heartBeat_.mode & kHeartBeatClose) && ++heartBeat_.silentTicks > heartBeat_.silenceAllowed) return Close();
  if (!(heartBeat_.mode & kHeartBeatSend) || !IsSendQueueEmpty()) return;
  const PackageRef package = CreatePackage();
  if (package->MakeEmptyPackage(true)) SendPackage(package);
}

void CNcBaseObject::OnReceive() {
  if (!ReadOnce() || !DeliverPackages()) Close();
}

bool CNcBaseObject::ReadOnce() {
  const std::span<std::uint8_t> space = received_.FreeSpace();
  if (space.empty()) return false;
  const int count = ReceiveNoWait(space.data(), static_cast<int>(space.size()));
  // EAGAIN only means that there was nothing to read; a count of 0 or another error closes the
  // connection.
  if (count <= 0) return count < 0 && NcGetLastError() == EAGAIN;
  heartBeat_.silentTicks = 0;
  received_.Received(static_cast<std::size_t>(count));
  return true;
}

// A handler that closes the connection also empties the buffer, which ends the loop.
bool CNcBaseObject::DeliverPackages() {
  for (;;) {
    const PackageRef package = CreatePackage();
    const PackageSplitter::Result result = received_.Next(*package);
    if (result != PackageSplitter::Result::Package) return result == PackageSplitter::Result::NeedMore;
    if (!OnReceivePackage(package)) return false;
  }
}

bool CNcBaseObject::SendPackage(const PackageRef& package) {
  if (!package || !package->EnCodec()) return false;
  std::unique_lock lock(queueLock_);
  if (queue_.size() >= kQueueLimit) return false;
  queue_.push_back({package});
  // Only a package that enters an empty queue has to start the writing; OnSend reaches later ones
  // in its loop.
  const bool first = queue_.size() == 1;
  lock.unlock();
  if (first && IsValid()) SendNoWait(nullptr, 0);
  return true;
}

void CNcBaseObject::OnSend() {
  for (Outgoing next = NextOutgoing(); next.package; next = NextOutgoing()) {
    // OnSendPackage sees a package again each time writing resumes in the middle of it.
    if (!OnSendPackage(next.package) || !Write(next)) return;
  }
}

CNcBaseObject::Outgoing CNcBaseObject::NextOutgoing() {
  const std::scoped_lock lock(queueLock_);
  return queue_.empty() ? Outgoing{} : queue_.front();
}

// True when the whole package is out.
bool CNcBaseObject::Write(const Outgoing& outgoing) {
  const wire::ByteView rest = outgoing.package->Bytes().subspan(outgoing.written);
  const auto sent = static_cast<std::size_t>(std::max(0, SendNoWait(rest.data(), static_cast<int>(rest.size()))));
  const std::scoped_lock lock(queueLock_);
  // The queue may have been cleared during the send. With 60 of 100 bytes sent, written becomes 60
  // and the next call offers the remaining 40.
  if (!queue_.empty() && queue_.front().package == outgoing.package) {
    queue_.front().written += sent;
    if (sent == rest.size()) queue_.pop_front();
  }
  return sent == rest.size();
}

void CNcBaseObject::ClearSendPackage() {
  const std::scoped_lock lock(queueLock_);
  if (dropQueueOnReset_) queue_.clear();
  // Only the front can be partly written, and a new connection needs it from its first byte.
  if (!queue_.empty()) queue_.front().written = 0;
}

bool CNcBaseObject::IsSendQueueEmpty() {
  const std::scoped_lock lock(queueLock_);
  return queue_.empty();
}

}  // namespace NCLIB
