# Runs the built program with --help and with --version: each must print to
# standard output, nothing to standard error, and exit 0 without opening a
# window. Called as: cmake -DPROGRAM=<deckedit> -DVERSION=<x.y.z> -P <this file>
# (-DEMULATOR=<wine> runs a cross-built program; its lines end in CR LF).
foreach(option --help --version)
  execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${option}
    RESULT_VARIABLE exit_code OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 20)
  string(REPLACE "\r\n" "\n" output "${output}")
  if(option STREQUAL "--help")
    set(expected "^Usage: deckedit \\[options\\] \\[FOLDER\\]\n.*-h, --help.*-v, --version.*-l, --language <LANGUAGE>.*FOLDER")
  else()
    string(REPLACE "." "\\." version_pattern "${VERSION}")
    set(expected "^deckedit ${version_pattern}\nQt 6\\.[0-9]+\\.[0-9]+\n[^\n]*MIT licence[^\n]*LGPL-3\\.0[^\n]*\n$")
  endif()
  if(NOT exit_code STREQUAL "0")
    message(FATAL_ERROR "deckedit ${option}: exit code ${exit_code}, not 0 (${errors})")
  endif()
  if(NOT output MATCHES "${expected}")
    message(FATAL_ERROR "deckedit ${option}: standard output does not match ${expected}:\n${output}")
  endif()
  if(NOT errors STREQUAL "")
    message(FATAL_ERROR "deckedit ${option}: wrote to standard error:\n${errors}")
  endif()
endforeach()
