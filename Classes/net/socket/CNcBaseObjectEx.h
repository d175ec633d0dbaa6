#pragma once

#include <deque>

#include "net/messages/Message.h"
#include "net/socket/stream/CNcBaseObject.h"
#include "net/socket/stream/RefMsgData.h"

// The base of the login, room and table connections: typed messages over the package stream, a cache that holds some
// of them while a screen is busy, and a close that lets the farewell messages out first. Main thread only.
class CNcBaseObjectEx : public NCLIB::CNcBaseObject {
 public:
  // Starts a connect. The pump later brings OnConnect, or OnConnFail and then OnConnFailEx, exactly once.
  void CustomCreate(const char* host, std::uint16_t port, bool preferIPv6 = false);

  bool IsConnected() const { return connected_; }
  // Stays true after the close, until the next CustomCreate or ClearHasConnected.
  bool HasConnected() const { return hasConnected_; }
  bool IsClosingItself() const { return closingItself_; }

  // A null record is `length` zeros. Both drop the message silently when the send queue is full.
  void SendPackMsg(MPMSG::MsgId id, const void* record, std::uint32_t length);
  template <class Message>
  void SendPackMsg(const Message& message) {
    SendPayload(MPMSG::Encode(message));
  }

  void EnableCacheMessage() { caching_ = true; }
  bool GetCacheMessage() const { return caching_; }
  bool IsCacheMessageEmpty() const { return cache_.empty(); }
  // Keeps a copy when caching is on or earlier messages still wait.
  bool TryCacheMessage(wire::ByteView message);
  // Turns caching off and drops what was held.
  void ClearCacheMessage();
  // Turns caching off and handles what was held, oldest first, until a handler fails or turns caching on again.
  void FlushCacheMessage();

  // Closes at the first tick of this period at which the send queue is empty.
  void CloseSelf(float periodMs);

  virtual void OnConnFailEx();
  virtual bool NeedToCache(MPMSG::MsgId) { return false; }
  // Gets a whole message, at least its head; see MPMSG::IdOf and MPMSG::Deliver. False closes the connection.
  virtual bool DisPatchMessage(wire::ByteView) { return true; }
  // Whether a flush still handles the held messages.
  virtual bool bDealAfterCloseMsg() { return connected_; }

  void OnClose() override;
  void OnConnect() override;
  void OnTimeout(NCLIB::NcTimerId id) override;
  void OnConnFail() override;
  bool HandlePackage(const NCLIB::PackageRef& package) override;

 protected:
  void ClearHasConnected() { hasConnected_ = false; }
  // Called for each message that is queued.
  virtual void OnSent(MPMSG::MsgId) {}

 private:
  void SendPayload(wire::ByteView payload);

  std::deque<RefMsgData> cache_;
  bool hasConnected_ = false;
  bool connected_ = false;
  bool caching_ = false;
  bool closingItself_ = false;
};
