# Big-endian 64-bit IBM Z Linux, cross-built with Debian's g++-s390x-linux-gnu; tests under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CRAMER_TRIPLET s390x-linux-gnu)
set(CRAMER_QEMU_ARCH s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
