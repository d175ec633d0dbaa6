#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "net/socket/CNcBaseObjectEx.h"

namespace test {

// The other end of a connection, on plain system calls.
class RawSocket {
 public:
  explicit RawSocket(int descriptor = -1) : descriptor_(descriptor) {}
  RawSocket(RawSocket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  RawSocket& operator=(RawSocket other) noexcept;
  ~RawSocket();

  // Bound but not listening, so connects are refused.
  static RawSocket Bound(const char* host = "127.0.0.1", std::uint16_t port = 0);
  static RawSocket Listening(const char* host = "127.0.0.1", std::uint16_t port = 0);
  static RawSocket ConnectedTo(std::uint16_t port);

  bool IsOpen() const { return descriptor_ != -1; }
  int Descriptor() const { return descriptor_; }
  std::uint16_t Port() const;
  RawSocket Accept() const;
  // These pump the library's events while they wait. Read gives less when the connection ends.
  void Write(wire::ByteView bytes) const;
  wire::Bytes Read(std::size_t count) const;
  void Reset();

 private:
  int descriptor_;
};

// Writes down what happens to it.
class Probe : public CNcBaseObjectEx {
 public:
  std::vector<std::string> events;
  std::vector<wire::Bytes> messages;
  std::function<bool(wire::ByteView)> onMessage = [](wire::ByteView) { return true; };
  std::function<void()> onClose = [] {};

  int Count(const std::string& event) const { return static_cast<int>(std::ranges::count(events, event)); }

 private:
  void Note(std::string event);
  void OnConnect() override;
  void OnClose() override;
  void OnConnFailEx() override;
  void OnHeartBeat() override;
  void OnTimeout(NCLIB::NcTimerId id) override;
  void OnNotify(void*) override { Note("notify"); }
  bool NeedToCache(MPMSG::MsgId id) override { return id == MPMSG::MsgId::GAM; }
  bool DisPatchMessage(wire::ByteView message) override;

  const NCLIB::NcThreadId home_ = NCLIB::NcGetCurrentThreadId();
};

// Runs the network with a tick count that stands still, shortly before its wrap, until a test moves it.
class SocketTest : public testing::Test {
 protected:
  SocketTest();

  // Connects the probe and makes `peer_` its other end.
  void Connect();

  RawSocket listener_ = RawSocket::Listening();
  RawSocket peer_;
  Probe probe_;
};

[[nodiscard]] bool PumpUntil(const std::function<bool()>& done);
// Returns once everything that was ready or due at the call has been handled.
void Settle();
void Advance(std::uint32_t ms);

wire::Bytes Framed(wire::ByteView payload);
wire::Bytes Message(MPMSG::MsgId id, std::string_view body = "");
// Bytes that do not compress.
wire::Bytes Noise(std::size_t size);

}  // namespace test
