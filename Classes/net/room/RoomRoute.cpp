/*
 * Picks the address for a room connection, and sends what must precede the first package. Connect
 * fixes the route and the proxy list; TryNextProxy then uses that list up with each failure.
 */
#include "net/room/RoomRoute.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"

void RoomRoute::Connect(const std::string& room) {
  const ServerInfoEx* record = GameData().GetServerRoomInfo(room);
  if (!record) return;
  hello_ = record->proxyHello;
  proxyInUse_ = GameData().LmIsProxy();
  proxies_ = GameData().GetLmProyServer();
  if (proxyInUse_ && !proxies_.empty())
    TryNextProxy();
  else if (!record->host.Empty() && record->port != 0)
    connection_.CustomCreate(record->host.Str(), record->port);
}

bool RoomRoute::TryNextProxy() {
  if (!proxyInUse_) return false;
  const LmServerItem proxy = GetProyItemFromList();
  if (proxy.IsSet()) connection_.CustomCreate(proxy.host.Str(), proxy.port);
  return proxy.IsSet();
}

bool RoomRoute::Greet() {
  const int size = static_cast<int>(hello_.size());
  // A direct connection sends no hello. Through a proxy, a partly sent one counts as failed, since
  // the login would follow a broken greeting.
  if (!proxyInUse_ || connection_.Send(hello_.data(), size) == size) return true;
  connection_.Close();
  return false;
}

bool SendLoginKey(ClientConnection& connection, MPMSG::LoginRole role) {
  const AccountInfo& account = UserDoc().getaccountFileInfo().last;
  // Both the id and the key must be nonzero.
  if (account.userId == 0 || account.loginKey == 0) return false;
  connection.SendPackMsg(MPMSG::MsgUPC{account.userId, account.loginKey, role, 1});
  connection.ExpectReply();
  return true;
}
