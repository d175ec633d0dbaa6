#pragma once

namespace engine {

// Held while the game depends on something that runs in wall-clock time. A scripted run passes frames as fast as it
// can, which would let time-outs counted in frames expire before a server could answer; these tokens slow it down.
// They change nothing in ordinary play. Any thread may make and drop them.
class OutsideWork {
 public:
  enum class Kind {
    Awaited,    // A request is out or a connection is being made. Frames pass at half of real speed at most.
    Listening,  // A peer may speak unasked. A long wait for something to appear passes at real speed.
  };

  explicit OutsideWork(Kind kind = Kind::Awaited);
  OutsideWork(const OutsideWork& other) : OutsideWork(other.kind_) {}
  OutsideWork& operator=(const OutsideWork&) = delete;
  ~OutsideWork();

  static bool Any(Kind kind);

 private:
  Kind kind_;
};

}  // namespace engine
