-- An opponent's card: who they are, and how far the player is from owning their portrait.
local Progress = require "champion.Progress"
local Ui = require "champion.Ui"

local Card = {}

local LEFT = { 0, 0.5 }

local function addPortraitState(window, card)
  local stars, name = Progress.cardStars(card), Ui.text(card.nameKey)
  if Progress.hasPortrait(card) then
    Ui.label(window, Ui.text("KEY_ROAD_PORTRAIT_WON"), { -310, -135, anchor = LEFT },
      { size = 22, color = Ui.GOLD, align = "left", width = 420, lines = 2 })
    Ui.button(window, Ui.text("KEY_BALANCE_SHARETITLE"), { 230, -135, name = "Share" }, { color = "Blue" }, function()
      LuaManager:getInstance():ShareCelebrity(name, Ui.text("KEY_ROAD_SHARE_PORTRAIT", name), "", "")
    end)
  else
    Ui.sprite(window, "Road_Star_On.png", { -285, -135, scale = 0.45 })
    Ui.label(window, Ui.text("KEY_ROAD_PORTRAIT_GOAL", Progress.STARS_FOR_PORTRAIT, stars),
      { -245, -135, anchor = LEFT }, { size = 22, align = "left", width = 560, lines = 2 })
  end
end

function Card.show(card, onClose)
  Ui.setScreen("FaceType_CpCelebrity")
  local window = Ui.window("CpCelebrity", 720, 420, onClose)
  Ui.sprite(window, "Road_Rays.png", { -215, 55, scale = 0.6 }):runForever(act.rotateBy(16, 360))
  Ui.portrait(window, card, { -215, 55, scale = 1.5 })
  Ui.label(window, Ui.text(card.nameKey), { -80, 140, anchor = LEFT },
    { size = 34, color = Ui.GOLD, align = "left", width = 350 })
  Ui.label(window, Ui.text(card.titleKey), { -80, 98, anchor = LEFT },
    { size = 22, color = Ui.PALE, align = "left", width = 400 })
  Ui.label(window, Ui.text(card.storyKey), { -80, 8, anchor = LEFT },
    { size = 22, align = "left", width = 400, lines = 4 })
  addPortraitState(window, card)
end

return Card
