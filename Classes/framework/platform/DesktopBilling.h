#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Scheduler.h"
#include "engine/services/Value.h"
#include "framework/platform/DeviceServices.h"
#include "framework/web/HttpRequestProtocol.h"

namespace engine {
class Scene;
}

// The desktop's stand-in for a phone's store. No money is taken: paying reports the order to the web server's
// "store/paid". Like a real store it keeps every paid purchase, in a file of the writable folder, until the game has
// credited it and consumes it, so a game that ends at any moment after the payment loses nothing. A purchase is kept
// before it is reported; one whose report did not come back is reported again when the game next asks.
class DesktopBilling final : private HttpRequestProtocol {
 public:
  static constexpr char kFileName[] =
      "StorePurchases.plist";  // not a resource: it is written beside the player's files

  // The callback of Utility::Google_Pay hears "" once the server knows of the payment, or "3001".
  void Pay(const StorePurchase& purchase);
  std::vector<StorePurchase> UnconsumedPurchases();
  bool ConsumePurchase(const std::string& orderId);

 private:
  struct Entry {
    StorePurchase purchase;
    bool reported = false;  // The server has answered that it knows of the payment.
  };

  void USHttpRequestWeb(const std::string& mark, const std::string& body) override;
  // A file that does not read as a whole is set aside; the purchases that still read in it are kept.
  void Load();
  void Take(const std::vector<engine::Value>& items);
  void TellOfDamage();
  bool Store();
  bool Report(const StorePurchase& purchase);
  Entry* Find(const std::string& orderId);
  void Forget(const std::string& orderId);

  std::string path_;  // Of the file as last loaded.
  std::vector<Entry> entries_;
  std::string awaited_;          // The order whose payment the game is waiting for.
  std::set<std::string> asked_;  // Orders whose report has not been answered yet.
  // The scene that was running at the last look, if no change was under way.
  const engine::Scene* settledScene_ = nullptr;
  engine::Timers timers_;
};
