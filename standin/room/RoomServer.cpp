/*
 * Opens a room's listening port and describes the room from its configuration: a row for the
 * server list, a settings string for clients and the rules its tables play by. Each accepted
 * connection gets a RoomSession that refers back to this object, so the server has to outlive its
 * sessions. The descriptions are built afresh on each call, so a change of the free-seating
 * control shows in the next one.
 */
#include "standin/room/RoomServer.h"

#include <fmt/format.h>

#include "standin/room/RoomSession.h"

namespace standin {
namespace {

constexpr std::int32_t kOpenState = 2;
constexpr int kTablesPerRoom = 200;

// A client that thinks it talks to a proxy writes these first and others write nothing. As three heartbeats they do no
// harm either way.
constexpr std::array<std::uint8_t, 12> kProxyHello{4, 0, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0};

}  // namespace

RoomServer::RoomServer(World& world, const RoomConfig& config)
    : world_(world), config_(config), port_(world.loop.Listen([this](Connection& link) {
        // The handler keeps this, so the server must stay at its address while the port is open.
        return std::make_unique<RoomSession>(world_, *this, link);
      })) {}

std::uint8_t RoomServer::TypeInForce() const {
  using namespace MPMSG::RoomKind;
  if (!world_.controls.freeSeating) return config_.type;
  // Just these two types have a free-seating twin; others are listed unchanged even while the
  // control is on.
  return config_.type == kPool ? kPoolFreeSeating : config_.type == kSnooker ? kSnookerFreeSeating : config_.type;
}

MPMSG::ServerInfo RoomServer::Listing() const {
  return {.name = config_.name,
          .host = kLoopback,
          .type = TypeInForce(),
          .port = port_,
          .state = kOpenState,
          .players = world_.tables.PlayerCount(config_.name),
          .proxyHello = kProxyHello};
}

MPMSG::RoomSettings RoomServer::Settings() const {
  const RoomConfig& c = config_;
  // A tier of 1, no minimum experience, a stake of 500 and a Prize() of 1000 give
  // "level=1,exp=0,money=500,win=1000,table=200" outside a knockout.
  std::string text = fmt::format("level={},exp={},money={},{}={},table={}", c.tier, c.minExperience, c.stake,
                                 c.IsKnockout() ? "money_1" : "win", c.Prize(), kTablesPerRoom);
  // The field is short, so what the client assumes anyway is left out.
  if (c.runnerUpPrize != 0) text += fmt::format(",money_2={}", c.runnerUpPrize);
  if (c.gemFee != 0) text += fmt::format(",diamond={}", c.gemFee);
  if (c.pocketCall != 0) text += fmt::format(",eight={}", c.pocketCall);
  if (!c.aimingLine) text += ",line=0";
  if (c.simple) text += ",simple=1";
  return {c.name, c.city, text};
}

RoomRules RoomServer::Rules() const {
  return {.name = config_.name,
          .game = config_.IsSnooker() ? TableGameKind::Snooker : TableGameKind::EightBall,
          .freeSeating = world_.controls.freeSeating,
          .challengesOnly = config_.IsChallenge(),
          .knockout = config_.IsKnockout(),
          .stake = config_.stake,
          .championPrize = config_.championPrize,
          .runnerUpPrize = config_.runnerUpPrize,
          .pocketCall = config_.pocketCall,
          .tier = config_.tier,
          .simple = config_.simple};
}

}  // namespace standin
