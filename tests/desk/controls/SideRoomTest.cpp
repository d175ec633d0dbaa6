// What stands beside the table while the player aims must leave the pockets and the cloth in view, and the cushions and
// the strip where the room beside the table allows it.
#include "desk/controls/UniqueHitPercentPanel.h"
#include "desk/screen/ByLayout.h"
#include "framework/config/GameConfig.h"
#include "tests/support/desk/DeskTest.h"

using namespace engine;

namespace test {
namespace {

struct Sight {
  std::string what;
  Rect box;
};

bool Covers(const Rect& a, const Rect& b) {
  return std::min(a.MaxX(), b.MaxX()) > std::max(a.x, b.x) && std::min(a.MaxY(), b.MaxY()) > std::max(a.y, b.y);
}

class SideRoom : public DeskTest, public testing::WithParamInterface<std::tuple<DeskDevice, bool>> {
 protected:
  SideRoom() : DeskTest(std::get<0>(GetParam())) {
    GameConfig::getInstance()->SetHandleLeft(LeftHanded());
    Open();
    desk_->LayOut({{kCueBall, {-100, 0}}, {1, {0, 0}}});
    desk_->I_RestoreBallInLine(false);
    Tap(BallAt(1));
    Settle();
    Screenshot(fmt::format("side-{}-{}", std::get<0>(GetParam()).name, LeftHanded() ? "left" : "right"));
  }

  static bool LeftHanded() { return std::get<1>(GetParam()); }
  Node* Wheel() { return Find(LeftHanded() ? "LeftWheel" : "RightWheel"); }
  Node* Bar() { return Find("Unique_Frame.png"); }

  // The table's picture lies over the strip's inner end below it; the rest of it is the rail the balls roll on.
  Rect Rail() {
    Rect rail = desk_->Screen().table.strip->GetWorldBox();
    rail.height = Find("Cloth")->GetWorldBox().y - rail.y;
    return rail;
  }

  std::vector<Sight> MustStayInView() {
    const float ball = desk_->Metrics().ballDiameter;
    // The panels may lie on the cushions' rim, as on a 960-point screen, but not over a ball's width of the bed.
    std::vector<Sight> sights{{"the cloth", desk_->Rules().tableRect().Grown(-ball, -ball)},
                              {"the cue-ball button", Find("SpinButton")->GetWorldBox()}};
    for (int pocket = 0; pocket < kPocketCount; ++pocket) {
      const ViewCircle hole = desk_->Rules().GetHoleInfo(pocket);
      sights.push_back({fmt::format("pocket {}", pocket), Rect::Around(hole.center, Size(2, 2) * hole.radius)});
    }
    // The wide screen's room beside the table keeps the panels off the cushions, where a stage's switches lie.
    if (DeskLayout() == DeskLayoutType::Wide) {
      for (int cushion = 0; cushion < kCushionCount; ++cushion) {
        const auto& points = desk_->Rules().GetBoundaryInfo(cushion).points;
        Rect box = Rect::Around(points[0], {});
        for (const Vec2 point : points) box = box.Union(Rect::Around(point, {}));
        sights.push_back({fmt::format("cushion {}", cushion), box});
      }
    }
    // Beside the table's right end the panel on that side stands over the strip's rail while the player aims.
    const DeskScreen::Table& table = desk_->Screen().table;
    if (!table.strip->IsVisible() || table.stripLayout == StripLayout::Right) return sights;
    sights.push_back({"the strip's rail", Rail()});
    for (const BallInLine& entry : desk_->Strip().Balls()) {
      sights.push_back({fmt::format("strip ball {}", entry.ball), Rect::Around(entry.position, Size(ball, ball))});
    }
    return sights;
  }
};

TEST_P(SideRoom, TheWheelAndTheBarCoverNothingThePlayerNeeds) {
  ASSERT_TRUE(Wheel() && Bar());
  if (desk_->Screen().table.strip->IsVisible()) {
    ASSERT_EQ(desk_->Strip().Balls().size(), 14U);
  }
  const std::vector<Sight> panels{{"the wheel", Wheel()->GetWorldBox()}, {"the power bar", Bar()->GetWorldBox()}};
  EXPECT_FALSE(Covers(panels[0].box, panels[1].box));
  for (const Sight& panel : panels) {
    for (const Sight& sight : MustStayInView())
      EXPECT_FALSE(Covers(panel.box, sight.box)) << panel.what << " covers " << sight.what;
  }
}

TEST_P(SideRoom, EachPanelWorksWhereItStandsAndTheClothBesideItStillAims) {
  const Rect bed = desk_->Rules().tableRect();
  const float ball = desk_->Metrics().ballDiameter;
  for (const float x : {bed.x + ball, bed.MaxX() - ball}) {
    const float aim = desk_->Rules().aimerRadians();
    Tap(Vec2{x, Center().y + 100});
    EXPECT_GT(std::abs(desk_->Rules().aimerRadians() - aim), 0.1) << "a panel took a tap on the cloth at " << x;
  }
  const float aim = desk_->Rules().aimerRadians();
  const Vec2 wheel = Wheel()->GetWorldBox().Center();
  Drag(wheel - Vec2(0, 50), wheel + Vec2(0, 50));
  EXPECT_NEAR(desk_->Rules().aimerRadians() - aim, 0.0349, 0.0005);
  PullPower(0.5F);
  EXPECT_NEAR(desk_->Screen().panels.powerBar->GetHitPercent(), 0.5, 0.001);
}

INSTANTIATE_TEST_SUITE_P(, SideRoom, testing::Combine(testing::ValuesIn(kDeskDevices), testing::Bool()),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param).name,
                                              std::get<1>(info.param) ? "left" : "right");
                         });

}  // namespace
}  // namespace test
