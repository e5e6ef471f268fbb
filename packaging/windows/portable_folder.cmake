# The Windows program is one portable folder: the executables with their documents, the Qt
# libraries and the plugins they load, Qt's Russian translation and the MinGW runtime, so that
# it runs from wherever it is unpacked and keeps MORX.CFG beside morx.exe. The target
# morx-windows-package lays the folder out in MORX_PACKAGE_DIR/morx, zips it and builds the
# per-user installer and the MSI package from it.

include(${CMAKE_CURRENT_LIST_DIR}/program_resources.cmake)

install(TARGETS morx morx-table morx-table-chart RUNTIME DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/resources/Help.rtf ${CMAKE_SOURCE_DIR}/resources/Metod.rtf DESTINATION .)
install(FILES ${MORX_MINGW_RUNTIME_DLLS} DESTINATION .)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport DESTINATION .)
# Only the plugins the program loads: the platform, the native style, the ICO reader of the
# window icon and the JPEG reader of the documents' pictures (BMP and PNG are built into Qt).
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin DESTINATION plugins/platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin DESTINATION plugins/styles)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QICOPlugin Qt6::QJpegPlugin DESTINATION plugins/imageformats)
# Qt's own texts in Russian, which the program loads from Qt's translations folder.
find_file(MORX_QTBASE_RU qtbase_ru.qm PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${MORX_QTBASE_RU} DESTINATION translations)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)
# The wall chart's face, which Windows does not have, with its licence (free to redistribute).
install(FILES /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
        DESTINATION fonts)
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION fonts RENAME DejaVu-LICENSE.txt)

find_program(MORX_MAKENSIS makensis REQUIRED)
find_program(MORX_WIXL wixl REQUIRED)
find_program(MORX_MSIBUILD msibuild REQUIRED)
add_custom_target(morx-windows-package
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DOUT_DIR=${MORX_PACKAGE_DIR}
          -DVERSION=${PROJECT_VERSION} -DSTRIP=${CMAKE_STRIP} -DMAKENSIS=${MORX_MAKENSIS}
          -DINSTALLER=${CMAKE_CURRENT_LIST_DIR}/installer.nsi
          -DWIXL=${MORX_WIXL} -DMSIBUILD=${MORX_MSIBUILD}
          -DMSI_SOURCE=${CMAKE_CURRENT_LIST_DIR}/installer.wxs
          -DICON=${CMAKE_SOURCE_DIR}/resources/images/program-windows.ico
          -P ${CMAKE_CURRENT_LIST_DIR}/package_script.cmake
  DEPENDS morx morx-table morx-table-chart
  COMMENT "Laying out the portable folder, the zip, the installer and the MSI package"
  VERBATIM)
