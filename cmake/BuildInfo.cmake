# Writes the header with the game's version, the commit it is built from (when git knows
# it) and that commit's date. Run at every build; the file is rewritten only when its text changes, so an unchanged
# commit rebuilds nothing.
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed)
  set(commit "")
endif()
# The manual page's date: the commit's, else the build's (SOURCE_DATE_EPOCH when a package build
# sets it, so the page is the same however often it is rebuilt).
execute_process(COMMAND git -C "${SOURCE_DIR}" log -1 --format=%cs
                OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR NOT date MATCHES "^[0-9]+-[0-9]+-[0-9]+$")
  string(TIMESTAMP date "%Y-%m-%d" UTC)
endif()
set(text "#pragma once\n#define RUNNER_VERSION \"${VERSION}\"\n#define RUNNER_COMMIT \"${commit}\"\n#define RUNNER_DATE \"${date}\"\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT "${old}" STREQUAL "${text}")
  file(WRITE "${OUT}" "${text}")
endif()
