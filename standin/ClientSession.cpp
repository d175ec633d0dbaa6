#include "standin/ClientSession.h"

#include <fmt/format.h>

namespace standin {

ClientSession::ClientSession(World& world, Connection& connection) : world_(world), connection_(connection) {
  world_.sessions.insert(this);
}

bool ClientSession::OnMessage(wire::ByteView message) {
  const auto id = static_cast<std::uint32_t>(MPMSG::IdOf(message));
  const Controls& controls = world_.controls;
  world_.Note(fmt::format("{} {}", Server(), id));
  if (controls.ignore.contains(id) || controls.ignore.contains(0)) return true;
  if (!controls.refuse.contains(id)) return Serve(message);
  Refuse(MPMSG::IdOf(message), controls.refuse.at(id));
  return true;
}

void ClientSession::OnClosed() {
  world_.sessions.erase(this);
  if (account_) OnLeft();
}

std::optional<std::uint16_t> ClientSession::CheckKey(const MPMSG::MsgUPC& login) const {
  const Account* const account = world_.accounts.Find(login.userId);
  if (!account) return MPMSG::LoginError::kNoSuchUser;
  if (account->loginKey != login.loginKey) return MPMSG::LoginError::kWrongSecret;
  return account->locked ? std::optional(MPMSG::LoginError::kLocked) : std::nullopt;
}

void ClientSession::SendUserInfo() {
  connection_.Send(MPMSG::MsgUIF{{account_->id, account_->GbkName(), account_->loginKey, account_->Portrait()}});
}

}  // namespace standin
