# Link options that not every linker takes (Apple's ld knows none of these,
# lld rejects some): each is checked first and given only where it is taken.
# Without them the build is still correct, just larger or slower to start.
include(CheckLinkerFlag)

function(cramer_link_options_if_taken target)
  foreach(option IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "CRAMER_LINKER_TAKES_${option}" taken)
    check_linker_flag(CXX "${option}" ${taken})
    if(${taken})
      target_link_options(${target} PRIVATE "${option}")
    endif()
  endforeach()
endfunction()
