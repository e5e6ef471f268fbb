# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (GCC, posix threads, msvcrt).
# Used for the Qt build and for the program itself; CMAKE_PREFIX_PATH names the cross-built Qt.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MORX_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MORX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MORX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MORX_MINGW_TRIPLET}-windres)

# Headers, libraries and packages come from the MinGW sysroot and the prefixes given in
# CMAKE_PREFIX_PATH (the cross-built Qt) only; programs (moc, uic, rcc) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${MORX_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
