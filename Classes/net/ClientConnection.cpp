#include "net/ClientConnection.h"

#include <algorithm>
#include <array>

#include "net/messages/Common.h"

using namespace MPMSG;
using Work = engine::OutsideWork::Kind;

namespace {

constexpr int kHeartBeatMs = 30000;
constexpr int kSilentPeriodsAllowed = 6;

// The requests that a server always answers, each with the messages that may answer it. The others go unanswered at
// times (GCA when there is no prize to claim), or their answer waits on another player. Pushes arrive at any time,
// between a request and its answer too.
struct Exchange {
  MsgId request;
  std::array<MsgId, 2> answers;
};

constexpr Exchange kExchanges[] = {
    // Logging in, on every server; a room or table server refuses a key with an ERR about UIF.
    {MsgId::MBI, {MsgId::MGI}},
    {MsgId::ULG, {MsgId::UIF}},
    {MsgId::UPC, {MsgId::UIF}},
    // The login server. An ERR about the request refuses it, one about MiniGame an LDO.
    {MsgId::UGQ, {MsgId::UGI}},
    {MsgId::QPA, {MsgId::RPA}},
    {MsgId::QMG, {MsgId::RMG}},
    {MsgId::GUCG, {MsgId::RUCG}},
    {MsgId::GSI, {MsgId::GSI}},
    {MsgId::GSU, {MsgId::GSU}},
    {MsgId::PTI, {MsgId::PTI}},
    {MsgId::PCI, {MsgId::PCI}},
    {MsgId::QDC, {MsgId::RDC}},
    {MsgId::BPT, {MsgId::RPT}},
    {MsgId::SPC, {MsgId::SPC}},
    {MsgId::DCP, {MsgId::DCP}},
    {MsgId::COP, {MsgId::COP}},
    {MsgId::UGC, {MsgId::UGC}},
    {MsgId::ADC, {MsgId::ADC}},
    {MsgId::LDO, {MsgId::DOR, MsgId::MiniGame}},
    {MsgId::FLT, {MsgId::FIN}},
    {MsgId::FSE, {MsgId::FSI}},
    {MsgId::FAT, {MsgId::FAT}},
    {MsgId::FDL, {MsgId::FDL}},
    {MsgId::FBF, {MsgId::RFB}},
    {MsgId::QUM, {MsgId::RUM}},
    {MsgId::GCW, {MsgId::RCW}},
    {MsgId::GCH, {MsgId::RCH}},
    // Gems buy on the login server and at the table alike.
    {MsgId::BPD, {MsgId::RPD, MsgId::RLA}},
    // The room and table servers. An RER about the request refuses it; STD has no other answer. A knockout room
    // seats its entrants only when their game starts.
    {MsgId::LGN, {MsgId::RoomAccepted}},
    {MsgId::SIT, {MsgId::RoomEntered, MsgId::SeatResult}},
    {MsgId::RLG, {MsgId::RoomEntered, MsgId::SeatResult}},
    {MsgId::STD, {}},
    {MsgId::QII, {MsgId::RPA}},
    {MsgId::BUY, {MsgId::RLA}},
};

// What a refusal names: the request, or the answer that it stands in for.
std::optional<MsgId> Refused(wire::ByteView message) {
  const auto named = [](const auto& refusal) { return refusal ? std::optional(refusal->request) : std::nullopt; };
  if (IdOf(message) == MsgId::ERR) return named(Decode<MsgERR>(message));
  if (IdOf(message) == MsgId::RER) return named(Decode<MsgRER>(message));
  return std::nullopt;
}

}  // namespace

ClientConnection::ClientConnection() { SetHeartBeat(kHeartBeatMs, kSilentPeriodsAllowed, NCLIB::kHeartBeatClose); }

void ClientConnection::CustomCreate(const std::string& host, std::uint32_t port) {
  Forget();
  CNcBaseObjectEx::CustomCreate(host.c_str(), static_cast<std::uint16_t>(port));
  if (IsValid()) connecting_.emplace(Work::Awaited);
}

void ClientConnection::ExpectReply() { received_ = false; }

void ClientConnection::OnSent(MsgId request) {
  const auto exchange = std::ranges::find(kExchanges, request, &Exchange::request);
  if (!IsConnected() || exchange == std::end(kExchanges)) return;
  const auto answers = std::ranges::find(exchange->answers, MsgId::None);
  unanswered_.push_back({request, {exchange->answers.begin(), answers}});
  if (!awaited_) awaited_.emplace(Work::Awaited);
}

void ClientConnection::MarkReceived(wire::ByteView message) {
  received_ = true;
  if (unanswered_.empty()) return;
  const std::optional<MsgId> refused = Refused(message);
  Answer(refused.value_or(IdOf(message)), refused.has_value());
}

// The oldest request that the message answers, or that a refusal names.
void ClientConnection::Answer(MsgId answer, bool refused) {
  const auto answered = std::ranges::find_if(unanswered_, [&](const Unanswered& request) {
    return (refused && request.request == answer) ||
           std::ranges::find(request.answers, answer) != request.answers.end();
  });
  if (answered == unanswered_.end()) return;
  unanswered_.erase(answered);
  if (unanswered_.empty()) awaited_.reset();
}

void ClientConnection::Forget() {
  unanswered_.clear();
  awaited_.reset();
}

void ClientConnection::OnConnect() {
  CNcBaseObjectEx::OnConnect();
  connecting_.reset();
  listening_.emplace(Work::Listening);
}

void ClientConnection::OnClose() {
  CNcBaseObjectEx::OnClose();
  connecting_.reset();
  listening_.reset();
  Forget();
}

void ClientConnection::OnConnFailEx() {
  CNcBaseObjectEx::OnConnFailEx();
  connecting_.reset();
  Forget();
}
