#pragma once

// The shop's windows that the table opens.
class CueShopPort {
 public:
  // RepirDamaged, under its own name.
  virtual void ShowRepirDamaged(int cueId) = 0;
  // GameStoreLayer with the player's cues as its only tab, under "MODEAL_TAG_GAMESTORE".
  virtual void ShowMyCues() = 0;
  // The same, with the coin cues and the gem cues as further tabs.
  virtual void ShowCueStore() = 0;

 protected:
  ~CueShopPort() = default;
};
