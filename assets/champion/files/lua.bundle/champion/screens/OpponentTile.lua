-- An opponent as a tall button: face, name, and the stars won against them.
local Progress = require "champion.Progress"
local Ui = require "champion.Ui"

local OpponentTile = {}

function OpponentTile.add(parent, card, place, onClick)
  local open = Progress.isOpen(card.stages[1])
  local picture = open and ("Road_Card_%d.png"):format(card.frame) or "Road_Card_Locked.png"
  local tile = Ui.pictureButton(parent, picture, "", place, onClick)
  local x = tile:getWidth() / 2
  Ui.portrait(tile, card, { x, 254, scale = 1.15 }, not open)
  Ui.label(tile, Ui.text(card.nameKey), { x, 126 }, { size = 24, width = 176 })
  Ui.label(tile, Ui.text(card.titleKey), { x, 96 }, { size = 18, color = Ui.PALE, width = 176 })
  if not open then
    Ui.sprite(tile, "Common_Lock.png", { x, 50, scale = 0.7 })
    return
  end
  Ui.sprite(tile, "Road_Star_On.png", { x - 44, 50, scale = 0.34 })
  Ui.label(tile, ("%d / %d"):format(Progress.cardStars(card), #card.stages * Progress.MOST_STARS), { x + 20, 49 },
    { size = 23, color = Ui.GOLD })
end

return OpponentTile
