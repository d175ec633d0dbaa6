#pragma once

// The login server's store and mini games. A refusal is an ERR that names the request. MsgBPD is in Common.h.

#include "net/messages/Common.h"

namespace MPMSG {

// Client: buy with coins.
struct MsgBPT {
  static constexpr MsgId kId = MsgId::BPT;
  NameAndTag sender{};
  PropAmount prop{};

  static constexpr void Fields(auto& io, auto& self) { io(self.sender, self.prop); }
};

// Server: bought with coins.
struct MsgRPT {
  static constexpr MsgId kId = MsgId::RPT;
  PropAmount prop{};

  static constexpr void Fields(auto& io, auto& self) { io(Pad<16>, self.prop); }
};

// Server: bought with gems.
struct MsgRPD {
  static constexpr MsgId kId = MsgId::RPD;
  PropAmount prop{};

  static constexpr void Fields(auto& io, auto& self) { io(Pad<8>, self.prop); }
};

// Both ways: sell.
struct MsgSPC {
  static constexpr MsgId kId = MsgId::SPC;
  UserId userId = 0;
  PropAmount prop{};
  std::uint32_t coins = 0;  // In the answer.

  static constexpr void Fields(auto& io, auto& self) { io(self.userId, self.prop, self.coins); }
};

// Both ways: buy a limited offer.
struct MsgDCP {
  static constexpr MsgId kId = MsgId::DCP;
  UserId userId = 0;
  std::uint16_t offerId = 0;
  std::uint16_t count = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.userId, self.offerId, self.count, Pad<8>); }
};

// Both ways: UGC raises a cue's level, ADC exchanges it for the next cue of its chain.
template <MsgId Id>
struct CueUpgrade {
  static constexpr MsgId kId = Id;
  IdAndTag sender{};
  std::uint16_t cue = 0;
  std::uint8_t result = 1;
  std::int32_t outcome = 0;  // In the answer: the new level, or the new cue.

  bool Done() const { return result == 1; }
  static constexpr void Fields(auto& io, auto& self) { io(self.sender, self.cue, self.result, Pad<1>, self.outcome); }
};
using MsgUGC = CueUpgrade<MsgId::UGC>;
using MsgADC = CueUpgrade<MsgId::ADC>;

// Both ways: compose fragments.
struct MsgCOP {
  static constexpr MsgId kId = MsgId::COP;
  UserId userId = 0;
  std::uint16_t fragmentId = 0;
  std::uint16_t propId = 0;  // In the answer: what was made.
  std::uint8_t result = 1;

  bool Done() const { return result == 1; }
  static constexpr void Fields(auto& io, auto& self) {
    io(self.userId, self.fragmentId, self.propId, Pad<8>, self.result);
  }
};

enum class MiniGameKind : std::int16_t { Claw = 2, Slots = 3 };

// Client: play a mini game. DOR answers, or an ERR that names MsgId::MiniGame.
struct MsgLDO {
  static constexpr MsgId kId = MsgId::LDO;
  IdAndTag sender{};
  std::int32_t stake = 0;
  MiniGameKind kind = MiniGameKind::Slots;

  static constexpr void Fields(auto& io, auto& self) { io(self.sender, self.stake, self.kind); }
};

struct MiniGamePrize {
  std::uint32_t flag = 0;  // Only prizes with 0 are coins.
  std::uint32_t coins = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.flag, self.coins); }
};

struct MsgDOR {
  static constexpr MsgId kId = MsgId::DOR;
  UserId userId = 0;
  std::uint32_t stake = 0;
  std::vector<MiniGamePrize> prizes{};

  static void Layout(auto& io, auto& self) {
    auto count = CountOf(self.prizes);
    io(self.userId, self.stake, Pad<4>, count);
    io.Records(self.prizes, count);
  }
};

}  // namespace MPMSG
