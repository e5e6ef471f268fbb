# The program is a self-contained folder: the executable finds its documents and keeps
# MORX.CFG beside itself, so it is installed where the user can write, by default
# ~/.local/opt/morx. A desktop entry and the icon go into the user's XDG data folder
# (read when `cmake --install` runs), so that the program appears in the desktop's menu.

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local/opt/morx" CACHE PATH "Installation folder" FORCE)
endif()

install(TARGETS morx morx-table morx-table-chart RUNTIME DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/resources/Help.rtf ${CMAKE_SOURCE_DIR}/resources/Metod.rtf DESTINATION .)

set(MORX_DESKTOP_TEMPLATE ${CMAKE_SOURCE_DIR}/resources/morx.desktop.in)
set(MORX_ICON_DIR ${CMAKE_SOURCE_DIR}/resources/images)
install(CODE "
  set(data_home \"\$ENV{XDG_DATA_HOME}\")
  if(data_home STREQUAL \"\")
    set(data_home \"\$ENV{HOME}/.local/share\")
  endif()
  set(MORX_EXEC \"\${CMAKE_INSTALL_PREFIX}/morx\")
  configure_file(\"${MORX_DESKTOP_TEMPLATE}\" \"${CMAKE_BINARY_DIR}/morx.desktop\" @ONLY)
  file(INSTALL \"${CMAKE_BINARY_DIR}/morx.desktop\" DESTINATION \"\${data_home}/applications\")
  foreach(size 32 48 64 128)
    if(size EQUAL 32)
      set(icon \"${MORX_ICON_DIR}/program.png\")
    else()
      set(icon \"${MORX_ICON_DIR}/program-\${size}.png\")
    endif()
    file(INSTALL \"\${icon}\" DESTINATION \"\${data_home}/icons/hicolor/\${size}x\${size}/apps\"
         RENAME morx.png)
  endforeach()
")

# Removes exactly what the install wrote (its manifest); MORX.CFG is never part of it.
configure_file(${CMAKE_SOURCE_DIR}/cmake/uninstall.cmake.in ${CMAKE_BINARY_DIR}/uninstall.cmake @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/uninstall.cmake)
