// What the scripts of champion mode ask of the table, without its class. Descriptions are JSON texts.
#pragma once

#include <string>

namespace champion {

// Shows the description's stage: on the running desk when that holds the same stage, else on a new scene.
void PlayGame(const std::string& description);
// Lets the pictures of the description's table decode on workers, so that PlayGame need not decode them.
void PrefetchGame(const std::string& description);
// These two do nothing unless the champion desk is running.
void ContinueGame(const std::string& text);
void SharePuzzleResult(bool success, const std::string& title, const std::string& text, const std::string& link);

}  // namespace champion
