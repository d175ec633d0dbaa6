#pragma once

#include <map>
#include <vector>

#include "net/messages/CatalogueMessages.h"

// The address of a login server or of a proxy.
struct LmServerItem {
  MPMSG::Text<32> host{};
  std::uint32_t port = 0;
  std::uint8_t serverType = 0;  // The region.

  bool IsSet() const { return !host.Empty() && port != 0; }
  static constexpr void Fields(auto& io, auto& self) { io(self.host, self.port, self.serverType, wire::Pad<3>); }
};
static_assert(wire::SizeOf<LmServerItem> == 40);

// By region.
using ServerMap = std::map<std::uint8_t, std::vector<LmServerItem>>;

// Takes the last address of the device's region, or else of the first region that has one. Unset when none is left.
LmServerItem TakeServer(ServerMap& servers);

// The one server of the test network.
LmServerItem TestLoginServer();

// The addresses that one login connection knows.
struct ServerLists {
  ServerMap login;
  ServerMap proxies;

  LmServerItem GetItemFromServerList() { return TakeServer(login); }
  // The login servers that the settings pin, before those of the last session; without either, the default ones.
  void ReadServerListFromLoc();
  void WriteServerListToLoc() const;
  void ReplaceServers(const std::vector<MPMSG::PhyServerInfo>& addresses);
};
