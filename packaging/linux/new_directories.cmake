# Appends to morx_new_directories, outermost first, the folders that creating `directory` would
# create: it and its parents up to the first that exists.
function(morx_note_new_directories directory)
  set(missing "")
  while(NOT EXISTS "${directory}" AND NOT IS_SYMLINK "${directory}")
    list(PREPEND missing "${directory}")
    get_filename_component(directory "${directory}" DIRECTORY)
  endwhile()
  list(APPEND morx_new_directories ${missing})
  list(REMOVE_DUPLICATES morx_new_directories)
  set(morx_new_directories "${morx_new_directories}" PARENT_SCOPE)
endfunction()
