# The RTF reader behind the document viewer.
add_library(morx_rtf STATIC
  ${CMAKE_CURRENT_LIST_DIR}/rtf_code_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rtf_control_words.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rtf_document_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rtf_reader.cpp)
target_include_directories(morx_rtf PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(morx_rtf PUBLIC Qt6::Gui)
