# 32-bit x86 Linux, cross-built with Debian's g++-i686-linux-gnu; tests under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CRAMER_TRIPLET i686-linux-gnu)
set(CRAMER_QEMU_ARCH i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
