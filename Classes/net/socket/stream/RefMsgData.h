/*
 * Keeps one message in shared, constant storage: copies of the object refer to the same bytes, and
 * Create or Destory changes only the object it is called on.
 */
#pragma once

#include <memory>

#include "net/messages/Message.h"

// A shared copy of one whole message: id, zero word and record.
class RefMsgData {
 public:
  void Create(wire::ByteView message) { bytes_ = std::make_shared<const wire::Bytes>(message.begin(), message.end()); }
  void Create(MPMSG::MsgId id, wire::ByteView record) { Create(MPMSG::EncodeRaw(id, record)); }
  void Destory() { bytes_.reset(); }

  MPMSG::MsgId GetMsgType() const { return MPMSG::IdOf(GetMsgData()); }
  std::size_t GetMsgLength() const { return GetMsgData().size(); }
  // Empty when nothing is held. The view lasts only while some copy still holds the bytes.
  wire::ByteView GetMsgData() const { return bytes_ ? wire::ByteView(*bytes_) : wire::ByteView(); }

 private:
  std::shared_ptr<const wire::Bytes> bytes_;
};
