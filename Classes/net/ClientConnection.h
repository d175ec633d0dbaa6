#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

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
  // Also ends the wait for the oldest request that the message answers or refuses.
  void MarkReceived(wire::ByteView message);
  void OnSent(MPMSG::MsgId request) override;

 private:
  struct Unanswered {
    MPMSG::MsgId request;
    std::span<const MPMSG::MsgId> answers;
  };

  void Answer(MPMSG::MsgId answer, bool refused);
  void Forget();

  // From the connect to its outcome, and while any request waits for its answer.
  std::optional<engine::OutsideWork> connecting_;
  std::optional<engine::OutsideWork> awaited_;
  std::optional<engine::OutsideWork> listening_;
  std::vector<Unanswered> unanswered_;
  bool received_ = false;
};
