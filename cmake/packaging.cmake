# The manual page and the packages: a Debian package for each Linux
# processor (CPack's DEB generator) and a zip for Windows, each the same
# bytes from the same sources.
include(${CMAKE_CURRENT_LIST_DIR}/source_date.cmake)

set(CPACK_PACKAGE_NAME cramer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solve two linear equations in two unknowns by Cramer's rule")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cpack_stamp_times.cmake)
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack_project_config.cmake.in
               ${CMAKE_BINARY_DIR}/cpack_project_config.cmake.in @ONLY)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/cpack_project_config.cmake
     INPUT ${CMAKE_BINARY_DIR}/cpack_project_config.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack_project_config.cmake)

if(WIN32)
  install(FILES README.md LICENSE DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME cramer-${PROJECT_VERSION}-win64)
  include(CPack)
  return()
endif()

find_program(GZIP gzip REQUIRED)
set(man_page ${CMAKE_CURRENT_BINARY_DIR}/cramer.1.gz)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
# -n: no name or time stamp inside, so the same sources give the same bytes.
add_custom_command(OUTPUT ${man_page}
                   COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/doc/cramer.1 > ${man_page}
                   DEPENDS doc/cramer.1 VERBATIM)
add_custom_command(OUTPUT ${changelog}
                   COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/doc/changelog > ${changelog}
                   DEPENDS doc/changelog VERBATIM)
add_custom_target(cramer_docs ALL DEPENDS ${man_page} ${changelog})

install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES doc/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CRAMER_MAINTAINER "The cramer developers <maintainers@users.noreply.c-seed-3884de61.example>"
    CACHE STRING "The Debian package's maintainer")

# Debian's name for the processor the binary is built for.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^i[3-6]86$")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE i386)
elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "s390x")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE s390x)
else()
  message(STATUS "No Debian architecture known for ${CMAKE_SYSTEM_PROCESSOR}: dpkg's own is used")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "cramer asks for the six coefficients of A*x + K*y = Y1 and B*x + Q*y = Y2,\n\
solves the pair by Cramer's rule in double precision and writes the whole\n\
working as a fixed 65-line report: the equations, the determinant, the\n\
working for x and y, the result, and a check that substitutes the result\n\
back. Then it waits for one key press on the terminal.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CRAMER_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Cross-built, the dependency is derived in cpack_project_config.cmake.
if(CMAKE_CROSSCOMPILING)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
else()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
