# Every library is a Debian package; scripts/packages.sh lists them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest CONFIG QUIET)
find_package(benchmark QUIET)

function(import_library name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

import_library(crypto libcrypto)
import_library(curl libcurl)
import_library(fluidsynth fluidsynth)
import_library(freetype freetype2)
import_library(gles glesv2 egl)
import_library(microhttpd libmicrohttpd)
import_library(pq libpq)
import_library(pugixml pugixml)
import_library(rsvg librsvg-2.0)
import_library(sdl sdl2 SDL2_mixer)
import_library(sigc sigc++-3.0)
import_library(sqlite sqlite3)
import_library(stb stb)

# These come without a usable pkg-config file.
add_library(lib::tinygltf INTERFACE IMPORTED GLOBAL)
target_link_libraries(lib::tinygltf INTERFACE tinygltf)

find_path(RECAST_INCLUDE_DIR DetourNavMesh.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(lib::recast INTERFACE IMPORTED GLOBAL)
target_include_directories(lib::recast INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(lib::recast INTERFACE Recast Detour DetourCrowd)
