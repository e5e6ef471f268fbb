# The About box and its link label.
add_library(morx_about STATIC
  ${CMAKE_CURRENT_LIST_DIR}/llabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tform2.cpp)
set_target_properties(morx_about PROPERTIES
  AUTOMOC ON
  AUTOUIC ON
  AUTOUIC_SEARCH_PATHS ${MORX_UI_DIR})
# The form's header holds its generated layout class, so users of the form need it too.
target_include_directories(morx_about PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/morx_about_autogen/include)
target_link_libraries(morx_about PUBLIC Qt6::Widgets)
