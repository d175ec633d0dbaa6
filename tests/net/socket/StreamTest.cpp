#include <thread>

#include "tests/net/socket/SocketFixture.h"

namespace test {
namespace {

using namespace NCLIB;
using MPMSG::MsgId;
using testing::ElementsAre;
using wire::Bytes;

const Bytes kHeartBeat{4, 0, 0, 0};
const wire::ByteView kPreamble = wire::AsBytes("CONNECT  HTTP/1.0\r\n\r\n");

Bytes Joined(std::initializer_list<wire::ByteView> pieces) {
  Bytes bytes;
  for (const wire::ByteView piece : pieces) wire::AppendBytes(bytes, piece);
  return bytes;
}

// A small message whose package is padded to `length` bytes.
Bytes PackageOfLength(std::uint32_t length) {
  Bytes bytes = Framed(Message(MsgId::LDC));
  bytes.resize(length);
  std::ranges::copy(wire::Write(length), bytes.begin());
  return bytes;
}

PackageRef Plain(const Bytes& payload) {
  const PackageRef package = PackageRef::Make();
  package->SetData(payload.data(), static_cast<std::uint32_t>(payload.size()), false);
  return package;
}

using Stream = SocketTest;

TEST_F(Stream, HandlersRunOnlyInThePump) {
  probe_.CustomCreate("127.0.0.1", listener_.Port());
  peer_ = listener_.Accept();
  const Bytes bytes = Framed(Message(MsgId::LDC));
  ASSERT_EQ(send(peer_.Descriptor(), bytes.data(), bytes.size(), 0), std::ssize(bytes));
  NcSleep(50);
  EXPECT_THAT(probe_.events, testing::IsEmpty());
  ASSERT_TRUE(PumpUntil([&] { return !probe_.messages.empty(); }));
  EXPECT_THAT(probe_.events, ElementsAre("connect", "message"));
}

TEST_F(Stream, DeliversEachMessageOnceHoweverTheBytesArrive) {
  Connect();
  const Bytes first = Message(MsgId::LDC), second = Message(MsgId::AFF, "a notice, a notice, a notice");
  const Bytes stream = Joined({Framed(first), kHeartBeat, Framed(second)});
  for (const std::uint8_t& byte : stream) {
    peer_.Write({&byte, 1});
    Settle();
  }
  const Bytes large = MPMSG::EncodeRaw(MsgId::PTI, Noise(5000));
  peer_.Write(Joined({stream, Framed(large), stream}));
  ASSERT_TRUE(PumpUntil([&] { return probe_.messages.size() >= 7; }));
  EXPECT_THAT(probe_.messages, ElementsAre(first, second, first, second, large, first, second));
}

TEST_F(Stream, TakesEightMebibytesButNoMore) {
  Connect();
  peer_.Write(PackageOfLength(8 << 20));
  ASSERT_TRUE(PumpUntil([&] { return !probe_.messages.empty(); }));
  peer_.Write(PackageOfLength((8 << 20) + 1));
  ASSERT_TRUE(PumpUntil([&] { return !probe_.IsConnected(); }));
  EXPECT_THAT(probe_.events, ElementsAre("connect", "message", "close"));
}

TEST_F(Stream, ClosesOnAProtocolError) {
  const std::pair<const char*, Bytes> cases[] = {
      {"length 0", {0, 0, 0, 0}},
      {"length 3", {3, 0, 0, 0}},
      {"no block", {14, 0, 0, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
      {"seven bytes of payload", Framed(Bytes(7, 1))},
      {"a late preamble", Joined({kHeartBeat, kPreamble, Bytes(4096)})},
  };
  for (const auto& [what, bytes] : cases) {
    Connect();
    peer_.Write(Joined({bytes, Framed(Message(MsgId::LDC))}));
    ASSERT_TRUE(PumpUntil([&] { return !probe_.IsConnected() || !probe_.messages.empty(); })) << what;
    ASSERT_THAT(probe_.messages, testing::IsEmpty()) << what;
  }
  Connect();
  peer_.Write(Joined({kPreamble, Framed(Message(MsgId::LDC))}));
  ASSERT_TRUE(PumpUntil([&] { return !probe_.messages.empty(); }));
}

TEST_F(Stream, AHandlerThatFailsOrClosesEndsTheDelivery) {
  for (const bool fails : {true, false}) {
    probe_.events.clear();
    probe_.onMessage = [&](wire::ByteView) {
      if (!fails) probe_.Close();
      return !fails;
    };
    Connect();
    peer_.Write(Joined({Framed(Message(MsgId::LDC)), Framed(Message(MsgId::LDC))}));
    ASSERT_TRUE(PumpUntil([&] { return !probe_.IsValid(); }));
    EXPECT_THAT(probe_.events, ElementsAre("connect", "message", "close"));
  }
}

TEST_F(Stream, TheSeventhSilentIntervalCloses) {
  ASSERT_TRUE(probe_.SetHeartBeat(30000, 6, kHeartBeatClose));
  Connect();
  EXPECT_FALSE(probe_.SetHeartBeat(10, 1, kHeartBeatClose));
  for (int i = 0; i < 6; ++i) Advance(30000);
  peer_.Write(kHeartBeat);
  Settle();
  for (int i = 0; i < 6; ++i) Advance(30000);
  Advance(29999);
  EXPECT_TRUE(probe_.IsConnected());
  Advance(1);
  EXPECT_FALSE(probe_.IsConnected());
  EXPECT_THAT(peer_.Read(1), testing::IsEmpty()) << "this mode sends nothing";
}

TEST_F(Stream, SendsHeartBeatsWhenAskedTo) {
  probe_.SetHeartBeat(1000, 0, kHeartBeatSend);
  Connect();
  Advance(1000);
  EXPECT_EQ(peer_.Read(4), kHeartBeat);
}

TEST_F(Stream, QueuesUpTo256PackagesAndWritesThemWholeAndInOrder) {
  probe_.SetSendBufferSize(4096);
  Connect();
  Bytes expected;
  for (std::size_t i = 0; i < 256; ++i) {
    const Bytes payload = Noise(i == 1 ? 300'000 : 8 + i);
    wire::AppendBytes(expected, Framed(payload));
    ASSERT_TRUE(probe_.SendPackage(Plain(payload)));
  }
  EXPECT_FALSE(probe_.SendPackage(Plain(Noise(8))));
  EXPECT_TRUE(peer_.Read(expected.size()) == expected);
  EXPECT_TRUE(probe_.IsSendQueueEmpty());
}

TEST_F(Stream, OtherThreadsMaySend) {
  Connect();
  const Bytes payload = Noise(40);
  const auto sendMany = [&] {
    for (int sent = 0; sent < 500; std::this_thread::yield()) sent += probe_.SendPackage(Plain(payload));
  };
  const std::jthread one(sendMany), two(sendMany);
  Bytes expected;
  for (int i = 0; i < 1000; ++i) wire::AppendBytes(expected, Framed(payload));
  EXPECT_TRUE(peer_.Read(expected.size()) == expected);
}

TEST_F(Stream, ANewConnectionStartsWithAnEmptyQueueAndANullRecordIsZeros) {
  Connect();
  probe_.SendPackMsg(MsgId::ULF, "stale", 5);
  Connect();
  probe_.SendPackMsg(MsgId::GLG, nullptr, 4);
  const Bytes expected = Framed(Bytes{0x05, 0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(peer_.Read(expected.size()), expected);
}

TEST_F(Stream, CloseSelfWaitsForTheQueueToDrain) {
  probe_.SetSendBufferSize(4096);
  Connect();
  const Bytes farewell = Noise(2 << 20);
  probe_.SendPackage(Plain(farewell));
  probe_.CloseSelf(500);
  Advance(500);
  EXPECT_TRUE(probe_.IsConnected() && probe_.IsClosingItself());
  EXPECT_TRUE(peer_.Read(Framed(farewell).size()) == Framed(farewell));
  Advance(500);
  EXPECT_FALSE(probe_.IsConnected());
}

TEST_F(Stream, CachedMessagesWaitForTheFlush) {
  const Bytes a = Message(MsgId::GAM, "a"), b = Message(MsgId::GAM, "b"), c = Message(MsgId::GAM, "c");
  const Bytes urgent = Message(MsgId::CHT);
  Connect();
  probe_.EnableCacheMessage();
  peer_.Write(Joined({Framed(a), Framed(b), Framed(c), Framed(urgent)}));
  ASSERT_TRUE(PumpUntil([&] { return !probe_.messages.empty(); }));

  probe_.onMessage = [&](wire::ByteView message) {
    if (message.back() == 'a') probe_.EnableCacheMessage();
    return message.back() != 'b';
  };
  probe_.FlushCacheMessage();
  EXPECT_THAT(probe_.messages, ElementsAre(urgent, a)) << "caching was turned on again";
  probe_.FlushCacheMessage();
  EXPECT_THAT(probe_.messages, ElementsAre(urgent, a, b)) << "the handler failed";

  probe_.Close();
  probe_.FlushCacheMessage();
  EXPECT_EQ(probe_.messages.size(), 3u);
  EXPECT_TRUE(probe_.IsCacheMessageEmpty());
}

}  // namespace
}  // namespace test
