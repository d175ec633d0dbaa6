/*
 * Checks the common dialog frame: where its parts land for a given size, and how its close button
 * works. The fixture's Open creates a dialog, initialises it, hands it to the modal manager and
 * lets the screen settle before a test touches it. One dialog overrides the closing hook and stays
 * open, while the plain one is removed.
 */
#include "shop/frame/GSModalLayer.h"
#include "tests/support/ui/UiTest.h"

using namespace engine;

namespace {

// A dialog that decides for itself what closing means.
class KeptDialog : public GSModalLayer {
 public:
  void closeModelLayer() override { ++closes; }
  int closes = 0;
};

class FrameTest : public test::UiTest {
 protected:
  // Init has to run before the manager takes the dialog. The returned reference is good while the
  // dialog lives, so it must not be used after the dialog has closed.
  template <class Dialog>
  Dialog& Open(std::string tag) {
    auto dialog = Create<Dialog>();
    dialog->Init();
    Dialog& kept = *dialog;
    Modals().AddModalLayer(dialog, std::move(tag));
    Settle();
    return kept;
  }
};

TEST_F(FrameTest, ASizedFrameLaysItsPartsOutFromTheBackgroundsCorner) {
  auto& dialog = Open<GSModalLayer>("frame");
  dialog.setSecBgSize({300, 100});
  // Taken before the frame gets its size, to show that setModelSize moves the inner background.
  const Vec2 inner = dialog.InnerBackground().GetPosition();
  dialog.setModelSize({820, 580});
  dialog.SetTitle("KEY_GAMESTORE_CUETITIEL");
  Screenshot("frame-820");

  EXPECT_EQ(dialog.Background().GetWorldBox(), Rect::Around(DesignCenter(), {820, 580}));
  EXPECT_EQ(dialog.TitleMarker().GetPosition(), Vec2(40, 530));
  EXPECT_EQ(dialog.Title().GetPosition(), Vec2(40 + dialog.TitleMarker().GetWidth() + 10, 530));
  EXPECT_EQ(dialog.Title().GetAnchor(), anchor::kLeft);
  // Half of 820 across, and 30 below the middle of 580, gives 410 and 260.
  EXPECT_EQ(dialog.InnerBackground().GetPosition(), Vec2(410, 260));
  EXPECT_EQ(dialog.CloseButton().GetWorldBox().Center(), dialog.Background().ToWorld({770, 532}));
  EXPECT_NE(inner, dialog.InnerBackground().GetPosition());

  // The inner background keeps its place when only its size changes.
  dialog.setSecBgSize({770, 305});
  EXPECT_EQ(dialog.InnerBackground().GetPosition(), Vec2(410, 260));
  EXPECT_EQ(dialog.InnerBackground().GetContentSize(), Size(770, 305));
}

TEST_F(FrameTest, TheCloseButtonClosesThroughTheDialogsOwnHook) {
  auto& kept = Open<KeptDialog>("kept");
  Tap(&kept.CloseButton());
  Settle();
  EXPECT_EQ(kept.closes, 1);
  // The override does not call the base class, so the dialog is still registered after the tap.
  EXPECT_NE(Modals().GetModalLayer("kept"), nullptr);

  auto& plain = Open<GSModalLayer>("plain");
  plain.setModelSize({520, 330});
  Tap(&plain.CloseButton());
  // Asked before settling: the manager must have let go of the tag by the end of the tap.
  EXPECT_EQ(Modals().GetModalLayer("plain"), nullptr);
  Settle();
  EXPECT_EQ(Modals().getModalCount(), 1);
}

}  // namespace
