# The Windows resources of each shipped program: its icon, its version information (name,
# version, description, maker) and its application manifest. The version is the project's.
#
# morx_windows_resources(<target> DESCRIPTION <text> [UTF8_CODE_PAGE])
#
# UTF8_CODE_PAGE makes UTF-8 the program's ANSI code page (Windows 10 1903 and later), so that
# every narrow string the program hands to Windows or the C runtime is UTF-8, as on Linux. Only
# the table programs take it: they read their command line as UTF-8 already and write nothing
# in the user's code page. The desktop program keeps the user's code page for whatever the
# toolkit converts in it.

set(MORX_RC_PRODUCT "Подбор съемников подшипников")
set(MORX_RC_HOLDER "команда проекта МОРКС")  # as the About box names it
set(MORX_RC_YEAR 2026)

function(morx_windows_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "UTF8_CODE_PAGE" "DESCRIPTION" "")
  morx_check_helper_arguments(${target} "${arg_UNPARSED_ARGUMENTS}" "")
  set(MORX_RC_NAME ${target})
  set(MORX_RC_FILE ${target}.exe)
  set(MORX_RC_DESCRIPTION "${arg_DESCRIPTION}")
  string(REPLACE "." "," MORX_RC_VERSION_COMMAS "${PROJECT_VERSION},0")
  set(MORX_RC_VERSION_DOTS "${PROJECT_VERSION}.0")
  set(MORX_RC_ICON_LINE "IDI_ICON1 ICON \"${CMAKE_SOURCE_DIR}/resources/images/program-windows.ico\"")
  set(MORX_RC_CODE_PAGE "")
  if(arg_UTF8_CODE_PAGE)
    set(MORX_RC_CODE_PAGE "\n      <activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8</activeCodePage>")
  endif()
  set(dir ${CMAKE_BINARY_DIR}/windows-resources/${target})
  set(MORX_RC_MANIFEST ${dir}/${target}.manifest)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program.manifest.in ${MORX_RC_MANIFEST} @ONLY)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program.rc.in ${dir}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${dir}/${target}.rc)
  # The resource compiler does not see that the manifest and the icon are read.
  set_source_files_properties(${dir}/${target}.rc TARGET_DIRECTORY ${target} PROPERTIES
    OBJECT_DEPENDS "${MORX_RC_MANIFEST};${CMAKE_SOURCE_DIR}/resources/images/program-windows.ico")
endfunction()

morx_windows_resources(morx DESCRIPTION "Подбор съемников подшипников качения")
morx_windows_resources(morx-table DESCRIPTION "Таблица подбора съемников и настенный график" UTF8_CODE_PAGE)
morx_windows_resources(morx-table-chart DESCRIPTION "Настенный график подбора съемников в PDF" UTF8_CODE_PAGE)
