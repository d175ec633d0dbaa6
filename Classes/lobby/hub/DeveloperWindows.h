#pragma once

namespace lobby {

// Opens the window that the deployment setting `dev.window` names, for windows that no menu of this build leads to.
void OpenDeveloperWindow();

}  // namespace lobby
