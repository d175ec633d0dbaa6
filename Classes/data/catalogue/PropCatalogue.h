#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/catalogue/Props.h"

// The props, their prices and the limited offers. A part of SystemData.
// Do not keep a pointer to an offer: the server replaces them all each day.
class PropCatalogue {
 public:
  // Ids, in the server's order.
  struct StoreLists {
    std::vector<int> coinCues;
    std::vector<int> gemCues;
    std::vector<int> topGradeCues;  // The cue book.
    std::vector<int> tables;
    std::vector<int> items;
    std::vector<std::uint16_t> offers;
  };

  // Holds the three built-in props.
  PropCatalogue();

  // Null when there is none.
  const PropTypeInfoEX* GetPropInfo(int id) const;
  const MPMSG::PropDiscount* GetLimitPropInfo(std::uint16_t offerId) const;
  PropItemType GetPropType(int id) const;
  const std::map<int, PropTypeInfoEX>& GetAllProps() const { return props_; }
  const StoreLists& GetStoreLists() const { return lists_; }

  // The scale of an attribute's bar: 0 force, 1 spin, 2 aiming line, anything else the largest of them.
  int GetCueMaxParam(int attribute) const;
  std::vector<int> GetLvUnlockCue(int level) const;
  // Tab indices, as GameConfig::GetStoreTabUnlockLevel takes them.
  static std::vector<int> GetLvUnlockShopType(int level);

  std::uint32_t GetCueStrengthenPrice(int cue, int level) const;
  // Both give "0,coins,material id,material count".
  std::string GetCueLvUpProp(int cue, int level) const;
  std::string GetCueRiseProp(int cue) const;
  // For all that the player owns of it.
  std::uint64_t GetCueSellPrice(int cue) const;

  // ---- From the login server. After each, the handler posts "Notification_StoreListUpdata".

  void AnalyticalPtiMsg(const MPMSG::MsgPTI& message);
  void AnalyticalPciMsg(const MPMSG::MsgPCI& message);
  void SetLimitProps(const std::vector<MPMSG::PropDiscount>& offers);
  void TakeLimitPropStock(std::uint16_t offerId, int count);

  // The caches keep a message's record as it came.
  static std::optional<MPMSG::MsgPTI> ReadPtiMsg();
  static std::optional<MPMSG::MsgPCI> ReadPciMsg();
  static void WritePtiMsg(wire::ByteView record);
  static void WritePciMsg(wire::ByteView record);

 private:
  PropTypeInfoEX* FindProp(int id);
  void AddProp(const MPMSG::PropTypeInfo& sent);
  void ListCue(const PropTypeInfoEX& cue);
  void PriceTables();
  void PriceCues();
  bool IsShownOffer(const MPMSG::PropDiscount& offer) const;

  std::map<int, PropTypeInfoEX> props_;
  std::map<std::uint16_t, MPMSG::PropDiscount> offers_;
  StoreLists lists_;
  std::array<int, 3> attributeScales_{300, 300, 1000};
};
