/*
 * Turns the package stream into typed messages and can hold some of them back until a flush.
 * Incoming packages go through HandlePackage either into the cache or straight to DisPatchMessage,
 * and outgoing ones are queued by SendPayload. A new connection and a failed one both start from
 * an empty cache with caching off.
 */
#include "net/socket/CNcBaseObjectEx.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kConnectTimeoutMs = 5000;
constexpr NCLIB::NcTimerId kSelfCloseTimer = 3001;

}  // namespace

void CNcBaseObjectEx::CustomCreate(const char* host, std::uint16_t port, bool preferIPv6) {
  hasConnected_ = false;
  if (Create_ConnectNoWait(host, port, kConnectTimeoutMs, preferIPv6) || IsValid()) return;
  // When the failure cannot even be posted, the handler runs inside this call, so the caller still
  // learns of it.
  if (!PostConnectFailure()) OnConnFail();
}

void CNcBaseObjectEx::SendPackMsg(MPMSG::MsgId id, const void* record, std::uint32_t length) {
  wire::Bytes bytes(length);
  if (record) std::copy_n(static_cast<const std::uint8_t*>(record), length, bytes.begin());
  SendPayload(MPMSG::EncodeRaw(id, bytes));
}

void CNcBaseObjectEx::SendPayload(wire::ByteView payload) {
  const NCLIB::PackageRef package = CreatePackage();
  if (!package->SetData(payload.data(), static_cast<std::uint32_t>(payload.size()), false)) return;
  if (SendPackage(package)) OnSent(MPMSG::IdOf(payload));
}

bool CNcBaseObjectEx::HandlePackage(const NCLIB::PackageRef& package) {
  const wire::ByteView message = package->Bytes();
  if (message.size() < MPMSG::kHeadSize) return false;
  if (caching_ && NeedToCache(MPMSG::IdOf(message))) return TryCacheMessage(message);
  return DisPatchMessage(message);
}

bool CNcBaseObjectEx::TryCacheMessage(wire::ByteView message) {
  // Messages that still wait force a new one behind them even with caching off, which keeps the
  // order of arrival.
  if (!caching_ && cache_.empty()) return false;
  cache_.emplace_back().Create(message);
  return true;
}

void CNcBaseObjectEx::ClearCacheMessage() {
  caching_ = false;
  cache_.clear();
}

void CNcBaseObjectEx::FlushCacheMessage() {
  caching_ = false;
  if (!bDealAfterCloseMsg()) cache_.clear();
  while (!caching_ && !cache_.empty()) {
    // Taken out of the queue before it is handled, because a handler may clear the cache. If the
    // second of three handlers turns caching on, the third message waits for the next flush.
    const RefMsgData message = cache_.front();
    cache_.pop_front();
    if (!DisPatchMessage(message.GetMsgData())) return;
  }
}

void CNcBaseObjectEx::CloseSelf(float periodMs) {
  closingItself_ = true;
  ClearCacheMessage();
  // The period is cut to whole milliseconds: 0.5 becomes 0, which SetTimer refuses, so the socket
  // closes at once.
  if (!SetTimer(kSelfCloseTimer, static_cast<std::int32_t>(periodMs))) Close();
}

void CNcBaseObjectEx::OnTimeout(NCLIB::NcTimerId id) {
  if (id == kSelfCloseTimer && IsSendQueueEmpty()) Close();
}

void CNcBaseObjectEx::OnConnect() {
  CNcBaseObject::OnConnect();
  connected_ = hasConnected_ = true;
  ClearCacheMessage();
}

void CNcBaseObjectEx::OnClose() {
  // The cache is left alone here; a later flush asks bDealAfterCloseMsg whether to handle or drop
  // it.
  CNcBaseObject::OnClose();
  connected_ = false;
}

void CNcBaseObjectEx::OnConnFail() {
  CNcBaseObject::OnConnFail();
  OnConnFailEx();
}

void CNcBaseObjectEx::OnConnFailEx() {
  connected_ = false;
  ClearCacheMessage();
}
