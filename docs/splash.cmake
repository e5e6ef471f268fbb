# The splash screen TForm3_d.
add_library(morx_splash STATIC
  ${CMAKE_CURRENT_LIST_DIR}/tform3_d.cpp
  ${MORX_UI_DIR}/tform3_d.ui)
set_target_properties(morx_splash PROPERTIES
  AUTOMOC ON
  AUTOUIC ON
  AUTOUIC_SEARCH_PATHS ${MORX_UI_DIR})
# The form's header holds its generated layout class, so users of the form need it too.
target_include_directories(morx_splash PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/morx_splash_autogen/include)
target_link_libraries(morx_splash PUBLIC Qt6::Widgets)
