# The splash screen, driven through its real widgets on the offscreen platform.
add_executable(test_splash ${CMAKE_CURRENT_LIST_DIR}/test_splash.cpp)
set_target_properties(test_splash PROPERTIES AUTOMOC ON)
target_link_libraries(test_splash PRIVATE morx_splash morx_resources Qt6::Test)
add_test(NAME test_splash COMMAND test_splash)
# A modal loop that fails to end would hang; the timeout turns that into a failure.
set_tests_properties(test_splash PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
