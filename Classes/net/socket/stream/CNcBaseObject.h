#pragma once

#include <deque>

#include "net/socket/CNcSocket.h"
#include "net/socket/stream/PackageSplitter.h"

namespace NCLIB {

inline constexpr std::uint8_t kHeartBeatSend = 1;   // Send an empty package on a tick when nothing is queued.
inline constexpr std::uint8_t kHeartBeatClose = 2;  // Close after too many ticks without a received byte.

// A socket that carries packages. Any fault of the peer or of a handler closes it.
class CNcBaseObject : public CNcSocket {
 public:
  static constexpr std::size_t kQueueLimit = 256;

  ~CNcBaseObject() override;

  // Refused while the socket is open. Values that make no sense switch the heartbeat off.
  bool SetHeartBeat(std::int32_t periodMs, std::int32_t silentPeriodsAllowed, std::uint8_t mode);
  // On by default. Off, queued packages outlive a close and go out whole on the next connection.
  void SetDropQueueOnReset(bool drop);

  virtual PackageRef CreatePackage() { return PackageRef::Make(); }
  // Encodes and queues, from any thread. False when the queue is full.
  virtual bool SendPackage(const PackageRef& package);
  // Gets every received package but heartbeats, in plain form. False closes the connection.
  virtual bool HandlePackage(const PackageRef&) { return true; }
  virtual bool OnReceivePackage(const PackageRef& package) { return HandlePackage(package); }
  // False stops writing for now.
  virtual bool OnSendPackage(const PackageRef&) { return true; }
  virtual void OnEdgeOut() { Close(); }

  void OnClose() override;
  void OnAccept() override { StartStream(); }
  void OnConnect() override { StartStream(); }
  void OnReceive() override;
  void OnSend() override;
  void OnHeartBeat() override;
  void OnConnFail() override { Close(); }

  void Close();
  void ClearRecvBuffer() { received_.Clear(); }
  void ClearSendPackage();
  bool IsSendQueueEmpty();

 private:
  struct HeartBeat {
    std::int32_t period = 0;
    std::int32_t silenceAllowed = 0;
    std::uint8_t mode = 0;
    std::int32_t silentTicks = 0;
  };

  struct Outgoing {
    PackageRef package;
    std::size_t written = 0;
  };

  void StartStream();
  bool ReadOnce();
  bool DeliverPackages();
  Outgoing NextOutgoing();
  bool Write(const Outgoing& outgoing);

  HeartBeat heartBeat_;
  PackageSplitter received_;
  CNcLock queueLock_;
  std::deque<Outgoing> queue_;
  bool dropQueueOnReset_ = true;
};

}  // namespace NCLIB
