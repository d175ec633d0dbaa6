#include <benchmark/benchmark.h>

#include <numeric>

#include "net/messages/GameMessages.h"
#include "net/socket/CNcBaseObjectEx.h"

namespace {

using namespace NCLIB;

// A shot: its step package is a kind, a length and 52 bytes of parameters.
MPMSG::MsgGAM Shot() {
  MPMSG::MsgGAM shot{.kind = MPMSG::MsgGAM::Kind::Step, .data = wire::Bytes(60)};
  std::iota(shot.data.begin(), shot.data.end(), std::uint8_t{0});
  return shot;
}

// The whole way of a message: written, compressed, cut out of the stream, restored and read.
void FrameAndParseStep(benchmark::State& state) {
  const MPMSG::MsgGAM shot = Shot();
  PackageSplitter splitter;
  CNcPackage sent, received;
  for (auto _ : state) {
    const wire::Bytes message = MPMSG::Encode(shot);
    sent.Package(message.data(), static_cast<std::uint32_t>(message.size()));
    std::ranges::copy(sent.Bytes(), splitter.FreeSpace().begin());
    splitter.Received(sent.Bytes().size());
    splitter.Next(received);
    benchmark::DoNotOptimize(MPMSG::Decode<MPMSG::MsgGAM>(received.Bytes()).value());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FrameAndParseStep);

// An iteration is one second of frames. The CPU column is what all threads used in it.
void IdleConnection(benchmark::State& state) {
  NcStartNetwork();
  CNcSocket listener, server;
  CNcSockAddr address;
  listener.Create(0, SOCK_STREAM, "127.0.0.1");
  listener.Listen();
  listener.GetSockName(address);
  CNcBaseObjectEx client;
  client.SetHeartBeat(30000, 6, kHeartBeatClose);
  client.CustomCreate("127.0.0.1", address.GetPort());
  listener.Accept(server);
  while (!client.IsConnected()) NcPumpEvents();
  for (auto _ : state) {
    for (int frame = 0; frame < 60; ++frame) NcPumpEvents();
    NcSleep(1000);
  }
}
BENCHMARK(IdleConnection)->MeasureProcessCPUTime()->Iterations(2)->Unit(benchmark::kMicrosecond);

}  // namespace
