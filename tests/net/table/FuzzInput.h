#pragma once

#include <span>

#include "framework/base/Deployment.h"
#include "tests/net/table/Scripted.h"

namespace test {

// Without a network and without keys, nothing is fetched and no file is read or written.
inline void IsolateForFuzzing() {
  Deployment::Set("device.network", "-1");
  for (const char* key : {"key.account", "key.document", "key.servers", "key.props", "key.cues"})
    Deployment::Set(key, "");
  ListRooms();
}

// The input is a row of messages. Each is a byte that picks its id, a byte of length in fours, and a body.
inline void FeedAll(ClientConnection& connection, std::span<const MPMSG::MsgId> ids, wire::Reader& input) {
  while (const auto head = input.Read<std::array<std::uint8_t, 2>>()) {
    const std::size_t length = std::min<std::size_t>((*head)[1] * 4, input.Rest().size());
    Feed(connection, MPMSG::EncodeRaw(ids[(*head)[0] % ids.size()], *input.Take(length)));
    connection.FlushCacheMessage();
  }
}

}  // namespace test
