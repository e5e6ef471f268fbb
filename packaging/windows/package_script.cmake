# Script mode (see portable_folder.cmake): BUILD_DIR, OUT_DIR, VERSION, STRIP, MAKENSIS,
# INSTALLER, ICON, WIXL, MSIBUILD, MSI_SOURCE. Writes OUT_DIR/morx/,
# OUT_DIR/morx-VERSION-windows-x64.zip, OUT_DIR/morx-VERSION-setup.exe and
# OUT_DIR/morx-VERSION-windows-x64.msi.

set(folder ${OUT_DIR}/morx)
file(REMOVE_RECURSE ${folder})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${folder}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
# Debian's MinGW runtime and the Qt build carry their symbols; the user needs none of them.
file(GLOB_RECURSE binaries ${folder}/*.exe ${folder}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${binaries} COMMAND_ERROR_IS_FATAL ANY)

set(zip ${OUT_DIR}/morx-${VERSION}-windows-x64.zip)
file(REMOVE ${zip})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip morx
                WORKING_DIRECTORY ${OUT_DIR} COMMAND_ERROR_IS_FATAL ANY)

# The installer copies exactly these files and its uninstaller removes exactly these, so that
# MORX.CFG, which the program writes beside itself, stays.
file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
list(SORT files)
set(install_lines)
set(remove_lines)
set(dirs)
set(current_dir "-")
foreach(file ${files})
  get_filename_component(dir ${file} DIRECTORY)
  string(REPLACE "/" "\\" windows_file "${file}")
  string(REPLACE "/" "\\" windows_dir "${dir}")
  if(NOT "${dir}" STREQUAL "${current_dir}")
    if(dir)
      string(APPEND install_lines "  SetOutPath \"$INSTDIR\\${windows_dir}\"\n")
    else()
      string(APPEND install_lines "  SetOutPath \"$INSTDIR\"\n")
    endif()
    set(current_dir "${dir}")
    while(dir)
      list(APPEND dirs ${dir})
      get_filename_component(dir ${dir} DIRECTORY)
    endwhile()
  endif()
  string(APPEND install_lines "  File \"${folder}/${file}\"\n")
  string(APPEND remove_lines "  Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
# Folders deepest first, each removed only when empty.
list(REMOVE_DUPLICATES dirs)
list(SORT dirs ORDER DESCENDING)
foreach(dir ${dirs})
  string(REPLACE "/" "\\" dir "${dir}")
  string(APPEND remove_lines "  RMDir \"$INSTDIR\\${dir}\"\n")
endforeach()
set(lists ${BUILD_DIR}/installer-files)
file(WRITE ${lists}/install_files.nsh "${install_lines}")
file(WRITE ${lists}/remove_files.nsh "${remove_lines}")

# What the installed folder takes, in KiB as the list of installed programs shows it.
set(bytes 0)
foreach(file ${files})
  file(SIZE ${folder}/${file} size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR size_kb "(${bytes} + 1023) / 1024")

set(setup ${OUT_DIR}/morx-${VERSION}-setup.exe)
execute_process(COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -NOCD
                        -DVERSION=${VERSION} -DOUTFILE=${setup} -DICON=${ICON} -DFILES=${lists} -DSIZE_KB=${size_kb}
                        ${INSTALLER}
                COMMAND_ERROR_IS_FATAL ANY)
set(FOLDER ${folder})
set(MSI ${OUT_DIR}/morx-${VERSION}-windows-x64.msi)
set(WORK_DIR ${BUILD_DIR}/msi)
include(${CMAKE_CURRENT_LIST_DIR}/msi_package.cmake)

message(STATUS "Portable folder: ${folder}")
message(STATUS "Zip: ${zip}")
message(STATUS "Installer: ${setup}")
message(STATUS "MSI package: ${MSI}")
