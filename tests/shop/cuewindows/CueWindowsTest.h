#pragma once

#include <gmock/gmock.h>

#include "app/Wiring.h"
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "framework/config/Shortcuts.h"
#include "shop/cues/CueDialogs.h"
#include "shop/cues/CuesInfoLayer.h"
#include "tests/desk/online/OnlineDeskTest.h"

namespace test {

// The cue windows, logged in against the stand-in, driven by real touches.
class CueWindowsTest : public OnlineDeskTest {
 protected:
  explicit CueWindowsTest(const DeskDevice& device = kWideDevice, const char* language = "en")
      : OnlineDeskTest(device, language) {
    LaunchSteps unused;
    WireLayers(unused);
  }

  CuesInfoLayer& OpenDetails(int cue, TECHTYPE teach = TECHTYPE::None) {
    auto window = CuesInfoLayer::create(cue, teach);
    CuesInfoLayer& kept = *window;
    ModalManager::getInstance()->AddModalLayer(window, CuesInfoLayer::kTag);
    RunSeconds(1);
    return kept;
  }
  template <class Dialog>
  Dialog* Opened() {
    return ModalManager::getInstance()->Find<Dialog>(Dialog::kTag);
  }
  // Taps, for what needs no server.
  void TapAndWait(std::string_view target, float seconds = 0.6F) {
    Tap(target);
    RunSeconds(seconds);
  }
  // Taps a button that sends `request` to `server`, and waits until the server has had it and the waiting dialog has
  // gone, however long the server takes. The answer may come before a first look at the screen, so the servers'
  // journal tells that this request went out; another line, such as the game's own reports, does not.
  void TapAndAwait(std::string_view target, std::string_view waitingDialog, MPMSG::MsgId request,
                   std::string_view server = "login") {
    const StandIn::Mark before = servers_.JournalMark();
    Tap(target);
    const std::string line = JournalLine(server, request);
    Await([&] {
      return servers_.HasHad(line, before) && ModalManager::getInstance()->GetModalLayer(waitingDialog) == nullptr;
    });
    Settle();
  }
  // The account as the servers' books have it.
  Json::Value Books() { return servers_.Books(me_.id); }
  Json::Value BagOf(int prop) { return Books()["bag"][std::to_string(prop)]; }
  int Requests(std::string_view request) {
    const auto journal = servers_.Journal();
    return static_cast<int>(std::ranges::count(journal, std::string(request)));
  }
  // Asks for the bag again after the test changed the books, until it shows the change.
  void RefreshBag(const std::function<bool()>& changed) {
    GameData().UpdataUserProp();
    Await(changed);
  }
  static const MPMSG::UserItemInfo& Item(int prop) { return *UserDoc().GetUserPropInfo(prop); }
  static std::int64_t Coins() { return UserDoc().getuserInfo().coins; }
  static int Gems() { return UserDoc().GetUserPropCount(prop::kGems); }
};

}  // namespace test
