# morx_add_form(<library> UI <file.ui>... SOURCES <file.cpp>... [LINK <library>...])
#
# A window's library: its classes, its layouts from resources/ (AUTOUIC finds them there),
# AUTOMOC, and Qt Widgets. A form's header includes its generated layout class (ui_*.h),
# so the autogen include folder is public: every user of the form compiles that header too.
function(morx_add_form library)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "UI;SOURCES;LINK")
  morx_check_helper_arguments(${library} "${arg_UNPARSED_ARGUMENTS}" "${arg_LINK}")
  list(TRANSFORM arg_UI PREPEND ${MORX_UI_DIR}/)
  add_library(${library} STATIC ${arg_SOURCES} ${arg_UI})
  set_target_properties(${library} PROPERTIES
    AUTOMOC ON
    AUTOUIC ON
    AUTOUIC_SEARCH_PATHS ${MORX_UI_DIR})
  target_include_directories(${library} PUBLIC
    ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/${library}_autogen/include)
  target_link_libraries(${library} PUBLIC ${arg_LINK} Qt6::Widgets)
endfunction()
