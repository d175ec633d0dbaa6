/*
 * Handles one client's login and purchases on a room's port and passes what it doesn't know to the
 * tables. A UPC has to succeed first: it sets the account and the role, and then registers the
 * session with the tables.
 */
#include "standin/room/RoomSession.h"

namespace standin {

using namespace MPMSG;

bool RoomSession::Serve(wire::ByteView message) {
  const auto on = [this](const auto& record) { On(record); };
  if (!account_) return Dispatch<MsgUPC>(message, on).value_or(false);
  // An empty result means that none of these types matched, and just then do the tables get the
  // message. A false from a matching one is returned as it is.
  if (const auto whole = Dispatch<MsgLGN, MsgQII, MsgBUY, MsgBPD>(message, on)) return *whole;
  return world_.tables.Receive(*this, message);
}

void RoomSession::Refuse(MsgId request, std::uint16_t code) {
  if (request == MsgId::UPC) return connection_.Send(MsgERR{MsgId::UIF, code});
  connection_.Send(MsgRER{request, code});
}

void RoomSession::On(const MsgUPC& login) {
  if (const auto error = CheckKey(login)) {
    // To a table connection the code of a wrong key would say that the account is playing elsewhere.
    Refuse(login.kId, *error == LoginError::kWrongSecret ? LoginError::kFailed : *error);
    return connection_.Close();
  }
  account_ = world_.accounts.Find(login.userId);
  // With another value the role stays Room. It has to be settled before Connect, which passes it
  // on.
  if (login.role == LoginRole::Player || login.role == LoginRole::Watcher) role_ = login.role;
  SendUserInfo();
  world_.tables.Connect(*this, User(), role_, room_.Rules());
}

void RoomSession::Buy(MsgId request, const PropAmount& prop, Currency currency) {
  const Refusal refusal = world_.BooksOf(*account_).Buy(prop.propId, prop.count, currency);
  if (refusal != Refusal::None) return Refuse(request, static_cast<std::uint16_t>(refusal));
  world_.accounts.Save(*account_);
  connection_.Send(MsgRLA{.kind = currency == Currency::Coins ? MsgRLA::Kind::CoinPurchase : MsgRLA::Kind::GemPurchase,
                          .props = {{.propId = prop.propId, .count = prop.count}}});
}

}  // namespace standin
