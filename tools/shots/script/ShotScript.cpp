/*
 * Turns each script line into calls on one pool or snooker table and prints digests, so that two
 * runs can be compared by their text. Words splits a line and converts its arguments on demand,
 * while Interpreter owns the table and keeps it, with the trace flag, from line to line. A table
 * command has to come before the commands that use the table. Bad input is thrown as
 * std::invalid_argument and becomes the message that RunShotScript returns, with the earlier
 * output already written.
 */
#include "tools/shots/script/ShotScript.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "physics/CPoolBase.h"
#include "physics/table/ByteRecords.h"

namespace {

// Bounds the loop in Shoot, so that a shot which never comes to rest still ends, with 20000 as its
// step count.
constexpr int kMaxSteps = 20000;

// Writes the lowest hex digits, highest first and with leading zeros. Hex(42, 2) takes 42 >> 4 = 2
// and then 42 & 15 = 10, which gives "2a".
std::string Hex(std::uint64_t value, int digits = 16) {
  std::string text;
  while (digits-- > 0) text += "0123456789abcdef"[value >> (4 * digits) & 0xF];
  return text;
}

// FNV-1a with 64 bits.
std::string Digest(const wire::Bytes& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return Hex(hash);
}

// The words of one line. Asking for one that is missing or no number throws.
class Words {
 public:
  explicit Words(const std::string& line) {
    std::istringstream stream(line);
    words_.assign(std::istream_iterator<std::string>(stream), {});
  }

  bool IsEmpty() const { return next_ == words_.size(); }

  const std::string& Text() {
    if (IsEmpty()) throw std::invalid_argument("too few arguments");
    return words_[next_++];
  }

  float Real() {
    return Number([](const char* text, char** end) { return std::strtof(text, end); });
  }

  // strtoll stops at the point in "1.5", so Number refuses that word as an integer.
  int Integer() {
    return static_cast<int>(Number([](const char* text, char** end) { return std::strtoll(text, end, 10); }));
  }

  VectorF2 Point() {
    const float x = Real();
    return {x, Real()};
  }

 private:
  // Accepts a word only when the parse uses all of it: "12x" leaves end at the x and throws. Words
  // are never empty, because the stream splits at white space, so a word without any number is
  // caught by the same test.
  template <class Parse>
  std::invoke_result_t<Parse, const char*, char**> Number(Parse parse) {
    const std::string& text = Text();
    char* end = nullptr;
    const auto value = parse(text.c_str(), &end);
    if (*end != '\0') throw std::invalid_argument("not a number: " + text);
    return value;
  }

  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

class Interpreter {
 public:
  explicit Interpreter(std::ostream& out) : out_(out) {}

  // Runs one line; blank lines and those starting with # do nothing. Words left over after a
  // command's arguments are ignored. trace is tested last and negated, so that whatever falls
  // through the chain is reported as unknown.
  void Run(Words words) {
    if (words.IsEmpty()) return;
    const std::string& command = words.Text();
    if (command.starts_with('#')) return;
    if (command == "table") return NewTable(words);
    if (command == "rack") return Rack(words.Integer());
    if (command == "clear") return Clear();
    if (command == "ball") return PlaceBall(words);
    if (command == "cue") return PlaceCueBall(words.Point());
    if (command == "hand") return PlaceFromHand(words.Point());
    if (command == "shot") return Shoot(words);
    if (command == "balls") return PrintBalls();
    if (command != "trace") throw std::invalid_argument("unknown command: " + command);
    isTracing_ = !isTracing_;
  }

 private:
  // Turns a command given before the first table into a script error instead of a null access.
  CPoolBase& Table() const {
    if (!table_) throw std::invalid_argument("no table yet");
    return *table_;
  }

  // Both words are read before the reset, so a bad line leaves the former table in place. Only a
  // pool table takes a type; snooker uses 0.
  void NewTable(Words& words) {
    const std::string& kind = words.Text();
    const bool isPool = kind == "pool";
    if (!isPool && kind != "snooker") throw std::invalid_argument("unknown table: " + kind);
    const int type = isPool ? words.Integer() : 0;
    const TableSize size = isPool ? PoolViewSize(type) : kSnookerViewSize;
    table_.reset(isPool ? GetPoolBaseObject2() : GetPoolBaseObject3());
    table_->InitPoolEx(size.length, size.width, size.ballRadius, type);
  }

  void Rack(int seed) {
    Table().NewGame(&seed);
    out_ << "rack " << PositionDigest() << ' ' << Digest(BallBlock()) << '\n';
  }

  // Status 1 takes a ball off the table and 0 puts it on, so a clear followed by ball lines builds
  // a position from nothing.
  void Clear() {
    for (int ball = 0; ball < Table().GetBallCount(); ++ball) Table().SetBallStatus(ball, 1);
  }

  void PlaceBall(Words& words) {
    const int ball = words.Integer();
    const VectorF2 point = words.Point();
    Table().SetBallPos(ball, point.x, point.y);
    Table().SetBallStatus(ball, 0);
  }

  // The ball is moved first because the checks judge its current position. Both results are
  // printed, but only the first decides: a cue ball that does not fit gets status 1.
  void PlaceCueBall(const VectorF2& point) {
    Table().SetBallPos(kCueBall, point.x, point.y);
    const bool fits = Table().IsCuePosValid(1);
    out_ << "cue " << fits << ' ' << Table().IsCuePosValid(0) << '\n';
    Table().SetBallStatus(kCueBall, !fits);
  }

  // Changes and prints nothing while the cue ball is on the table, so a script can give this line
  // after every shot.
  void PlaceFromHand(const VectorF2& point) {
    if (!Table().IsBallOnPool(kCueBall)) PlaceCueBall(point);
  }

  // Takes the aim, hit percent, hit point and upper angle, six words in all. Three more, two
  // factors and a flag, select DoCueHitSp; with only one or two more the line is an error.
  bool Strike(Words& words) {
    const VectorF2 aim = words.Point();
    Table().SetAimerPos(aim.x, aim.y);
    Table().SetHitPercent(words.Real());
    const VectorF2 hitPoint = words.Point();
    Table().SetHitPoint(hitPoint.x, hitPoint.y);
    Table().SetUpperAngle(words.Real());
    if (words.IsEmpty()) return Table().DoCueHit(1);
    const VectorF2 factors = words.Point();
    const HitParamSp sp{factors.x, factors.y, words.Integer() != 0};
    return Table().DoCueHitSp(&sp);
  }

  void Shoot(Words& words) {
    if (!Strike(words)) {
      out_ << "shot refused\n";
      return;
    }
    int steps = 0;
    while (!Table().IsStopped() && steps < kMaxSteps) {
      Table().Next();
      ++steps;
      if (isTracing_) out_ << "step " << steps << ' ' << PositionDigest() << '\n';
    }
    out_ << "shot " << steps << ' ' << Summary() << ' ' << PositionDigest() << ' ' << Digest(BallBlock()) << '\n';
  }

  void PrintBalls() {
    int index = 0;
    for (const auto& ball : PackagedBalls()) {
      // Prints the bits of each coordinate, so that no rounding hides a small difference.
      out_ << "ball " << index++ << ' ' << ball.status << ' ' << Hex(ball.position.x.Bits()) << ' '
           << Hex(ball.position.y.Bits()) << ' ' << Hex(ball.position.z.Bits()) << '\n';
    }
  }

  std::string Summary() const {
    std::string text;
    const auto* bytes = static_cast<const std::uint8_t*>(Table()._GetPoolInfo());
    for (const std::uint8_t byte : std::span(bytes, kShotSummarySize)) text += Hex(byte, 2);
    return text;
  }

  wire::Bytes BallBlock() const {
    wire::Bytes block(kPackagedBallSize * static_cast<unsigned>(Table().GetBallCount()));
    Table().PackageBalls(block.data(), static_cast<unsigned>(block.size()));
    return block;
  }

  // Splits the block into records until Read has no further one to give.
  std::vector<KQBASE::PoolBallsPackage> PackagedBalls() const {
    const wire::Bytes block = BallBlock();
    std::vector<KQBASE::PoolBallsPackage> balls;
    for (wire::Reader reader(block); const auto ball = reader.Read<KQBASE::PoolBallsPackage>();) balls.push_back(*ball);
    return balls;
  }

  // Covers only positions and statuses. When the digest of the whole BallBlock differs but this
  // one does not, the difference lies in other bytes of the packages.
  std::string PositionDigest() const {
    wire::Bytes bytes;
    for (const auto& ball : PackagedBalls()) wire::Append(bytes, ball.position, static_cast<std::int8_t>(ball.status));
    return Digest(bytes);
  }

  std::ostream& out_;
  PoolTablePtr table_;
  bool isTracing_ = false;
};

}  // namespace

std::optional<std::string> RunShotScript(std::istream& script, std::ostream& out) {
  Interpreter interpreter(out);
  std::string line;
  // Blank and comment lines count too, so the number in a message is the line's place in the
  // script.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      interpreter.Run(Words(line));
    } catch (const std::invalid_argument& error) {
      return "line " + std::to_string(number) + ": " + error.what();
    }
  }
  return std::nullopt;
}
