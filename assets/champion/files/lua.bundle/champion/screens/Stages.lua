-- One opponent's stages, with their stars and locks.
local Card = require "champion.screens.Card"
local Dialog = require "champion.Dialog"
local Page = require "champion.screens.Page"
local Progress = require "champion.Progress"
local Tile = require "champion.screens.OpponentTile"
local Ui = require "champion.Ui"

local Stages = {}

local SCREEN = "FaceType_CpLvLayer"
local COLUMNS, PITCH_X, PITCH_Y = 3, 218, 248

local KINDS = {
  normal = { picture = "Road_Mode_Duel.png", key = "KEY_ROAD_MODE_DUEL" },
  boss = { picture = "Road_Mode_Boss.png", key = "KEY_ROAD_MODE_BOSS" },
  new_puzzle = { picture = "Road_Mode_Puzzle.png", key = "KEY_ROAD_MODE_PUZZLE" },
  lightning = { picture = "Road_Mode_Lightning.png", key = "KEY_ROAD_MODE_LIGHTNING" },
  ["N14-1"] = { picture = "Road_Mode_Endless.png", key = "KEY_ROAD_MODE_ENDLESS" },
}

local function addStage(parent, stage, place, play)
  local open, kind = Progress.isOpen(stage), KINDS[stage.boss and "boss" or stage.mode]
  local tile = Ui.pictureButton(parent, open and "Road_Stage.png" or "Road_Stage_Locked.png", "", place, function()
    if open then return play(stage) end
    Dialog.tell(Ui.text("KEY_ROAD_WIN_FIRST"))
  end)
  local x = tile:getWidth() / 2
  Ui.sprite(tile, kind.picture, { x, 162 }):setGrey(not open)
  Ui.label(tile, stage.level, { 30, 199 }, { size = 24, color = open and Ui.GOLD or Ui.PALE })
  Ui.label(tile, Ui.text(stage.nameKey), { x, 94 }, { size = 21, width = 184 })
  Ui.label(tile, Ui.text(kind.key), { x, 69 }, { size = 16, color = Ui.PALE, width = 184 })
  if open then
    Ui.stars(tile, Progress.stars(stage), { x, 34, scale = 0.34 })
  else
    Ui.sprite(tile, "Common_Lock.png", { x, 36, scale = 0.55 })
  end
  if open and not Progress.isWon(stage) then Page.beckon(tile, { tile:getWidth() - 34, 204 }) end
end

-- `handlers` has play(stage) and back().
function Stages.show(card, handlers)
  local page = Page.show("CpLvLayer", SCREEN, Ui.text(card.nameKey), handlers.back)
  local middle = Ui.group(page, { engine.width() / 2, engine.height() / 2 - 36 })
  Tile.add(middle, card, { -348, 0, name = "Opponent" }, function()
    Card.show(card, function() Ui.setScreen(SCREEN) end)
  end)
  for index, stage in ipairs(card.stages) do
    local column, row = (index - 1) % COLUMNS, math.floor((index - 1) / COLUMNS)
    addStage(middle, stage, { -90 + column * PITCH_X, (0.5 - row) * PITCH_Y, name = "Stage_" .. stage.mapName },
      handlers.play)
  end
end

return Stages
