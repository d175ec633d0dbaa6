// The windows that lead to the login scene, and the award beside them.
#include "framework/config/GameConfig.h"
#include "lobby/account/LimitedTips.h"
#include "lobby/offers/SocialOffers.h"
#include "tests/support/ui/UiTest.h"

namespace {

class LoginOffersTest : public test::UiTest {
 protected:
  template <class Window>
  void Open(const std::string& tag) {
    // The window is left to come to rest before the picture is taken. The picture's name carries
    // tag and language, so the three language rounds do not overwrite one another.
    Modals().AddModalLayer(engine::Create<Window>(), tag);
    Settle();
    Screenshot(tag + "-" + GameConfig::getInstance()->GetLocLanguage());
  }
};

TEST_F(LoginOffersTest, EachClosesInEveryLanguage) {
  for (const Language language : {Language::English, Language::SimplifiedChinese, Language::Portuguese}) {
    GameConfig::getInstance()->SetLocLanguage(language);
    Open<FaceBookAward>(FaceBookAward::kTag);
    Tap("Collect");
    Settle();
    Open<FaceBookNotAvailable>(FaceBookNotAvailable::kTag);
    Tap("Close");
    Settle();
    Open<LimitedTips>("visitor");
    Tap(engine::Vec2(20, 20));
    Settle();
    // One count covers all three windows: if any of them stayed open, in this language or an
    // earlier one, it would be above zero.
    EXPECT_EQ(Modals().getModalCount(), 0);
  }
}

TEST_F(LoginOffersTest, TheSocialNoticeLeadsToTheLoginButtons) {
  Open<FaceBookNotAvailable>(FaceBookNotAvailable::kTag);
  Tap("GoToLogin");
  EXPECT_TRUE(Until("SocialLogin"));
}

}  // namespace
