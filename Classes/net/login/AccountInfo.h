#pragma once

#include "net/messages/Common.h"

enum class AccountType : std::uint8_t { None = 0, Guest = 1, Password = 2, Social = 3 };

// What a login is made with. It holds secrets: never log it.
struct AccountInfo {
  AccountType type = AccountType::None;
  MPMSG::UserId userId = 0;    // 0 until it is known.
  MPMSG::Text<64> name{};      // GBK.
  MPMSG::Text<64> password{};  // Its MD5 text.
  std::uint64_t loginKey = 0;  // Handed out at the last login; 0 for none.
  MPMSG::Text<128> socialId{};

  bool IsSocial() const { return type == AccountType::Social && !socialId.Empty(); }

  static constexpr void Fields(auto& io, auto& self) {
    io(self.type, self.userId, self.name, self.password, self.loginKey, self.socialId);
  }
};
static_assert(wire::SizeOf<AccountInfo> == 273);
