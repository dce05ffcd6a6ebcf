# The time that the shipped files carry: SOURCE_DATE_EPOCH when it is set,
# else the date of the newest entry in doc/changelog, so that the same
# sources always give the same bytes.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(CRAMER_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  file(STRINGS ${PROJECT_SOURCE_DIR}/doc/changelog trailers REGEX "^ -- ")
  list(GET trailers 0 trailer)
  string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${trailer}")
  find_program(DATE_PROGRAM date REQUIRED)
  execute_process(COMMAND ${DATE_PROGRAM} -u -d "${changelog_date}" +%s
                  OUTPUT_VARIABLE CRAMER_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
