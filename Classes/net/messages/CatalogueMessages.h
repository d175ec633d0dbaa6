#pragma once

// The login server's lists of servers, rooms, props, offers and events.

#include "net/messages/Common.h"

namespace MPMSG {

// The address of a login server or of a proxy.
struct PhyServerInfo {
  Text<64> host{};
  std::uint32_t port = 0;
  std::uint8_t serverType = 0;  // The region.
  bool isProxy = false;

  static constexpr void Fields(auto& io, auto& self) {
    io(Pad<20>, self.host, self.port, Pad<20>, self.serverType, self.isProxy);
  }
};

// A room as the server lists it. SVE adds its settings.
struct ServerInfo {
  Text<32> name{};
  Text<33> host{};
  std::uint8_t type = 0;
  std::uint8_t flags = 0;
  std::uint32_t port = 0;
  std::int32_t state = 0;
  std::int32_t players = 0;
  std::array<std::uint8_t, 12> proxyHello{};  // Written raw on a connection that goes through a proxy.

  bool IsHidden() const { return (flags & 3) == 1; }
  bool IsOpen() const { return state != 0 && state != 1 && state != 4; }

  static constexpr void Fields(auto& io, auto& self) {
    io(self.name, Pad<12>, self.host, self.type, self.flags, Pad<1>, self.port, self.state, Pad<4>, self.players,
       Pad<180>, self.proxyHello);
  }
};

// The values of ServerInfo::type. Whether the players pick their seats decides between two pairs of them.
namespace RoomKind {
inline constexpr std::uint8_t kPoolFreeSeating = 10;
inline constexpr std::uint8_t kPoolChallenge = 12;
inline constexpr std::uint8_t kKnockout = 13;
inline constexpr std::uint8_t kSnookerFreeSeating = 14;
inline constexpr std::uint8_t kSnookerChallenge = 15;
inline constexpr std::uint8_t kPool = 17;
inline constexpr std::uint8_t kSnooker = 18;
}  // namespace RoomKind

// Server: addresses and rooms. It carries two more lists, which the game skips.
struct MsgTYP {
  static constexpr MsgId kId = MsgId::TYP;
  static constexpr std::uint32_t kSecondListSize = 76;
  static constexpr std::uint64_t kFourthListSize = 348;
  std::vector<PhyServerInfo> addresses{};
  std::vector<ServerInfo> rooms{};

  std::vector<PhyServerInfo> ClonePhyServerInfo() const { return addresses; }

  static void Layout(auto& io, auto& self) {
    auto addressCount = CountOf(self.addresses), roomCount = CountOf(self.rooms), roomSize = kRecordSize<ServerInfo>;
    std::uint32_t secondCount = 0, secondSize = kSecondListSize, fourthCount = 0;
    io(addressCount, secondCount, secondSize, roomCount, roomSize, fourthCount);
    io.Expect(secondSize >= kSecondListSize && roomSize >= kRecordSize<ServerInfo>);
    io.Records(self.addresses, addressCount);
    io.Skip(std::uint64_t{secondCount} * secondSize);
    io.Records(self.rooms, roomCount, roomSize);
    io.Skip(fourthCount * kFourthListSize);
  }
};

struct RoomSettings {
  Text<32> name{};
  std::uint8_t city = 0;
  Text<100> settings{};  // "key=number" items, separated by commas.

  static constexpr void Fields(auto& io, auto& self) { io(self.name, self.city, Pad<3>, self.settings); }
};
using MsgSVE = List<MsgId::SVE, RoomSettings>;

// A row of the prop catalogue as the server sends it.
struct PropTypeInfo {
  static constexpr std::uint8_t kListed = 1;
  std::int32_t id = 0;
  Text<32> chineseName{};  // The names stand in when the dictionary has none.
  Text<32> otherName{};
  std::int32_t strengthenCoins = 0;
  std::int32_t strengthenGems = 0;  // Replaces the coins when not 0.
  std::uint8_t grade = 0;
  std::int32_t notComposable = 0;
  std::uint16_t composeTarget = 0;
  std::uint16_t riseTarget = 0;  // 0 at the end of a chain.
  std::uint8_t onSale = 0;
  std::int32_t coinPrice = 0;
  std::int32_t gemPrice = 0;  // Of cues and tables, a day's rent.
  std::int32_t sellValue = 0;
  std::uint16_t fragmentsNeeded = 0;
  std::uint32_t levelUpCoins = 0;
  std::uint16_t materialId = 0;
  std::uint32_t materialCount = 0;
  std::uint8_t flags = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(self.id, self.chineseName, self.otherName, Pad<160>, self.strengthenCoins, self.strengthenGems, self.grade,
       Pad<12>, self.notComposable, self.composeTarget, Pad<10>, self.riseTarget, self.onSale, self.coinPrice,
       self.gemPrice, self.sellValue, self.fragmentsNeeded, self.levelUpCoins, self.materialId, self.materialCount,
       self.flags, Pad<2>);
  }
};
using MsgPTIRequest = Signal<MsgId::PTI>;
using MsgPTI = List<MsgId::PTI, PropTypeInfo>;

// A cue's attributes at one level.
struct CueConfigInfo {
  static constexpr int kFirstCueBase = 41;
  std::uint8_t cueNumber = 0;  // The prop id less kFirstCueBase; 0 is the free cue.
  std::uint8_t row = 0;        // The level plus one; row 0 is the worn cue.
  std::uint16_t bookOrder = 0;
  std::uint16_t unlockLevel = 0;
  std::uint16_t storeOrder = 0;
  Text<64> maxima{};  // Both "force,spin,aiming line" in decimals.
  Text<64> tableParameters{};

  static constexpr void Fields(auto& io, auto& self) {
    io(self.cueNumber, self.row, Pad<64>, self.bookOrder, Pad<64>, self.unlockLevel, self.storeOrder, self.maxima,
       self.tableParameters, Pad<2>);
  }
};
using MsgPCIRequest = Signal<MsgId::PCI>;
using MsgPCI = List<MsgId::PCI, CueConfigInfo>;

// A limited offer.
struct PropDiscount {
  std::uint16_t offerId = 0;
  std::int32_t audience = 0;  // Only offers with 0 are for this game.
  std::uint16_t propId = 0;
  std::int64_t coinPrice = 0;
  std::int64_t gemPrice = 0;  // Not 0: sold for gems.
  std::uint8_t discountTenths = 0;
  std::uint16_t stock = 0;
  std::uint16_t unitsPerPurchase = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(Pad<8>, self.offerId, self.audience, self.propId, self.coinPrice, self.gemPrice, self.discountTenths, self.stock,
       self.unitsPerPurchase, Pad<1>);
  }
};
using MsgQDC = TaggedQuery<MsgId::QDC>;
using MsgRDC = List<MsgId::RDC, PropDiscount>;

// An event. Times are server seconds.
struct ActionInfo {
  std::uint16_t actionId = 0;
  std::int32_t startTime = 0;
  std::int32_t endTime = 0;
  std::uint8_t timed = 0;  // 1: this event decides whether one is running.
  std::int32_t value = 0;
  std::uint8_t needsPayment = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(Pad<12>, self.actionId, Pad<196>, self.startTime, self.endTime, self.timed, Pad<2>, self.value,
       self.needsPayment);
  }
};
using MsgMAI = List<MsgId::MAI, ActionInfo>;

}  // namespace MPMSG
