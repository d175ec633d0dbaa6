-- The game's toast and two-button message box, with Lua functions for the buttons.
local Dialog = {}

local TAG = "lua_msglayer"
local INFO = 3

local answers = {}

function Dialog.tell(text) LuaManager:getInstance():showTipsLayer(text, INFO) end

function Dialog.ask(text, firstCaption, onFirst, secondCaption, onSecond)
  answers = { onFirst, onSecond }
  LuaManager:getInstance():showMsgTwoLayer(text, firstCaption, secondCaption, TAG)
end

local function answer(index)
  local chosen = answers[index]
  answers = {}
  LuaManager:getInstance():closeModalLayer(TAG)
  if chosen then chosen() end
end

function Dialog.onFirstButton() answer(1) end
function Dialog.onSecondButton() answer(2) end

return Dialog
