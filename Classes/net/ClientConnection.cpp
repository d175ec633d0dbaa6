#include "net/ClientConnection.h"

using Work = engine::OutsideWork::Kind;

namespace {

constexpr int kHeartBeatMs = 30000;
constexpr int kSilentPeriodsAllowed = 6;

}  // namespace

ClientConnection::ClientConnection() { SetHeartBeat(kHeartBeatMs, kSilentPeriodsAllowed, NCLIB::kHeartBeatClose); }

void ClientConnection::CustomCreate(const std::string& host, std::uint32_t port) {
  CNcBaseObjectEx::CustomCreate(host.c_str(), static_cast<std::uint16_t>(port));
  if (IsValid()) awaited_.emplace(Work::Awaited);
}

void ClientConnection::ExpectReply() {
  received_ = false;
  if (IsConnected()) awaited_.emplace(Work::Awaited);
}

void ClientConnection::MarkReceived() {
  received_ = true;
  awaited_.reset();
}

void ClientConnection::OnConnect() {
  CNcBaseObjectEx::OnConnect();
  awaited_.reset();
  listening_.emplace(Work::Listening);
}

void ClientConnection::OnClose() {
  CNcBaseObjectEx::OnClose();
  awaited_.reset();
  listening_.reset();
}

void ClientConnection::OnConnFailEx() {
  CNcBaseObjectEx::OnConnFailEx();
  awaited_.reset();
}
