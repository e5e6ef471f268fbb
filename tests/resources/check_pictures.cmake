# Draws every picture afresh into OUT and compares it byte for byte with the committed
# file in EXPECTED, so that a changed drawing cannot go out without its pictures.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${PICGEN} ${OUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "morx-picgen failed: ${failed}")
endif()
file(GLOB drawn RELATIVE ${OUT} ${OUT}/*)
file(GLOB committed RELATIVE ${EXPECTED} ${EXPECTED}/*)
if(NOT drawn STREQUAL committed)
  message(FATAL_ERROR "drawn files (${drawn}) differ from the committed ones (${committed})")
endif()
foreach(name ${drawn})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${EXPECTED}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${name} is not what morx-picgen draws: rebuild the target morx-pictures")
  endif()
endforeach()
