#pragma once

// The login server's messages that open, keep and end a session.

#include "net/messages/Common.h"

namespace MPMSG {

// Versions travel as the app's version times 100.
using AppVersion = std::uint32_t;

// Client: the first message of a connection. MGI answers.
struct MsgMBI {
  static constexpr MsgId kId = MsgId::MBI;
  AppVersion version = 0;
  GameTag tag = kGameTag;
  Text<50> channel{};
  std::uint16_t language = 0;
  std::uint8_t platform = 1;

  static constexpr void Fields(auto& io, auto& self) {
    io(Pad<4>, self.version, self.tag, self.channel, self.language, self.platform, Pad<1>);
  }
};

struct MobileGameInfo {
  std::int32_t language = 0;  // 0: any.
  AppVersion latestVersion = 0;
  AppVersion minimumVersion = 0;
  Text<100> downloadAddress{};
  Text<500> notice{};

  static constexpr void Fields(auto& io, auto& self) {
    io(Pad<42>, self.language, self.latestVersion, self.minimumVersion, self.downloadAddress, self.notice);
  }
};
using MsgMGI = List<MsgId::MGI, MobileGameInfo>;

// Client: the login starts. GSV follows, then ULG or UPC.
using MsgLLS = Signal<MsgId::LLS>;

struct MsgGSV {
  static constexpr MsgId kId = MsgId::GSV;
  GameTag tag = kGameTag;

  static constexpr void Fields(auto& io, auto& self) { io(self.tag); }
};

// Client: log in with a password, by id or, when that is 0, by name.
struct MsgULG {
  static constexpr MsgId kId = MsgId::ULG;
  static constexpr std::uint8_t kSnookerCountry = 1;
  UserId userId = 0;
  UserName name{};
  Text<48> passwordDigest{};
  Text<20> deviceIdentity{};
  std::uint16_t clientKind = 11;
  std::uint8_t platform = 1;
  std::uint8_t flags = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(self.userId, self.name, self.passwordDigest, self.deviceIdentity, self.clientKind, self.platform, self.flags,
       Pad<32>);
  }
};

// Client: the player leaves the game. ULF, the logout, follows.
struct MsgGFG {
  static constexpr MsgId kId = MsgId::GFG;
  IdAndTag sender{};

  static constexpr void Fields(auto& io, auto& self) { io(self.sender, Pad<1>); }
};
using MsgULF = AboutUser<MsgId::ULF>;

// Both ways: a latency probe and its echo.
struct MsgLDC {
  static constexpr MsgId kId = MsgId::LDC;
  std::uint8_t sequence = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.sequence); }
};

// Client: what the probe measured.
struct MsgLPI {
  static constexpr MsgId kId = MsgId::LPI;
  UserId userId = 0;
  std::uint32_t returnTimeMs = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.userId, self.returnTimeMs); }
};

// Client: a line for the server's log.
struct MsgLOG {
  static constexpr MsgId kId = MsgId::LOG;
  Text<32> logName = "MobileLog";
  std::string text{};

  static void Layout(auto& io, auto& self) {
    auto length = CountOf(self.text);
    io(self.logName, length);
    io.Run(self.text, length);
  }
};

// Server: its clock.
struct MsgLTM {
  static constexpr MsgId kId = MsgId::LTM;
  std::uint32_t serverSeconds = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.serverSeconds); }
};

// Server: whether rooms and tables must be reached through its proxies.
struct MsgVER {
  static constexpr MsgId kId = MsgId::VER;
  std::uint16_t proxyFlag = 0;

  static constexpr void Fields(auto& io, auto& self) { io(Pad<4>, self.proxyFlag); }
};

// Server: its settings. It must come before TYP, whose rooms are filtered by the seating mode.
struct MsgMCI {
  static constexpr MsgId kId = MsgId::MCI;
  static constexpr std::uint8_t kFreeSeating = 2;
  std::array<std::int16_t, 4> values{};
  Text<50> settings{};  // Pairs of key and value, all separated by colons.
  std::uint8_t flags = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(Pad<21>);
    for (auto& value : self.values) io(value, Pad<2>);
    io(self.settings, self.flags, Pad<3>);
  }
};

}  // namespace MPMSG
