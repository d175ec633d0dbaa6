// What nearly every screen needs of the engine and the UI kit. Lists, rich text and the game's widgets have their own
// headers.
#pragma once

#include "engine/Engine.h"
#include "engine/Widgets.h"
#include "engine/actions/Actions.h"
#include "framework/config/Shortcuts.h"
#include "framework/ui/DesignRect.h"
#include "framework/ui/UiStyle.h"
#include "framework/ui/controls/MenuItemSpriteEx.h"
#include "framework/ui/dialogs/LoadDlg.h"
#include "framework/ui/dialogs/MsgDlg.h"
#include "framework/ui/dialogs/TipDlg.h"
#include "framework/ui/modal/ModalManager.h"
#include "framework/ui/modal/SceneEx.h"
