# Run by cpack once the files are staged: every staged file and folder gets
# the source date as its time, so that no archive holds the build's time.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(path IN LISTS staged ITEMS "${CPACK_TEMPORARY_DIRECTORY}")
  execute_process(COMMAND touch -h -d "@${CRAMER_SOURCE_DATE_EPOCH}" "${path}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
