// The input as a play record, and as changes to a sound record of the mode that its first byte picks. Random bytes
// alone would never get past the compression and the first check number. The record's nodes are also
// given to a running game, which a refused one must leave as it was.

#include "framework/codec/QuickLz.h"
#include "rules/stage/logic/HeroRecordedLogic.h"
#include "tests/rules/stage/FourBalls.h"

namespace {

using namespace HERO_ZONE;

constexpr const char* kRules = R"(<method total_round="3" win_round="1" total_time="60" pass_score="10" life="2"
    path="balls" total_cue="3" target_ball="1" friend_ball="1"/>
    <calc star1="1" star2="10" star3="20"><star radius="9" track="line" from="0,50" to="90,50" half_period="1"/></calc>)";

struct Sample {
  test::StageFolder folder;
  wire::Bytes plain;
};

wire::Bytes PlayAndRecord(const test::StageFolder& folder, const char* mode) {
  const auto logic = HeroCreateLogic(mode);
  if (!folder.Load(*logic) || !logic->NewGame(1)) std::abort();
  for (int shot = 0; shot < 3; ++shot) {
    logic->RunNext();
    for (std::uint16_t item = 0; item <= 7; ++item) logic->Step(HeroCheckNode::Item(kPlayerSeat, HeroItemType{item}));
    test::Tap(*logic, logic->IsUserTurn() ? kPlayerSeat : kRobotSeat);
  }
  HeroPlayRecord record = dynamic_cast<HeroRecordedLogic&>(*logic).Record();
  if (record.nodes.empty()) {
    // An unfinished normal round is not in the record yet.
    logic->NewGame(1);
    record.nodes.emplace_back(HeroCheckNode::Start(kPlayerSeat, HeroGetCheckNum(logic->Table())));
    record.nodes.emplace_back(HeroCheckNode::Cue(kPlayerSeat, {-20, 0}));
    record.nodes.emplace_back(HeroCheckNode::Hit(kPlayerSeat, {.shot = rules::PackShot(*logic->Table())}));
  }
  return *codec::DecompressBlock(record.Pack());
}

const Sample& SampleOf(std::size_t type) {
  static std::array<Sample, kHeroModeNames.size()> samples;
  Sample& sample = samples[type];
  if (sample.plain.empty()) {
    for (Sample& each : samples) each.folder.WriteLayout(kFourBalls);
    sample.folder.WriteStage(kHeroModeNames[type], kRules);
    sample.plain = PlayAndRecord(sample.folder, kHeroModeNames[type]);
  }
  return sample;
}

auto StateOf(HeroRecordedLogic& logic) {
  return std::tuple(HeroGetCheckNum(logic.Table()), logic.Record().Pack(), logic.GetCurrentScore(), logic.IsStopped(),
                    logic.IsUserTurn(), logic.IsFreeBall(false));
}

// Tries a node at every offset, so the unchanged ones are met among many that are nonsense.
void StepThrough(const test::StageFolder& folder, const char* mode, std::span<const std::uint8_t> bytes) {
  const auto owner = HeroCreateLogic(mode);
  auto& logic = dynamic_cast<HeroRecordedLogic&>(*owner);
  if (!folder.Load(logic) || !logic.NewGame(1)) std::abort();
  for (; !bytes.empty(); bytes = bytes.subspan(1)) {
    wire::Reader reader(bytes);
    const auto node = HeroReadNode(reader);
    if (!node) continue;
    const auto before = StateOf(logic);
    const bool mayMoveCueBall = node->kind == HeroNodeKind::Cue && logic.IsFreeBall(false);
    if (logic.Step(*node)) {
      logic.RunTillStop();
    } else if (!mayMoveCueBall && StateOf(logic) != before) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wire::Reader reader({data, size});
  const std::size_t type = reader.Read<std::uint8_t>().value_or(0) % kHeroModeNames.size();
  const Sample& sample = SampleOf(type);
  sample.folder.Check({data, data + size});

  wire::Bytes plain = sample.plain;
  for (int changes = reader.Read<std::uint8_t>().value_or(0) % 8; changes > 0; --changes) {
    const std::size_t place = reader.Read<std::uint16_t>().value_or(0) % plain.size();
    plain[place] = reader.Read<std::uint8_t>().value_or(0);
  }
  wire::AppendBytes(plain, reader.Rest());
  sample.folder.Check(codec::CompressBlock(plain));
  StepThrough(sample.folder, kHeroModeNames[type], plain);
  return 0;
}
