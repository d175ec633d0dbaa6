#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/widgets/TableView.h"
#include "framework/config/StatisticsFaceType.h"
#include "framework/core/Json.h"
#include "framework/core/Notification.h"
#include "framework/ui/UiKit.h"
#include "net/messages/Common.h"
#include "shop/store/StoreFace.h"

class MenuEx;

// The store: a row of tabs over one list of goods, with the balances and the ways to recharge. Each row buys, uses or
// shows what is in use; a tap on a cue row opens its details. Add it under kTag.
class GameStoreLayer : public ModalLayerEx, public engine::TableSource, public Notification {
 public:
  static constexpr char kTag[] = "MODEAL_TAG_GAMESTORE";
  static constexpr char kBuyingTag[] = "MODEAL_TAG_LOAD_BUYPROP";
  static constexpr char kBuyingOfferTag[] = "MODEAL_TAG_LOAD_LIMITBUYPROP";
  static constexpr char kTipTag[] = "MODEAL_TAG_TIP_BUYPROP";
  static constexpr char kDurationTag[] = "MODEAL_TAG_BUYPROPLAYER";
  static constexpr char kItemDialogTag[] = "MODE_TAG_BUYFRAMENTLAYER";
  static constexpr char kDetailsTag[] = "MODEAL_TAG_CUEINFOLAYER";

  // Null when the window cannot be built.
  static engine::Ref<GameStoreLayer> create(std::vector<GAMESTOREFACE> tabs, GAMESTOREFACE face, bool tutorial);

  GameStoreLayer(std::vector<GAMESTOREFACE> tabs, GAMESTOREFACE face, bool tutorial);
  ~GameStoreLayer() override;
  bool Init();

  void getStoreData();
  void reloadData();
  void updateFace();
  void setMenuSelect();
  // The first cue of the player's own in cue-book order, or the free cue.
  int getUseCueId() const;
  int getCueIndxById(int id) const;
  engine::Vec2 getContentOffset(int id);
  GAMESTOREFACE GetCurrentFace() const { return face_; }
  // A purchase had no answer in time. The store may have closed by then.
  static void timeOut();

  // ---- The list
  int RowCount(engine::TableView& table) override;
  engine::Size RowSize(engine::TableView& table, int index) override;
  engine::Ref<engine::TableRow> MakeRow(engine::TableView& table, int index) override;
  void OnRowTapped(engine::TableView& table, engine::TableRow& row) override;

  void OnNotification(const std::string& name, const engine::Value& value) override;

 private:
  struct Guide {
    bool firstTutorial = false;
    bool upgradeTutorial = false;
    int pointedCue = 71;  // Of the first tutorial; -100 once a cue is in use.
    bool rowTapped = false;
  };
  struct Header {
    engine::Label* title = nullptr;
    engine::Label* coins = nullptr;
    engine::Label* gems = nullptr;
    engine::Node* coinIcon = nullptr;
    engine::Node* gemIcon = nullptr;
    engine::MenuItem* addCoins = nullptr;
    engine::MenuItem* addGems = nullptr;
    engine::MenuItem* back = nullptr;
    engine::MenuItem* book = nullptr;
    engine::MenuItem* help = nullptr;
  };

  // ---- Building, GameStoreLayer.cpp
  void AddHeader();
  void AddBalances(engine::Menu& menu);
  void AddListArea();
  engine::MenuItem* AddHeaderButton(engine::Menu& menu, std::string_view normal, std::string_view pressed, int tag);
  void LayOutBalances();
  void menuCallBackEx(engine::MenuItem& button);
  void OpenHelp() const;
  void ReloadInPlace();
  float ContentHeight();

  // ---- Tabs and their unlocking, GameStoreTabs.cpp
  void CreateItem(GAMESTOREFACE tab, engine::Menu& menu, float x);
  void InitFaceType();
  bool IsOpenLock(int tab) const;
  bool IsPlayAcion(int tab) const;
  void PlayUnLockAction(int tab);
  void findRunActionBtn();
  void RecordAction(engine::Node& icon);
  void ActionCallBack(engine::Node& icon);
  void SaveFileRecord(int tab) const;
  void getUnLockRecord();
  void menuCallBack(engine::MenuItem& button);
  void UpdateTabButton(GAMESTOREFACE tab);
  std::string UnlockRecordKey() const;

  // ---- Guided modes, GameStoreTabs.cpp
  bool IsUpgradeTeach() const;
  void beganTeach(bool on);
  void finshTeach();
  void PointAtBack();
  void EnableHeaderButtons(bool enabled);

  // ---- Rows, GameStoreRows.cpp
  void TouchCallBack(int id);
  void OnRowTappedAt(int index);
  void OpenCueDetails(int cue);
  void AddOfferRow(engine::TableRow& row, engine::Node& background, int offerId);
  void AddCueRow(engine::TableRow& row, engine::Node& background, int cue);
  void AddTableRow(engine::TableRow& row, engine::Node& background, int table);
  void AddItemRow(engine::TableRow& row, engine::Node& background, int item);
  MenuEx& AddRowMenu(engine::Node& background);
  engine::Node* AddPrice(engine::MenuItem& button, bool gems, std::int64_t amount, float iconScale);
  void MarkPointedRow(engine::Node& background, engine::MenuItem& button, bool atBackground);
  void privewTable(engine::MenuItem& button);
  int getCueHeithWithId(int cue);
  int getCellheightById(int cue, int skin);
  void SaveCueData();
  void WriteCueHeights(const std::string& path) const;

  // ---- Buying and using, GameStoreBuying.cpp
  void buyCalBack(engine::MenuItem& button);
  void useCallBack(engine::MenuItem& button);
  void useingCallBack(engine::MenuItem& /*button*/) {}
  void BuyOffer(int offerId);
  void BuyCoinCue(int cue);
  void OnPlayerUpdated();
  void OnPurchase(const Json::Value& result);
  void OnOfferPurchase(const Json::Value& result);
  void OnSale(const Json::Value& result);
  void OnRise(const Json::Value& result);
  void ReplaceStoredCue(int gone);

  std::vector<GAMESTOREFACE> tabs_;
  GAMESTOREFACE face_;
  std::map<GAMESTOREFACE, engine::MenuItem*> tabButtons_;
  std::map<GAMESTOREFACE, std::vector<int>> lists_;
  // What of the player the rows show: what is owned, with its counts, rents and wear, and the level.
  struct PlayerMarks {
    std::map<int, MPMSG::UserItemInfo> props;
    int level = 0;
    bool operator==(const PlayerMarks&) const = default;
  };
  static PlayerMarks MarksNow();
  PlayerMarks shownMarks_;
  std::vector<int> unlockRecord_;
  std::map<std::string, int> cueHeights_;
  Guide guide_;
  StatisticsFaceType lastFace_;
  Header header_;
  engine::TableView* list_ = nullptr;
  engine::Node* listBackground_ = nullptr;
};
