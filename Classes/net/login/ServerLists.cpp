/*
 * Keeps the addresses that a login connection can try, grouped by region, and hands them out one
 * at a time. The login list is built from pinned, stored or default addresses until a received
 * list replaces it together with the proxies. On the main network that received list is also saved
 * for a later read. Taking an address removes it, so a list shrinks until it is read or replaced
 * again.
 */
#include "net/login/ServerLists.h"

#include <random>

#include "data/document/DataFiles.h"
#include "framework/base/Deployment.h"
#include "framework/base/FormatText.h"
#include "framework/config/GameConfig.h"
#include "framework/core/AppGlobals.h"
#include "framework/tool/TextTool.h"

namespace {

constexpr std::uint32_t kLoginPort = 5100;
constexpr std::uint32_t kTestLoginPort = 15000;
constexpr std::size_t kMostStoredServers = 255;
constexpr std::size_t kItemSize = wire::SizeOf<LmServerItem>;
constexpr std::array<std::uint32_t, 5> kOtherServicesPorts = {0, 10, 53, 80, 100};

struct DefaultRegion {
  ServerType type;
  int servers;
  const char* setting;
  const char* pattern;
};
constexpr DefaultRegion kDefaultRegions[] = {
    {ServerType::Main, 4, "login.pattern.main", "127.0.3.%02d"},
    {ServerType::Regional, 2, "login.pattern.regional", "127.0.4.%02d"},
};

// "host:port", or a host alone.
LmServerItem ParseAddress(std::string_view text, std::uint32_t defaultPort, ServerType type) {
  const std::size_t colon = text.rfind(':');
  const std::uint32_t port = colon == text.npos ? defaultPort : engine::Value(text.substr(colon + 1)).AsInt();
  return {text.substr(0, colon), port, static_cast<std::uint8_t>(type)};
}

void Add(ServerMap& servers, const LmServerItem& item) { servers[item.serverType].push_back(item); }

ServerMap StoredServers() {
  const wire::Bytes bytes = SaveQueue::Get().Load(files::ServerList()).value_or(wire::Bytes{});
  if (bytes.size() % kItemSize != 0) return {};
  ServerMap servers;
  wire::Reader reader(bytes);
  // The size check above ensures that each read finds a full record: 80 bytes give 2. The writer
  // stores at most 255, a count that the modulo leaves unchanged.
  for (std::size_t left = bytes.size() / kItemSize % (kMostStoredServers + 1); left > 0; --left) {
    Add(servers, *reader.Read<LmServerItem>());
  }
  return servers;
}

ServerMap DefaultServers() {
  ServerMap servers;
  for (const DefaultRegion& region : kDefaultRegions) {
    const std::string pattern = Deployment::Text(region.setting, region.pattern);
    for (int n = 1; n <= region.servers; ++n)
      Add(servers, ParseAddress(FormatText(pattern, n), kLoginPort, region.type));
  }
  return servers;
}

void Shuffle(ServerMap& servers) {
  std::minstd_rand random(lrand48());
  for (auto& [type, list] : servers) std::ranges::shuffle(list, random);
}

}  // namespace

LmServerItem TakeServer(ServerMap& servers) {
  // With empty regions gone, list.back() is valid below and begin() is the lowest-numbered region
  // that still has an address.
  std::erase_if(servers, [](const auto& region) { return region.second.empty(); });
  if (servers.empty()) return {};
  const auto own = servers.find(static_cast<std::uint8_t>(GameConfig::getInstance()->getserverType()));
  std::vector<LmServerItem>& list = (own != servers.end() ? own : servers.begin())->second;
  const LmServerItem item = list.back();
  list.pop_back();
  return item;
}

LmServerItem TestLoginServer() {
  return ParseAddress(Deployment::Text("login.host.test", "127.0.0.1"), kTestLoginPort, ServerType::Main);
}

void ServerLists::ReadServerListFromLoc() {
  const std::vector<std::string> pinned = TextTool::explodeStr(",", Deployment::Text("login.hosts"));
  login = StoredServers();
  if (login.empty() && pinned.empty()) login = DefaultServers();
  Shuffle(login);
  // Servers are taken from the back.
  const ServerType region = GameConfig::getInstance()->getserverType();
  // Added after the shuffle and in reverse, so pinned "a,b" is taken as a, then b, ahead of stored
  // servers of the same region.
  for (auto it = pinned.rbegin(); it != pinned.rend(); ++it) Add(login, ParseAddress(*it, kLoginPort, region));
}

void ServerLists::WriteServerListToLoc() const {
  if (GameConfig::getInstance()->getappNet() != kMainNet) return;
  wire::Bytes bytes;
  for (const auto& [type, list] : login) {
    for (const LmServerItem& item : list) wire::Append(bytes, item);
  }
  // The limit is a multiple of the record size, so no record is split; the highest-numbered
  // regions are cut first.
  bytes.resize(std::min(bytes.size(), kMostStoredServers * kItemSize));
  SaveQueue::Get().Save(files::ServerList(), std::move(bytes));
}

void ServerLists::ReplaceServers(const std::vector<MPMSG::PhyServerInfo>& addresses) {
  *this = {};
  for (const MPMSG::PhyServerInfo& address : addresses) {
    const LmServerItem item{address.host.View(), address.port, address.serverType};
    // The item's host field is the smaller one, 32 against 64, so a host that the copy alters is
    // dropped.
    const bool fits = item.host.View() == address.host.View();
    if (fits && std::ranges::count(kOtherServicesPorts, item.port) == 0) Add(address.isProxy ? proxies : login, item);
  }
  Shuffle(login);
  Shuffle(proxies);
  WriteServerListToLoc();
}
