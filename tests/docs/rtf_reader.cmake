# The RTF reader's tests: snippets, hostile input and the two shipped documents.
add_executable(test_rtf_reader ${CMAKE_CURRENT_LIST_DIR}/test_rtf_reader.cpp)
set_target_properties(test_rtf_reader PROPERTIES AUTOMOC ON)
target_compile_definitions(test_rtf_reader PRIVATE MORX_RESOURCES_DIR="${CMAKE_SOURCE_DIR}/resources")
target_link_libraries(test_rtf_reader PRIVATE morx_rtf Qt6::Test)
target_include_directories(test_rtf_reader PRIVATE ${CMAKE_SOURCE_DIR})
add_test(NAME test_rtf_reader COMMAND test_rtf_reader)
set_tests_properties(test_rtf_reader PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
