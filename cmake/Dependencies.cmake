# The installed libraries, each as a target dep::<name>. packages.txt names their packages.

find_package(PkgConfig REQUIRED)

function(pelmora_dependency name)
  pkg_check_modules(pc_${name} QUIET REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
  add_library(dep::${name} ALIAS PkgConfig::pc_${name})
endfunction()

pelmora_dependency(sdl sdl2 SDL2_image SDL2_mixer)
pelmora_dependency(gles glesv2)
pelmora_dependency(freetype freetype2)
pelmora_dependency(fmt fmt)
pelmora_dependency(curl libcurl)
pelmora_dependency(json jsoncpp)
pelmora_dependency(xml tinyxml2)
pelmora_dependency(zip minizip zlib)
pelmora_dependency(sqlite sqlite3)
pelmora_dependency(crypto libcrypto)
pelmora_dependency(ssl libssl libcrypto)
pelmora_dependency(lua luajit)
pelmora_dependency(httplib cpp-httplib)
pelmora_dependency(png libpng)
pelmora_dependency(x11 x11)

# Its pkg-config file would bring in a second Lua beside LuaJIT.
find_library(PELMORA_CJSON lua5.1-cjson REQUIRED)
add_library(dep::cjson UNKNOWN IMPORTED GLOBAL)
set_target_properties(dep::cjson PROPERTIES IMPORTED_LOCATION ${PELMORA_CJSON} INTERFACE_LINK_LIBRARIES dep::lua)

# Likewise.
find_library(PELMORA_TOLUA tolua++5.1 REQUIRED)
add_library(dep::tolua UNKNOWN IMPORTED GLOBAL)
set_target_properties(dep::tolua PROPERTIES IMPORTED_LOCATION ${PELMORA_TOLUA} INTERFACE_LINK_LIBRARIES dep::lua)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Debian's own interpreter, which sees Debian's Python modules.
find_program(PELMORA_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

# SDL's feature-test macros are implied by C++ already, and defining them again would void the precompiled headers.
set_property(TARGET PkgConfig::pc_sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")
