#pragma once

// The store's tabs. The values are also the tags of the tab buttons and, less one, the keys of the tabs' unlock levels.
enum GAMESTOREFACE : int {
  kStoreFirstOpen = 0,  // Only as the tab to open: the first that the player may use.
  kStoreOffers = 1,
  kStoreCoinCues = 2,
  kStoreGemCues = 3,
  kStoreMyCues = 4,
  kStoreTables = 5,
  kStoreItems = 6,
};
