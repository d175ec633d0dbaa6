// Where the lobby and its windows lead. Go... replaces the scene; Open... shows a window over it.
#pragma once

#include <string_view>

#include "lobby/ports/LobbyPorts.h"

namespace lobby {

// `automatic` logs in with the last account.
void GoToLogin(bool automatic);
void GoToTutorial(Tutorial tutorial);
// False when there are no scripts to take over.
bool GoToChampionRoad();
// The puzzle stage editor, for developers.
void GoToStageEditor();

// These two are not for guests, who are told so.
void OpenFriends();
void OpenFreeCoins();

void OpenHelp(std::string_view key);
void OpenSurvey();
void OpenPasswordChange();
void OpenVersusIntro();
// The choice between this device's champion progress and the server's. False when there is none to make.
bool OpenProgressChoice();

// The scripts hold texts of their own.
void TellScriptsOfNewLanguage();

}  // namespace lobby
