#include "app/AppDelegate.h"

#include <cstdlib>
#include <ctime>

#include "engine/scene/Director.h"
#include "engine/services/Audio.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Settings.h"
#include "framework/base/Deployment.h"
#include "framework/base/Port.h"
#include "framework/codec/MpRand.h"
#include "framework/config/GameConfig.h"
#include "framework/core/AppGlobals.h"
#include "framework/core/DesignResolution.h"
#include "framework/platform/Utility.h"
#include "framework/ports/ScriptPort.h"
#include "framework/ports/SystemDataPort.h"
#include "framework/resources/PatchFolders.h"

using engine::Audio;
using engine::Director;

namespace {

constexpr int kFramesAfterLeaving = 10;

void ReadLaunchUrl(std::string_view url) {
  const auto holds = [url](std::string_view part) { return url.find(part) != std::string_view::npos; };
  if (holds("kelvane://")) {
    g_AppExternalNet = holds("Net=Test") ? kTestNet : kMainNet;
    g_bMonkeyTest = holds("Monkey=1");
  }
  if (g_AppExternalNet != kNoNetChosen) g_AppNet = g_AppExternalNet;
}

void SetUpScreen() {
  g_AppShowStatsLabel = Deployment::Number("app.stats") != 0;
  Director::Get().SetShowsStats(g_AppShowStatsLabel);
  InstallDesignSize();
}

void SeedGenerators() {
  const int seed = Deployment::Number("app.seed", static_cast<int>(std::time(nullptr)));
  srand48(seed);
  MPINTERFACE::mp_srand(static_cast<unsigned>(seed));
}

void TellScripts(void (ScriptPort::*event)()) {
  if (auto* scripts = Port<ScriptPort>::Get()) (scripts->*event)();
}

void TellGameData(AppStatus status) {
  if (auto* data = Port<SystemDataPort>::Get()) data->ChangeAppStatus(status);
}

}  // namespace

AppDelegate::~AppDelegate() {
  Director::Get().End();
  engine::HttpClient::Get().Close();
  engine::Settings::Get().Flush();
}

bool AppDelegate::OnLaunch() {
  if (steps_.startNetwork) steps_.startNetwork();
  ReadLaunchUrl(Utility::getAndroidOpenUrl());
  SetUpScreen();
  SeedGenerators();
  PatchFolders::Prepare();
  TellScripts(&ScriptPort::StartScripts);
  if (steps_.firstScene) Director::Get().ReplaceScene(steps_.firstScene());
  TellScripts(&ScriptPort::applicationWillEnterForeground);
  return true;
}

void AppDelegate::OnEnterBackground() {
  TellGameData(AppStatus::Background);
  Audio::Get().PauseMusic();
  Audio::Get().PauseAllEffects();
  Director::Get().StopAnimation(kFramesAfterLeaving);
  TellScripts(&ScriptPort::applicationDidEnterBackground);
  GameConfig::getInstance()->Statistics_AppEnd();
  GameConfig::getInstance()->statisticsEvents_ChangeStatus(StatisticsStatus::Background);
}

void AppDelegate::OnEnterForeground() {
  GameConfig& config = *GameConfig::getInstance();
  Director::Get().StartAnimation();
  if (config.getbHaveEffect()) {
    Audio::Get().ResumeMusic();
    Audio::Get().ResumeAllEffects();
  }
  TellGameData(AppStatus::Foreground);
  TellScripts(&ScriptPort::applicationWillEnterForeground);
  config.Statistics_AppStart();
  config.setiAppStartTime(std::time(nullptr));
}

void AppDelegate::OnQuitRequested() {
  // The exit waits on a timer, and timers stand still in the background.
  Director::Get().StartAnimation();
  GameConfig::getInstance()->GameAppExit();
}
