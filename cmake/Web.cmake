# The web build (emscripten): SDL2, Bullet and SQLite built by scripts/web-deps.sh into
# MR_WEB_DEPS; the header-only packages (nlohmann/json, CLI11, stb) from the host's
# /usr/include through links of their own folders only, so no host C library header
# is seen; OpenGL ES 3.0 from emscripten itself.
set(MR_WEB_DEPS "" CACHE PATH "Folder of the web libraries (the last line of scripts/web-deps.sh)")
if(NOT EXISTS "${MR_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "MR_WEB_DEPS must name the folder printed by scripts/web-deps.sh")
endif()

set(host_include "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${host_include}")
foreach(dir nlohmann CLI stb)
  if(NOT EXISTS "${host_include}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${host_include}/${dir}" SYMBOLIC)
  endif()
endforeach()

function(mr_web_library name)
  cmake_parse_arguments(L "" "" "INCLUDE;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${L_INCLUDE})
  target_link_libraries(${name} INTERFACE ${L_LIBS})
endfunction()

mr_web_library(SQLite::SQLite3 INCLUDE "${MR_WEB_DEPS}/include" LIBS "${MR_WEB_DEPS}/lib/libsqlite3.a")
mr_web_library(SDL2::SDL2 INCLUDE "${MR_WEB_DEPS}/include/SDL2" LIBS "${MR_WEB_DEPS}/lib/libSDL2.a")
mr_web_library(nlohmann_json::nlohmann_json INCLUDE "${host_include}")
mr_web_library(CLI11::CLI11 INCLUDE "${host_include}")
mr_web_library(PkgConfig::STB INCLUDE "${host_include}/stb")
set(BULLET_INCLUDE_DIRS "${MR_WEB_DEPS}/include/bullet")
set(BULLET_LIBRARIES "${MR_WEB_DEPS}/lib/libBulletDynamics.a" "${MR_WEB_DEPS}/lib/libBulletCollision.a"
                     "${MR_WEB_DEPS}/lib/libLinearMath.a")

# Routines, settings, regular expressions and the option parser catch exceptions.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
set(MR_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(MR_BUILD_BENCH OFF CACHE BOOL "" FORCE)
