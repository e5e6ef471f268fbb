# The MSI package of a portable folder, in script mode or included by package_script.cmake:
# wixl compiles installer.wxs with the list of the folder's files written here;
# msibuild then gives the database the code page 1251 and sets the Russian strings, which wixl
# would have written empty.
# Takes FOLDER (the portable folder), MSI (the package to write), WORK_DIR (emptied first),
# VERSION, ICON, WIXL, MSIBUILD, MSI_SOURCE (installer.wxs).

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
# wixl takes the sources' paths relative to the folder it runs in: the portable folder's parent.
get_filename_component(parent ${FOLDER} DIRECTORY)
get_filename_component(name ${FOLDER} NAME)

# One component per file, each folder a Directory of its own and the top folder's files right
# in INSTALLDIR: then uninstalling removes every folder that the package made and that is left
# empty, down from INSTALLDIR, as Windows Installer removes the folders of its components.
# The identifiers come from the paths, so that a file keeps its component from version to
# version and an upgrade replaces it.
function(msi_directory dir indent out)
  set(text "")
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${FOLDER}/${dir} ${FOLDER}/${dir}/*)
  list(SORT entries)
  foreach(entry ${entries})
    if(dir)
      set(path ${dir}/${entry})
    else()
      set(path ${entry})
    endif()
    string(MD5 id "${path}")
    if(IS_DIRECTORY ${FOLDER}/${path})
      msi_directory(${path} "${indent}  " inner)
      string(APPEND text "${indent}<Directory Id=\"d${id}\" Name=\"${entry}\">\n${inner}${indent}</Directory>\n")
    else()
      string(APPEND text "${indent}<Component Id=\"c${id}\" Guid=\"*\" Win64=\"yes\"><File Id=\"f${id}\" "
                         "KeyPath=\"yes\" Source=\"${name}/${path}\"/></Component>\n")
      set_property(GLOBAL APPEND PROPERTY msi_components c${id})
    endif()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
set_property(GLOBAL PROPERTY msi_components "")
msi_directory("" "      " tree)
get_property(components GLOBAL PROPERTY msi_components)
list(TRANSFORM components REPLACE "(.+)" "      <ComponentRef Id=\"\\1\"/>")
string(REPLACE ";" "\n" components "${components}")
file(WRITE ${WORK_DIR}/files.wxs "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
  <Fragment>
    <DirectoryRef Id=\"INSTALLDIR\">
${tree}    </DirectoryRef>
  </Fragment>
  <Fragment>
    <ComponentGroup Id=\"ProgramFiles\">
${components}
    </ComponentGroup>
  </Fragment>
</Wix>
")
file(COPY_FILE ${ICON} ${WORK_DIR}/program.ico)
file(RELATIVE_PATH icon ${parent} ${WORK_DIR}/program.ico)
file(REMOVE ${MSI})
execute_process(COMMAND ${WIXL} -a x64 -D VERSION=${VERSION} -D ICON=${icon}
                        -o ${MSI} ${MSI_SOURCE} ${WORK_DIR}/files.wxs
                WORKING_DIRECTORY ${parent} COMMAND_ERROR_IS_FATAL ANY)

# The strings as the list of installed programs and the Start menu show them, the same as the
# per-user installer's.
set(product "Подбор съемников подшипников")
file(WRITE ${WORK_DIR}/_ForceCodepage.idt "\r\n\r\n1251\t_ForceCodepage\r\n")
execute_process(COMMAND ${MSIBUILD} ${MSI} -i ${WORK_DIR}/_ForceCodepage.idt
  -q "UPDATE `Property` SET `Value` = '${product}' WHERE `Property` = 'ProductName'"
  -q "UPDATE `Property` SET `Value` = 'команда проекта МОРКС' WHERE `Property` = 'Manufacturer'"
  -q "UPDATE `Shortcut` SET `Name` = 'morx|${product}' WHERE `Shortcut` = 'ProgramShortcut'"
  -q "UPDATE `LaunchCondition` SET `Description` = 'Установлена более новая версия программы «${product}».' WHERE `Condition` = 'NOT WIX_DOWNGRADE_DETECTED'"
  COMMAND_ERROR_IS_FATAL ANY)
