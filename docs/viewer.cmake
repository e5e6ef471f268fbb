# The document viewer.
add_library(morx_viewer STATIC ${CMAKE_CURRENT_LIST_DIR}/tform4.cpp)
set_target_properties(morx_viewer PROPERTIES
  AUTOMOC ON
  AUTOUIC ON
  AUTOUIC_SEARCH_PATHS ${MORX_UI_DIR})
# The form's header holds its generated layout class, so users of the form need it too.
target_include_directories(morx_viewer PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/morx_viewer_autogen/include)
target_link_libraries(morx_viewer PUBLIC morx_rtf Qt6::Widgets Qt6::PrintSupport)
