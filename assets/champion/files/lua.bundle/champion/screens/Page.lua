-- What the two full screens share: the hall, and a bar with the way back, a title, help and the player's chips.
local Progress = require "champion.Progress"
local Shop = require "champion.screens.Shop"
local Ui = require "champion.Ui"

local Page = {}

local FLIP_SECONDS = 0.3

local function addChips(page, x, y, screen)
  Ui.sprite(page, "Road_Counter.png", { x, y })
  Ui.sprite(page, "Road_Chip.png", { x - 88, y })
  local count = Ui.label(page, Progress.chips(), { x, y, name = "ChipCount" }, { size = 24, width = 120 })
  count:every("count", 0.1, function() count:setText(tostring(Progress.chips())) end)
  Ui.pictureButton(page, "Common_addCoin_bt_n.png", "Common_addCoin_bt_p.png", { x + 88, y, name = "OpenShop" },
    function() Shop.show(function() Ui.setScreen(screen) end) end)
end

-- Flips to a new scene, and returns its main layer. `screen` is its name in the statistics.
function Page.show(name, screen, title, onBack)
  local manager, width, height = LuaManager:getInstance(), engine.width(), engine.height()
  local scene = manager:CreateNewScene()
  local page = Ui.group(scene, { 0, 0, name = name })
  local barY = height - 46
  Ui.sprite(page, "lua.bundle/Road/Road_Bg.jpg", { width / 2, height / 2 })
  Ui.pictureButton(page, "Common_Bt_Back_Normal.png", "Common_Bt_Back_Press.png", { 52, barY, name = "Back" }, onBack)
  page:onBackKey(onBack)
  Ui.label(page, title, { 104, barY + 2, anchor = { 0, 0.5 } },
    { size = 32, color = Ui.GOLD, align = "left", width = 480 })
  addChips(page, width - 210, barY, screen)
  Ui.pictureButton(page, "Common_Help_A.png", "Common_Help_B.png", { width - 48, barY, name = "Help" },
    function() manager:showChampHelp() end)

  Ui.setScreen(screen)
  engine.replaceScene(scene, FLIP_SECONDS)
  return page
end

-- Marks the tile at which the road goes on.
function Page.beckon(parent, place)
  Ui.sprite(parent, "Road_Pointer.png", place):runForever(
    act.sequence({ act.smooth(act.moveBy(0.5, 0, 10)), act.smooth(act.moveBy(0.5, 0, -10)) }))
end

return Page
