#pragma once

#include <optional>
#include <string>

#include "engine/core/OutsideWork.h"
#include "net/socket/CNcBaseObjectEx.h"

// What the login, room and table connections share: the rule that a silent server is dropped after seven periods of
// 30 s, the flag that the reply watchdogs read, and the tokens that keep a scripted run from outrunning the server.
// An override of an On... operation calls this class's first.
class ClientConnection : public CNcBaseObjectEx {
 public:
  ClientConnection();

  void CustomCreate(const std::string& host, std::uint32_t port);

  // Clears the message-received flag. MarkReceived, which the subclass calls for every message, sets it.
  void ExpectReply();
  bool HasReceived() const { return received_; }

  void OnConnect() override;
  void OnClose() override;
  void OnConnFailEx() override;

 protected:
  void MarkReceived();

 private:
  std::optional<engine::OutsideWork> awaited_;
  std::optional<engine::OutsideWork> listening_;
  bool received_ = false;
};
