# The user install on Linux. The program is a self-contained folder: the executable finds its
# documents and keeps MORX.CFG beside itself, so it is installed where the user can write, by
# default ~/.local/opt/morx. Around the folder, in the user's own XDG folders (read when
# `cmake --install` runs): the desktop entry and icons, the AppStream metadata, the manual page
# and bash completion of morx-table, and the link ~/.local/bin/morx-table that puts it on PATH.
# The folder keeps a manifest of all of it and the `uninstall` script that reads it.

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local/opt/morx" CACHE PATH "Installation folder" FORCE)
endif()

set(MORX_APPSTREAM_ID example.morx.morx)  # the reversed morx.example domain
set(MORX_RELEASE_DATE 2026-12-20)         # of this version, as the About box gives it

# Refused before anything is written.
install(SCRIPT ${CMAKE_SOURCE_DIR}/packaging/linux/before_install.cmake)

# The program folder.
install(TARGETS morx morx-table morx-table-chart RUNTIME DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/resources/Help.rtf ${CMAKE_SOURCE_DIR}/resources/Metod.rtf DESTINATION .)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/packaging/linux/uninstall DESTINATION .)

# The pieces in the user's folders, then the manifest of everything installed; it runs last.
configure_file(${CMAKE_SOURCE_DIR}/packaging/linux/morx.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${MORX_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/linux/user_folders.cmake.in
               ${CMAKE_BINARY_DIR}/install_user_folders.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/install_user_folders.cmake)

# `cmake --build build --target uninstall` runs the uninstall script of the latest install.
configure_file(${CMAKE_SOURCE_DIR}/packaging/linux/uninstall_last.cmake.in ${CMAKE_BINARY_DIR}/uninstall.cmake @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/uninstall.cmake)
