#pragma once

#include <cstdint>
#include <optional>

#include "framework/codec/Wire.h"
#include "physics/TableRecords.h"

// What a step did.
enum class GameStepResult : int {
  Answered = 0,  // snooker: a foul or a question was answered, and play goes on
  Refused = 1,
  GameOver = 2,
  Accepted = 3,
};

namespace rules {

// What follows a step's 32-bit kind on the wire.
enum class StepShape {
  Point,         // x, y
  ValueAndData,  // value, length, data
  Data,          // length, data
};

// One act of a seat. `Kind` is the game's enum, with a `StepShape ShapeOf(Kind)` beside it.
template <class Kind>
struct StepPackage {
  Kind kind{};
  VectorF2 point{};  // view units from the table's centre
  std::uint32_t value = 0;
  wire::Bytes data{};

  wire::Bytes Write() const {
    if (ShapeOf(kind) == StepShape::Point) return wire::Write(kind, point.x, point.y);
    wire::Bytes bytes = ShapeOf(kind) == StepShape::Data ? wire::Write(kind) : wire::Write(kind, value);
    wire::Append(bytes, static_cast<std::uint32_t>(data.size()));
    wire::AppendBytes(bytes, data);
    return bytes;
  }
};

// Holds one complete step package, or none.
template <class Kind>
class StepHolder {
 public:
  // The length that the package starting with `bytes` claims to have; 0 when too little of it is there to tell.
  static std::uint64_t GetPackageRealLength(wire::ByteView bytes) {
    if (bytes.size() < 2 * kWord) return 0;
    const StepShape shape = ShapeOf(*wire::Read<Kind>(bytes));
    const std::size_t head = HeadLength(shape);
    if (shape == StepShape::Point) return head;
    return bytes.size() < head ? 0 : std::uint64_t{head} + *wire::Read<std::uint32_t>(bytes.subspan(head - kWord));
  }

  // False, leaving the holder empty, when `bytes` do not start with a whole package.
  bool Create(wire::ByteView bytes) {
    Reset();
    const std::uint64_t length = GetPackageRealLength(bytes);
    if (length == 0 || length > bytes.size()) return false;
    wire::Reader reader(bytes.first(static_cast<std::size_t>(length)));
    package_ = {.kind = *reader.Read<Kind>()};
    const StepShape shape = ShapeOf(package_->kind);
    if (shape == StepShape::Point) package_->point = {*reader.Read<float>(), *reader.Read<float>()};
    if (shape == StepShape::ValueAndData) package_->value = *reader.Read<std::uint32_t>();
    if (reader.Take(kWord)) package_->data.assign(reader.Rest().begin(), reader.Rest().end());
    return true;
  }

  // A package of `kind` with `length` data bytes, for the caller to fill.
  StepPackage<Kind>& NewVariablePackage(Kind kind, std::size_t length) {
    return package_.emplace(StepPackage<Kind>{.kind = kind, .data = wire::Bytes(length)});
  }

  // Null when empty.
  const StepPackage<Kind>* Get() const { return package_ ? &*package_ : nullptr; }
  wire::Bytes Package() const { return package_ ? package_->Write() : wire::Bytes{}; }
  std::size_t GetLength() const { return Package().size(); }
  // -1 when empty.
  int GetPackageType() const { return package_ ? static_cast<int>(package_->kind) : -1; }
  void Reset() { package_.reset(); }

 private:
  static constexpr std::size_t kWord = 4;
  static constexpr std::size_t HeadLength(StepShape shape) { return (shape == StepShape::Data ? 2 : 3) * kWord; }

  std::optional<StepPackage<Kind>> package_;
};

constexpr GameStepResult AcceptedIf(bool accepted) {
  return accepted ? GameStepResult::Accepted : GameStepResult::Refused;
}

}  // namespace rules
