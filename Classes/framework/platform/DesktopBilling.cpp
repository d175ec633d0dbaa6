#include "framework/platform/DesktopBilling.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/FileIo.h"
#include "engine/scene/Director.h"
#include "engine/services/Files.h"
#include "engine/services/Plist.h"
#include "framework/base/Url.h"
#include "framework/config/GameConfig.h"
#include "framework/platform/DeviceReplies.h"
#include "framework/ui/dialogs/MsgDlg.h"
#include "framework/ui/modal/ModalManager.h"

namespace {

constexpr char kReportMark[] = "Mark_StorePaid_";
// The store's result codes.
constexpr char kPaid[] = "";
constexpr char kStoreUnreachable[] = "3001";

constexpr char kDamageNoticeTag[] = "MODEAL_TAG_STORE_BOOK_DAMAGED";
constexpr std::string_view kEntryStart = "<dict>", kEntryEnd = "</dict>";

// The purchases of a file that does not read as a whole: each entry that still reads by itself. The file's entries hold
// no nested entries, so one whose end was lost runs into the next one's start and is dropped alone.
std::vector<engine::Value> SalvageEntries(std::string_view text) {
  std::vector<engine::Value> entries;
  for (auto start = text.find(kEntryStart); start != text.npos; start = text.find(kEntryStart, start + 1)) {
    const auto end = text.find(kEntryEnd, start);
    if (end == text.npos) break;
    const std::string_view entry = text.substr(start, end + kEntryEnd.size() - start);
    const auto value = engine::ParsePlist(fmt::format("<plist>{}</plist>", entry));
    if (value && value->GetType() == engine::Value::Type::Map) entries.push_back(*value);
  }
  return entries;
}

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
  const engine::FileContents file = engine::ReadFileContents(path_);
  if (file.state == engine::FileState::Missing) return;
  const auto root = file.state == engine::FileState::Read ? engine::ParsePlist(file.bytes) : std::nullopt;
  if (root && root->GetType() == engine::Value::Type::List) return Take(root->AsList());
  // Even an empty file was cut: one is written only with the list in it.
  Take(SalvageEntries(file.bytes));
  const auto aside = engine::SetAside(path_);
  engine::LogError("the store's purchases {} cannot be read; {} of them are recovered, and the file is kept as {}",
                   path_, entries_.size(), aside ? aside->string() : "it was, since it cannot be moved either");
  if (!aside) {
    path_.clear();
    entries_.clear();
    return;
  }
  // What was recovered is credited as usual; the player hears once that the store's record was damaged.
  Store();
  TellOfDamage();
}

void DesktopBilling::Take(const std::vector<engine::Value>& items) {
  for (const engine::Value& item : items) {
    if (item["order"].AsString().empty() || Find(item["order"].AsString())) continue;
    entries_.push_back({{item["order"].AsString(), item["product"].AsString(), item["payload"].AsString()},
                        item["reported"].AsBool()});
  }
}

void DesktopBilling::TellOfDamage() {
  constexpr float kLookSeconds = 0.5F;
  // Said on a screen that stays: a change of scene takes the box away unanswered, and it comes again on the next one.
  timers_.Every(kDamageNoticeTag, kLookSeconds, [this] {
    const engine::Director& director = engine::Director::Get();
    const engine::Scene* scene = director.GetRunningScene();
    if (!scene || director.IsChangingScene() || ModalManager::getInstance()->GetModalLayer(kDamageNoticeTag)) {
      settledScene_ = nullptr;
      return;
    }
    if (std::exchange(settledScene_, scene) != scene) return;
    MsgDlg::ShowMsgDlg(kDamageNoticeTag, "KEY_STORE_BOOK_DAMAGED", "KEY_MSGBOX_OK", [this] {
      timers_.Cancel(kDamageNoticeTag);
      ModalManager::getInstance()->RemoveModalLayer(kDamageNoticeTag);
    });
  });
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
