# Test programs, one convention for all: the target <module>_<thing>_test, and CTest names
# that begin with "<module>." so that `ctest -R '^<module>\.'` runs one module.
include(GoogleTest)

# morx_add_qt_test(<module> <thing> SOURCES <file>... [LINK <library>...] [TIMEOUT <seconds>])
#
# A Qt Test program (AUTOMOC for its test class) run as the one CTest test <module>.<thing>
# on the offscreen platform. A TIMEOUT turns a modal loop that never ends into a failure.
function(morx_add_qt_test module thing)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TIMEOUT" "SOURCES;LINK")
  set(target ${module}_${thing}_test)
  morx_check_helper_arguments(${target} "${arg_UNPARSED_ARGUMENTS}" "${arg_LINK}")
  add_executable(${target} ${arg_SOURCES})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_link_libraries(${target} PRIVATE ${arg_LINK} Qt6::Test)
  add_test(NAME ${module}.${thing} COMMAND ${target})
  set_tests_properties(${module}.${thing} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  if(arg_TIMEOUT)
    set_tests_properties(${module}.${thing} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()

# morx_add_gtest(<module> <thing> SOURCES <file>... [LINK <library>...] [GUI])
#
# A GoogleTest program whose tests CTest lists as <module>.<Suite>.<Test>. GUI gives it the
# main() of tests/support/gui_gtest_main.cpp, which starts a QGuiApplication, and runs it on
# the offscreen platform; without it, gtest_main.
function(morx_add_gtest module thing)
  cmake_parse_arguments(PARSE_ARGV 2 arg "GUI" "" "SOURCES;LINK")
  set(target ${module}_${thing}_test)
  morx_check_helper_arguments(${target} "${arg_UNPARSED_ARGUMENTS}" "${arg_LINK}")
  if(arg_GUI)
    add_executable(${target} ${arg_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/gui_gtest_main.cpp)
    target_link_libraries(${target} PRIVATE ${arg_LINK} Qt6::Gui GTest::gtest)
    set(environment PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  else()
    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${arg_LINK} GTest::gtest_main)
    set(environment)
  endif()
  # Listing the tests may first start Wine for the Windows build, which takes seconds.
  gtest_discover_tests(${target} TEST_PREFIX "${module}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 ${environment})
endfunction()

# morx_add_command_test(<module> <thing> COMMAND <program> <argument>... [TIMEOUT <seconds>])
#
# A check that is a whole program or script (the installers, the packaged folder, the committed
# pictures), run as the CTest test <module>.<thing>.
function(morx_add_command_test module thing)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TIMEOUT" "COMMAND")
  morx_check_helper_arguments(${module}.${thing} "${arg_UNPARSED_ARGUMENTS}" "")
  add_test(NAME ${module}.${thing} COMMAND ${arg_COMMAND})
  if(arg_TIMEOUT)
    set_tests_properties(${module}.${thing} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()
