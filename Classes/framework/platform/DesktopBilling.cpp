#include "framework/platform/DesktopBilling.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/FileIo.h"
#include "engine/services/Files.h"
#include "engine/services/Plist.h"
#include "framework/base/Url.h"
#include "framework/config/GameConfig.h"
#include "framework/platform/DeviceReplies.h"

namespace {

namespace fs = std::filesystem;

constexpr char kReportMark[] = "Mark_StorePaid_";
// The store's result codes.
constexpr char kPaid[] = "";
constexpr char kStoreUnreachable[] = "3001";

engine::Value ToValue(const StorePurchase& purchase, bool reported) {
  return engine::ValueMap{{"order", purchase.orderId},
                          {"product", purchase.product},
                          {"payload", purchase.payload},
                          {"reported", reported}};
}

}  // namespace

void DesktopBilling::Load() {
  const std::string path = engine::Files::Get().WritablePath() + kFileName;
  if (path == path_) return;
  path_ = path;
  entries_.clear();
  std::error_code error;
  if (fs::symlink_status(path_, error).type() == fs::file_type::not_found) return;
  const auto text = engine::ReadWholeFile(path_);
  const auto root = text ? engine::ParsePlist(*text) : std::nullopt;
  if (!root || root->GetType() != engine::Value::Type::List) {
    const auto aside = engine::SetAside(path_);
    engine::LogError("the store's purchases {} cannot be read; they are kept as {}", path_,
                     aside ? aside->string() : "they were, since the file cannot be moved either");
    if (!aside) path_.clear();
    return;
  }
  for (const engine::Value& item : root->AsList()) {
    if (item["order"].AsString().empty()) continue;
    entries_.push_back({{item["order"].AsString(), item["product"].AsString(), item["payload"].AsString()},
                        item["reported"].AsBool()});
  }
}

bool DesktopBilling::Store() {
  if (path_.empty()) return false;
  engine::ValueList list;
  for (const Entry& entry : entries_) list.push_back(ToValue(entry.purchase, entry.reported));
  if (engine::WriteFileAtomically(path_, engine::FormatPlist(list), engine::FileAccess::OwnerOnly)) return true;
  engine::LogError("cannot save the store's purchases: {}", path_);
  return false;
}

DesktopBilling::Entry* DesktopBilling::Find(const std::string& orderId) {
  const auto found = std::ranges::find(entries_, orderId, [](const Entry& e) { return e.purchase.orderId; });
  return found == entries_.end() ? nullptr : &*found;
}

void DesktopBilling::Forget(const std::string& orderId) {
  std::erase_if(entries_, [&](const Entry& e) { return e.purchase.orderId == orderId; });
}

void DesktopBilling::Pay(const StorePurchase& purchase) {
  Load();
  if (!Find(purchase.orderId)) {
    entries_.push_back({purchase, false});
    if (!Store()) {
      Forget(purchase.orderId);
      return DeviceReplies::Get().purchase.Answer(kStoreUnreachable);
    }
  }
  awaited_ = purchase.orderId;
  if (!Report(purchase)) USHttpRequestWeb(kReportMark + purchase.orderId, "");
}

bool DesktopBilling::Report(const StorePurchase& purchase) {
  const std::string address = GameConfig::getInstance()->GetHostURL("store/paid");
  const std::string report =
      fmt::format("order={}&product={}", url::Encode(purchase.orderId), url::Encode(purchase.product));
  if (PostWebWithMark(kReportMark + purchase.orderId, address, report) != 0) return false;
  asked_.insert(purchase.orderId);
  return true;
}

void DesktopBilling::USHttpRequestWeb(const std::string& mark, const std::string& body) {
  if (!mark.starts_with(kReportMark)) return;
  const std::string orderId = mark.substr(std::string_view(kReportMark).size());
  asked_.erase(orderId);
  Entry* const entry = Find(orderId);
  const bool known = !body.empty();
  if (entry && known) {
    entry->reported = true;
    Store();
  }
  if (orderId == awaited_) {
    awaited_.clear();
    // The store takes no money that the server has not heard of.
    if (!known) {
      Forget(orderId);
      Store();
    }
    return DeviceReplies::Get().purchase.Answer(known ? kPaid : kStoreUnreachable);
  }
  if (entry && known) DeviceReplies::Get().purchasesArrived.Answer();
}

std::vector<StorePurchase> DesktopBilling::UnconsumedPurchases() {
  Load();
  std::vector<StorePurchase> purchases;
  for (const Entry& entry : entries_) {
    if (entry.reported) {
      purchases.push_back(entry.purchase);
    } else if (entry.purchase.orderId != awaited_ && !asked_.contains(entry.purchase.orderId)) {
      Report(entry.purchase);
    }
  }
  return purchases;
}

bool DesktopBilling::ConsumePurchase(const std::string& orderId) {
  Load();
  if (!Find(orderId)) return true;
  Forget(orderId);
  return Store();
}
