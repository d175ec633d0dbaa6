/*
 * Formats a balance and hangs a child node under the label that repeats the formatting on each
 * balance notification and each entry on stage. The child finds its label through GetParent, so it
 * keeps no pointer of its own to it.
 */
#include "framework/ui/game/BalanceLabel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "framework/base/Port.h"
#include "framework/core/Notification.h"
#include "framework/ports/PlayerPort.h"
#include "framework/tool/JxTool.h"

namespace balance {

namespace {

constexpr int kGemsPropId = 403;

// An empty child of the label that rewrites it.
class Follower final : public engine::Node, public Notification {
 public:
  Follower(Figure figure, std::function<void()> rewritten) : figure_(figure), rewritten_(std::move(rewritten)) {
    AddObNotification(kBalanceChanged);
  }

  void OnNotification(const std::string& /*name*/, const engine::Value& /*value*/) override { Show(); }

 protected:
  void OnEnter() override { Show(); }

 private:
  void Show() {
    auto* label = dynamic_cast<engine::Label*>(GetParent());
    // Under a parent that is not a label, both the rewrite and the callback are skipped.
    if (!label) return;
    label->SetText(Shown(figure_));
    if (rewritten_) rewritten_();
  }

  Figure figure_;
  std::function<void()> rewritten_;
};

}  // namespace

std::string Shown(Figure figure) {
  PlayerPort* player = Port<PlayerPort>::Get();
  if (!player) return "0";
  const std::int64_t amount = figure == Figure::Coins ? player->GetCoins() : player->GetUserPropCount(kGemsPropId);
  // The clamp comes before the unsigned cast: -5 shows as 0 and not as a huge number.
  return JxTool::MoneyToString(static_cast<std::uint64_t>(std::max<std::int64_t>(amount, 0)), " ");
}

void Follow(engine::Label& label, Figure figure, std::function<void()> rewritten) {
  label.Add<Follower>({}, figure, std::move(rewritten));
  // This write does not itself call `rewritten`; only the follower's Show does.
  label.SetText(Shown(figure));
}

}  // namespace balance
