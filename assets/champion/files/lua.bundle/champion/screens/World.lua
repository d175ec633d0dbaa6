-- The row of opponents.
local Catalogue = require "champion.Catalogue"
local Dialog = require "champion.Dialog"
local Page = require "champion.screens.Page"
local Progress = require "champion.Progress"
local Tile = require "champion.screens.OpponentTile"
local Ui = require "champion.Ui"

local World = {}

local PITCH, HEIGHT, MARGIN = 218, 480, 20

-- `handlers` has choose(card) and back().
function World.show(handlers)
  local page = Page.show("CpWorldLayer", "FaceType_CpWorldLayer", Ui.text("KEY_MODEL_CARD_WINERROAD"),
    handlers.back)
  local width, count = engine.width(), #Catalogue.cards
  local length = math.max(width, count * PITCH + 2 * MARGIN)
  local row = Ui.add(page, engine.newScrollView(width, HEIGHT, true), { 0, (engine.height() - HEIGHT) / 2 - 20 })
  row:setInnerSize(length, HEIGHT)

  for index, card in ipairs(Catalogue.cards) do
    local x, open = length / 2 + (index - (count + 1) / 2) * PITCH, Progress.isOpen(card.stages[1])
    Tile.add(row:content(), card, { x, HEIGHT / 2 - 10, name = "Card_" .. card.id }, function()
      if open then return handlers.choose(card) end
      Dialog.tell(Ui.text("KEY_ROAD_BEAT_FIRST", Ui.text(card.stages[1].previous.card.nameKey)))
    end)
    if open and not Progress.isWon(card.stages[#card.stages]) then
      Page.beckon(row:content(), { x, HEIGHT - 44 })
      row:setOffset(math.max(math.min(width / 2 - x, 0), width - length), 0)
    end
  end
end

return World
