# Run by `cmake --install` before anything is written. The folder's path goes verbatim into the
# desktop entry's Exec line, the manual page, the completion script and the manifest, so it
# must hold none of the characters those read as code or as a separator (CMake's lists too).
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  message(FATAL_ERROR "Установка для пользователя пишет прямо в его папки; DESTDIR не поддерживается.")
endif()
if("$ENV{HOME}" STREQUAL "")
  message(FATAL_ERROR "HOME не задан: непонятно, куда ставить ярлык, значки и ссылку.")
endif()
if(NOT IS_ABSOLUTE "${CMAKE_INSTALL_PREFIX}")
  message(FATAL_ERROR "Папка установки \"${CMAKE_INSTALL_PREFIX}\" должна быть задана полным путем.")
endif()
if(CMAKE_INSTALL_PREFIX MATCHES "[\"`$\\%;\t\n]|\\[|]")
  message(FATAL_ERROR "В пути папки установки \"${CMAKE_INSTALL_PREFIX}\" есть знак, который ярлык, "
                      "оболочка или CMake прочтут по-своему (\" ` $ \\ % ; [ ], табуляция, перевод строки).")
endif()

# The folders above the program folder that the install is about to create; the manifest lists
# them so that the uninstall removes them again when it leaves them empty.
include("${CMAKE_CURRENT_LIST_DIR}/new_directories.cmake")
set(morx_new_directories "")
get_filename_component(morx_parent "${CMAKE_INSTALL_PREFIX}" DIRECTORY)
morx_note_new_directories("${morx_parent}")
