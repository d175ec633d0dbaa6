-- The globals that the game calls. This file runs before there is a scene or a storage, so it only defines things.
local Archive = require "champion.Archive"
local Dialog = require "champion.Dialog"
local Game = require "champion.Game"
local Progress = require "champion.Progress"
local Shop = require "champion.screens.Shop"
local Ui = require "champion.Ui"

function ReadLocDoc()
  Progress.load()
  Archive.reset()
end

CompareArchive = Archive.compare
ShowDocSelectLayer = Archive.offerChoice
httpRequestWebCallback = Archive.onReply
applicationDidEnterBackground = Archive.upload
applicationWillEnterForeground = Archive.upload

entryChampionLobby = Game.enter
endChampionGame = Game.onResult
replayChampionGame = Game.replay

GetBanknoteListSuccess = Shop.refresh
BuySuccess = Shop.onPaid
-- Returns 1 once the order's chips are saved, also when that happened before.
function CreditPurchase(order, chips) return Progress.creditOrder(order, chips) and 1 or 0 end

msgDlgBtnOneCallback = Dialog.onFirstButton
msgDlgBtnTwoCallback = Dialog.onSecondButton
upDataAppLanguage = Ui.forgetFont

-- Chips are the mode's only money.
Console_AddChip = Progress.addChips
Console_AddBankNote = Progress.addChips
Console_UnlockAllMap = Progress.unlockAll
