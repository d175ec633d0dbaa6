/*
 * Brings the player from the login scene to a running login. Decide first tries the stored account
 * and otherwise shows the choices; guest, typed and social logins get their account through
 * notifications and meet in LogIn. LogIn sends after a short delay and starts the timers that
 * offer offline play or report a failure. Whatever ends the wait has to stop these timers, which
 * StopDetection does for all three together.
 */
#include "lobby/login/JxLoginLayer.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/ports/ScreenPorts.h"
#include "engine/services/Settings.h"
#include "framework/config/GameConfig.h"
#include "framework/platform/Utility.h"
#include "framework/ui/UiKit.h"
#include "framework/ui/text/NoticeLayer.h"
#include "lobby/account/AccountRules.h"
#include "lobby/account/LoginFrame.h"
#include "lobby/hub/LobbyLayer.h"
#include "lobby/login/LoginParts.h"
#include "lobby/login/LoginView.h"
#include "net/room/RgsServerManager.h"

using namespace engine;

namespace {

constexpr char kGuestDialogTag[] = "MODEAL_TAG_LOAD_GETGUEST";

constexpr char kLoginTimer[] = "login";
constexpr char kConnectionTimer[] = "connection";
constexpr char kFailureTimer[] = "failure";

constexpr float kDecisionDelay = 0.3f;  // All in seconds.
constexpr float kLoginDelay = 0.5f;
constexpr float kSocialFailureDelay = 1;
constexpr float kConnectionCheckInterval = 3;
constexpr float kGuestTimeout = 12;
constexpr float kLoginTimeout = 18;

// An account without a password sends nothing, and the time-out ends the wait.
void SendLogin(const AccountInfo& account) {
  const std::string_view name = account.name.View(), password = account.password.View();
  // A social account is handled first because it may have no password. For the others a user id
  // takes precedence over a name.
  if (account.type == AccountType::Social) {
    GameData().LmLoginWithSocial(account.type, account.socialId.View(), name, password);
  } else if (account.userId != 0 && !password.empty()) {
    GameData().LmLoginWithId(account.userId, password, account.type);
  } else if (!name.empty() && !password.empty()) {
    GameData().LmLoginWithAccount(name, password, AccountType::Password);
  }
}

void NoteFirstEntry(LoginEntry entry) {
  constexpr char kKey[] = "StatisticsFirstEnter";
  // Saved only while nothing but 0 is stored, so later choices leave the first one in place.
  if (Settings::Get().GetInt(kKey) == 0) Settings::Get().Save(kKey, static_cast<int>(entry));
}

// As after a change of password, which forgets the old one: the player has to type the new one.
bool LacksItsPassword(const AccountInfo& account) {
  return account.userId != 0 && account.type != AccountType::Social && account.password.Empty();
}

void OpenAccountForm() { ModalManager::getInstance()->AddModalLayer(LoginFrame::create(), LoginFrame::kTag); }

}  // namespace

Ref<Scene> JxLoginLayer::createScene(bool automatic, AccountType type) {
  // The old connections are closed before the new layer exists, so nothing it starts can be cut
  // off here.
  GameData().DelActiveLoginSocket();
  Rooms().DisConnectAllServer();
  return EngineExtend::SceneEx::create(create(automatic, type), kLoginLayerName);
}

void JxLoginLayer::Open(bool automatic, AccountType type) {
  Director::Get().ReplaceScene(createScene(automatic, type), Transition::ZoomFlip());
}

Ref<JxLoginLayer> JxLoginLayer::create(bool automatic, AccountType type) {
  GameConfig::getInstance()->setlastFaceType(StatisticsFaceType::Login);
  return Create<JxLoginLayer>(automatic, type);
}

void JxLoginLayer::Init(bool automatic, AccountType type) {
  // Kept for Decide, which runs only after the scene has entered.
  request_ = {automatic, type};
  LobbyLayer::PrefetchPictures();
  view_ = Add<LoginView>({}, [this](LoginEntry entry) { OnChoice(entry); });
  for (const char* name :
       {"Notification_GetGuest", "Notification_GetUserMatch", "Notification_LobbyNotice", "Notification_LoginPool",
        "Notification_LoginFail", "Notification_GetSocial", "Notification_GetSocial_Failed"}) {
    AddObNotification(name);
  }
}

void JxLoginLayer::OnEnterFinished() {
  ProbeFrameRate();
  After("decision", kDecisionDelay, [this] { Decide(); });
}

void JxLoginLayer::OnNotification(const std::string& name, const Value& value) {
  if (name == "Notification_GetGuest") {
    // The dialog has to go before the login starts, or its time-out would still report a refusal.
    ModalManager::getInstance()->RemoveModalLayer(kGuestDialogTag);
    LogIn(UserDoc().getaccountFileInfo().guest);
  } else if (name == "Notification_LoginPool") {
    // A text that yields no account is ignored, and no login starts.
    if (const auto account = account::ReadTypedLogin(value.AsString())) LogIn(*account);
  } else if (name == "Notification_GetSocial") {
    if (const auto account = account::ReadSocialLogin(value.AsString())) LogIn(*account);
  } else if (name == "Notification_GetSocial_Failed") {
    OnSocialFail("");
  } else if (name == "Notification_LoginFail") {
    OnLoginFail(value.AsString());
  } else if (name == "Notification_LobbyNotice") {
    NoticeLayer::showNotice(value.AsString());
  } else if (name == "Notification_GetUserMatch") {
    OnLoggedIn();
  } else if (name == "Notification_GameStart") {
    OnGameStart();
  }
}

// ---- Choosing

void JxLoginLayer::ProbeFrameRate() {
  EveryFrame("probe", [this] {
    GameConfig& config = *GameConfig::getInstance();
    // The probe runs on each frame and cancels itself once the device has been measured; on a
    // device measured before, it ends at its first call.
    if (config.getdeviceCapa() != DeviceCapacity::Unmeasured) return CancelTimer("probe");
    config.UpFPS(kFrameSeconds);
  });
}

void JxLoginLayer::Decide() {
  // The choices appear only if no automatic login has started.
  if (TryAutoLogin()) return;
  view_->ShowChoices();
  if (!Utility::HasNetwork()) return;
  const AccountInfo& last = UserDoc().getaccountFileInfo().last;
  // TryAutoLogin turns down a stored account without its password. The account form opens for it,
  // so that the player can type one.
  const bool awaitsPassword = request_.m_bAutoLogin && last.type == AccountType::Password && LacksItsPassword(last);
  if (request_.m_nAccountType == AccountType::Password || awaitsPassword) OpenAccountForm();
  if (request_.m_nAccountType == AccountType::Social) StartSocialLogin(false);
}

bool JxLoginLayer::TryAutoLogin() {
  const AccountInfo last = UserDoc().getaccountFileInfo().last;
  // Each of these would leave the login without a way to succeed: no request for it, no network,
  // no stored user, or a password that has to be typed again.
  if (!request_.m_bAutoLogin || !Utility::HasNetwork() || last.userId == 0 || LacksItsPassword(last)) return false;
  if (last.type != AccountType::Social) {
    LogIn(last);
  } else if (Utility::loginSocialTokenIsValied(SocialType::Facebook)) {
    // With a valid token the stored account logs in at once. The social login beside it does not
    // supply the account; its answer only triggers the call for the user's information.
    LogIn(last);
    Utility::LoginWithSocial(SocialType::Facebook, true, [](const auto&) { GameData().SocialGetUseInfoCallback(); });
  } else {
    // Without a valid token the social login has to come first; LogIn follows when
    // Notification_GetSocial brings the account.
    StartSocialLogin(true);
  }
  // Means that a login is under way, not that it has succeeded.
  return true;
}

void JxLoginLayer::OnChoice(LoginEntry entry) {
  PlayButtonSound();
  NoteFirstEntry(entry);
  // Comes before the network test, since offline play has to work without a network.
  if (entry == LoginEntry::Offline) return ChooseOffline();
  if (!Utility::HasNetwork()) return login::ShowRefusal("KEY_TIP_LOGIN_NONET");
  if (entry == LoginEntry::Guest) ChooseGuest();
  if (entry == LoginEntry::Account) OpenAccountForm();
  if (entry == LoginEntry::Social) StartSocialLogin(false);
}

void JxLoginLayer::ChooseGuest() {
  constexpr int kDialogDelayTenths = 5;
  const AccountInfo& guest = UserDoc().getaccountFileInfo().guest;
  // A stored guest is used again. Otherwise one is requested, and Notification_GetGuest closes the
  // dialog and logs in; after 12 seconds without it the player sees a refusal.
  if (guest.userId != 0 && !guest.name.Empty()) return LogIn(guest);
  UserDoc().WebGetGuestAccount();
  LoadDlg::ShowLoadDlg(
      kGuestDialogTag, "KEY_LOAD_LOGINING", kGuestTimeout, [] { login::ShowRefusal("KEY_RECHAGEGEM_CONNECTERR"); },
      kDialogDelayTenths);
}

void JxLoginLayer::ChooseOffline() {
  // A login still waiting to be sent, or its failure timer, must not act once the player has
  // chosen to go offline.
  StopDetection();
  GameData().DelActiveLoginSocket();
  UserDoc().OffLineReadDoc(UserDoc().getaccountFileInfo().last.userId);
  GoToLobby(false);
}

void JxLoginLayer::StartSocialLogin(bool automatic) {
  // The answer may come after this scene has been left, and the callback uses the layer; hence
  // WhileAlive.
  Utility::LoginWithSocial(SocialType::Facebook, automatic,
                           WhileAlive(this, [this](const SocialLoginResult& result) { SocialLoginCallback(result); }));
  StartWaiting("KEY_LOGIN_WITH_FACEBOOK");
}

void JxLoginLayer::SocialLoginCallback(const SocialLoginResult& result) {
  if (result.openId.empty() || result.userName.empty()) {
    // A missing id or name counts as a failure, even without an error text. The text is copied
    // into the callback, which runs a second later, when the result may be gone.
    return After("social", kSocialFailureDelay, [this, error = result.error] { OnSocialFail(error); });
  }
  UserDoc().WebGetSocialAccount(static_cast<AccountType>(result.type), result.openId, result.userName,
                                static_cast<std::uint8_t>(result.gender));
}

// ---- Waiting

void JxLoginLayer::StartWaiting(std::string_view textKey) {
  ModalManager::getInstance()->RemoveModalLayer(LoginFrame::kTag);
  view_->ShowWaiting(textKey);
}

void JxLoginLayer::LogIn(const AccountInfo& account) {
  // The account is captured by value because it is sent only after this call has returned, while
  // callers may pass a local one.
  After(kLoginTimer, kLoginDelay, [account] { SendLogin(account); });
  StartWaiting(account.type == AccountType::Social ? "KEY_LOGIN_WITH_FACEBOOK" : "KEY_LOAD_LOGINING");
  StartDetection();
}

void JxLoginLayer::StartDetection() {
  // Counted from LogIn, so with the half second before sending, the server has 17.5 seconds to
  // answer. The failure goes out as a notification and so takes the same path through OnLoginFail
  // as any other.
  After(kFailureTimer, kLoginTimeout, [] { PushNotification("Notification_LoginFail", "KEY_LOGON_FAIL"); });
  Every(kConnectionTimer, kConnectionCheckInterval, [this] {
    // Checked every three seconds. Once there is a connection the checks end and offline play is
    // offered, but the failure timer runs on.
    if (!GameData().LmIsConnect()) return;
    CancelTimer(kConnectionTimer);
    view_->OfferOffline();
  });
}

void JxLoginLayer::StopDetection() {
  // This includes the login timer, so an account not yet sent stays unsent.
  for (const char* timer : {kLoginTimer, kConnectionTimer, kFailureTimer}) CancelTimer(timer);
}

void JxLoginLayer::OnLoginFail(const std::string& textKey) {
  // The socket and the timers go before the choices return, so a late answer or time-out of this
  // try does not disturb the next one.
  GameData().DelActiveLoginSocket();
  StopDetection();
  view_->ShowChoices();
  login::ShowRefusal(textKey);
}

void JxLoginLayer::OnSocialFail(const std::string& error) {
  // Unlike OnLoginFail, which takes a text key, this gets a finished text and shows it as it is;
  // an empty one is replaced by the general message.
  TipDlg::showTipDlg("Tag_LoginResult", error.empty() ? Loc("KEY_LOGON_FAIL") : error, Tips_Type::Alert, true);
  view_->ShowChoices();
}
