#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "net/socket/CNcSockAddr.h"
#include "net/socket/Deadline.h"
#include "net/socket/NcSocketApi.h"

namespace NCLIB {

// A non-blocking socket that hears from the reactor through its On... operations.
//
// Failures are false or -1 with the error number set: EBADF on a closed socket, EINVAL for a bad argument, an unknown
// host or a failed connect, EAGAIN when a call would have to wait and may not. Time-outs are milliseconds, kNoWait or
// kWaitForever. Never delete a socket from inside one of its own handlers.
class CNcSocket {
 public:
  CNcSocket() = default;
  CNcSocket(const CNcSocket&) = delete;
  CNcSocket& operator=(const CNcSocket&) = delete;
  virtual ~CNcSocket();

  // Runs inside every Close of an open socket, on the closing thread.
  virtual void OnClose() {}
  virtual void OnAccept() { NcSleep(1); }
  virtual void OnConnect() {}
  virtual void OnReceive() { NcSleep(1); }
  virtual void OnSend() {}
  virtual void OnTimeout(NcTimerId) {}
  virtual void OnNotify(void*) {}
  virtual void OnHeartBeat() {}
  virtual void OnConnFail() { Close(); }
  virtual void OnConnTimeout() { OnConnFail(); }
  virtual void AddRef() {}
  virtual void Release() {}

  // Closes what was open, then makes and binds a SOCK_STREAM or SOCK_DGRAM socket.
  bool Create(std::uint16_t port = 0, int type = SOCK_STREAM, const char* address = nullptr);
  bool CreateV6(std::uint16_t port = 0, int type = SOCK_STREAM, const char* address = nullptr);
  bool Attach(int descriptor);
  int Detach();
  void Close();
  // Returns once no thread is closing the socket.
  void WaitEndAction();

  bool IsValid() const { return handle_ != kNoDescriptor; }
  int GetSafeHandle() const { return handle_; }
  bool IsIPv6() const;
  // Applies from the next Create on.
  void SetSendBufferSize(int bytes) { sendBufferSize_ = bytes; }

  // Creates a socket and connects it, trying the host's other address family when the first fails. Without waiting,
  // true means connected at once; while the socket stays valid OnConnect, OnConnFail or OnConnTimeout follows.
  bool Create_ConnectNoWait(const char* host, std::uint16_t port, std::uint32_t timeoutMs, bool preferIPv6 = false);
  bool Create_Connect(const char* host, std::uint16_t port);
  bool Create_ConnectTimeout(const char* host, std::uint16_t port, std::uint32_t timeoutMs);

  // Connects the socket that Create made, within its own family.
  bool ConnectNoWait(const char* host, std::uint16_t port) { return ConnectTimeout(host, port, kNoWait); }
  bool Connect(const char* host, std::uint16_t port) { return ConnectTimeout(host, port, kWaitForever); }
  bool ConnectTimeout(const char* host, std::uint16_t port, std::uint32_t timeoutMs);
  // Waits for a tunnel through a proxy of type "HTTP", "HTTPS" or "SOCKS5". OnConnect follows a success.
  bool ConnectTimeoutThroughProxy(const char* host, std::uint16_t port, std::uint32_t timeoutMs, const char* proxyHost,
                                  std::uint16_t proxyPort, const char* proxyType, const char* user = nullptr,
                                  const char* password = nullptr);

  // The bytes sent. When that is not all of them, or `data` is null, OnSend follows once the socket is writable.
  int SendNoWait(const void* data, int size);
  int Send(const void* data, int size) { return SendTimeout(data, size, kWaitForever); }
  int SendTimeout(const void* data, int size, std::uint32_t timeoutMs);

  // The bytes received, or 0 when the peer has closed or reset the connection.
  int ReceiveNoWait(void* buffer, int size) { return ReceiveTimeout(buffer, size, kNoWait); }
  int Receive(void* buffer, int size, bool all = false) { return ReceiveTimeout(buffer, size, kWaitForever, all); }
  int ReceiveTimeout(void* buffer, int size, std::uint32_t timeoutMs, bool all = false);

  int SendTo(const void* data, int size, std::uint16_t port, const char* host);
  int SendToNoWait(const void* data, int size, std::uint16_t port, const char* host);
  int SendToTimeout(const void* data, int size, std::uint32_t timeoutMs, std::uint16_t port, const char* host);
  int ReceiveFrom(void* buffer, int size, std::string* host, std::uint16_t* port);
  int ReceiveFromNoWait(void* buffer, int size, std::string* host, std::uint16_t* port);
  int ReceiveFromTimeout(void* buffer, int size, std::uint32_t timeoutMs, std::string* host, std::uint16_t* port);

  bool Bind(std::uint16_t port, const char* address = nullptr);
  bool Listen(int backlog = SOMAXCONN);
  bool Accept(CNcSocket& peer, std::string* host = nullptr, std::uint16_t* port = nullptr);
  bool AcceptNoWait(CNcSocket& peer, std::string* host = nullptr, std::uint16_t* port = nullptr);
  bool AcceptTimeout(CNcSocket& peer, std::uint32_t timeoutMs, std::string* host = nullptr,
                     std::uint16_t* port = nullptr);

  bool GetSockName(CNcSockAddr& address) const;
  bool GetSockName(in_addr& address, std::uint16_t& port) const;
  bool GetSockNameV6(in6_addr& address, std::uint16_t& port) const;
  bool GetSockName(std::string& host, std::uint16_t& port) const;
  bool GetPeerName(CNcSockAddr& address) const;
  bool GetPeerName(in_addr& address, std::uint16_t& port) const;
  bool GetPeerNameV6(in6_addr& address, std::uint16_t& port) const;
  bool GetPeerName(std::string& host, std::uint16_t& port) const;

  // OnTimeout repeats until the timer is killed or the socket closes. kHeartBeatTimer and kConnectTimer are refused.
  bool SetTimer(NcTimerId id, std::int32_t periodMs);
  bool KillTimer(NcTimerId id);
  bool PostNotify(void* argument);

  // The reactor's entries for the outcome of a connect.
  void OnConnectEntry();
  void OnConnFailEntry();
  void OnConnTimeoutEntry();

 protected:
  // Has the reactor deliver OnConnFail for a connect that never started. False when not even that can be arranged.
  bool PostConnectFailure();

 private:
  enum class Attempt { Failed, Connected, Running };

  // The other family's address, for when the first attempt fails.
  struct Fallback {
    CNcSockAddr address;
    Deadline deadline;
  };

  int OpenDescriptor(int family, int type) const;
  bool CreateInFamily(int family, std::uint16_t port, int type, const char* address);
  bool Adopt(int descriptor);
  bool CloseKeepingError();
  int BeginClose();
  void EndClose(int descriptor);

  bool Create_ConnectTimeoutInternal(const char* host, std::uint16_t port, std::uint32_t timeoutMs, bool preferIPv6,
                                     bool noWait);
  bool CreateAndConnect(const CNcSockAddr& address, std::uint32_t timeoutMs, bool noWait);
  bool ConnectEitherFamily(const CNcSockAddr& first, const CNcSockAddr& second, const Deadline& deadline, bool noWait);
  Attempt DoConnectNoClose(const CNcSockAddr& address, std::uint32_t waitMs);
  bool DoConnectAutoClose(const CNcSockAddr& address, std::uint32_t waitMs);
  bool StartConnect(const CNcSockAddr& address);
  void StartConnectTimer(std::uint32_t timeoutMs);
  bool TryNextConnectInternal();

  std::atomic<int> handle_{kNoDescriptor};
  int sendBufferSize_ = -1;  // Negative: the system's default.
  std::atomic<bool> receiving_{false};
  std::atomic<bool> sending_{false};
  std::atomic<bool> connectWaits_{false};  // The caller sees the failure itself, so no handler is told.

  std::mutex lifecycle_;   // Keeps closing and the fallback's change of descriptor apart, and guards what follows.
  std::set<int> closing_;  // More than one when OnClose opens the socket again and that is closed too.
  std::optional<Fallback> fallback_;
};

}  // namespace NCLIB
