# Writes the manual page the program prints with --help-man into OUT; a program that fails to
# print it fails the build rather than installing an empty page.
execute_process(COMMAND "${RUNNER}" --help-man OUTPUT_FILE "${OUT}.new" RESULT_VARIABLE failed)
if(failed)
  file(REMOVE "${OUT}.new")
  message(FATAL_ERROR "${RUNNER} --help-man failed: ${failed}")
endif()
file(RENAME "${OUT}.new" "${OUT}")
