local cjson = require "cjson"

local Json = { encode = cjson.encode }

-- Nil unless the text holds a JSON object or array.
function Json.decode(text)
  local parsed, value = pcall(cjson.decode, text)
  return parsed and type(value) == "table" and value or nil
end

return Json
