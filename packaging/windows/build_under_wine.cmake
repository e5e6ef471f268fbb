# The Windows build (cross-compiled with mingw-w64-x86_64.cmake beside it): GoogleTest built from
# Debian's sources, and every test program run under Wine through a runner that this
# configuration writes, so that a plain `ctest` in the build folder works.

set(INSTALL_GTEST OFF CACHE BOOL "GoogleTest is built for the tests only" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# The MinGW runtime DLLs the programs and Qt load; the runner and the portable folder need them.
set(MORX_MINGW_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  get_filename_component(path ${path} REALPATH)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "The MinGW runtime ${dll} is missing")
  endif()
  list(APPEND MORX_MINGW_RUNTIME_DLLS ${path})
endforeach()

# The runner finds the DLLs through Wine's search path: Qt's and the runtime's folders.
set(MORX_WINE_DLL_DIRS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
foreach(dll ${MORX_MINGW_RUNTIME_DLLS})
  get_filename_component(dir ${dll} DIRECTORY)
  list(APPEND MORX_WINE_DLL_DIRS ${dir})
endforeach()
list(REMOVE_DUPLICATES MORX_WINE_DLL_DIRS)
list(TRANSFORM MORX_WINE_DLL_DIRS PREPEND "Z:")
list(JOIN MORX_WINE_DLL_DIRS ";" MORX_WINEPATH)
string(REPLACE "/" "\\" MORX_WINEPATH "${MORX_WINEPATH}")
set(MORX_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine CACHE PATH "Wine prefix the tests run in")
set(MORX_PACKAGE_DIR ${CMAKE_BINARY_DIR} CACHE PATH "Where the portable folder, the zip and the installer go")
# The offscreen platform reads the fonts of one folder: links to the faces the layouts map to.
set(MORX_FONTS_DIR ${CMAKE_BINARY_DIR}/fonts)
file(MAKE_DIRECTORY ${MORX_FONTS_DIR})
foreach(family "Liberation Sans" "DejaVu Sans" "URW Bookman")
  execute_process(COMMAND fc-list -f "%{file}\n" "${family}" OUTPUT_VARIABLE files COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" files "${files}")
  foreach(file ${files})
    get_filename_component(name ${file} NAME)
    file(CREATE_LINK ${file} ${MORX_FONTS_DIR}/${name} SYMBOLIC)
  endforeach()
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

# The host's rcc would compress resources with zstd, which the Windows Qt is built without.
set(CMAKE_AUTORCC_OPTIONS --no-zstd)
