# The RTF reader on a 2 MB document against QTextDocument::setHtml on the same content.
add_executable(bench_rtf ${CMAKE_CURRENT_LIST_DIR}/bench_rtf.cpp)
target_compile_definitions(bench_rtf PRIVATE MORX_RESOURCES_DIR="${CMAKE_SOURCE_DIR}/resources")
target_link_libraries(bench_rtf PRIVATE morx_rtf)
