#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "framework/core/Notification.h"
#include "framework/platform/Social.h"
#include "net/login/AccountInfo.h"

class LoginView;
enum class LoginEntry;

// The login scene. It logs in again with the stored account or offers the four ways in, waits for the login server,
// and goes on to the lobby or back to an unfinished game.
class JxLoginLayer : public engine::Layer, public Notification {
 public:
  // Closes every connection first. Unless an automatic login starts, a `type` of Password opens the account form and
  // Social starts the social login.
  static engine::Ref<engine::Scene> createScene(bool automatic, AccountType type);
  // Replaces the running scene by that one, with the usual transition.
  static void Open(bool automatic, AccountType type = AccountType::None);
  static engine::Ref<JxLoginLayer> create(bool automatic, AccountType type);

  void Init(bool automatic, AccountType type);
  void OnNotification(const std::string& name, const engine::Value& value) override;
  void SocialLoginCallback(const SocialLoginResult& result);

 protected:
  void OnEnterFinished() override;

 private:
  struct Request {
    bool m_bAutoLogin = false;
    AccountType m_nAccountType = AccountType::None;
  };

  // ---- Choosing
  void ProbeFrameRate();
  void Decide();
  bool TryAutoLogin();
  void OnChoice(LoginEntry entry);
  void ChooseGuest();
  void ChooseOffline();
  void StartSocialLogin(bool automatic);

  // ---- Waiting
  void StartWaiting(std::string_view textKey);
  void LogIn(const AccountInfo& account);
  void StartDetection();
  void StopDetection();
  void OnLoginFail(const std::string& textKey);
  void OnSocialFail(const std::string& error);

  // ---- Leaving
  void OnLoggedIn();
  void ResumeGame(const std::string& room);
  void OnGameStart();
  void AbandonGame();
  void GoToLobby(bool online);
  void GoToTable();

  Request request_;
  LoginView* view_ = nullptr;
  bool m_bChangeScene = false;
};
