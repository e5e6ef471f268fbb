# Shared by the build helpers in forms.cmake and tests.cmake.

# Stops the configuration when a helper gets an argument it does not know or a library
# that does not exist, rather than passing either on to the linker.
function(morx_check_helper_arguments target unparsed libraries)
  if(unparsed)
    message(FATAL_ERROR "${target}: unknown arguments ${unparsed}")
  endif()
  foreach(library IN LISTS libraries)
    if(NOT TARGET ${library})
      message(FATAL_ERROR "${target}: no library target ${library}")
    endif()
  endforeach()
endfunction()
