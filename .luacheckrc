std = "luajit"
max_line_length = 120
read_globals = { "LuaManager", "engine", "act" }

-- The game calls these by name.
files["**/Main.lua"] = { allow_defined_top = true, ignore = { "131" } }
