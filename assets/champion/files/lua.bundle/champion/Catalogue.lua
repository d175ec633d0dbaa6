-- The opponents and their stages, as one road: each stage knows its card and its neighbours.
local Catalogue = { cards = require "champion.CardData", stages = {} }

local previous
for _, card in ipairs(Catalogue.cards) do
  for _, stage in ipairs(card.stages) do
    stage.card, stage.previous = card, previous
    if previous then previous.next = stage end
    Catalogue.stages[stage.mapName] = stage
    previous = stage
  end
end

return Catalogue
