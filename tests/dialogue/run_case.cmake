# Runs the program once with a case's input on its standard input and checks the whole result:
# standard output byte for byte, nothing on standard error, exit status 0.
#
#   cmake -DPROGRAM=<exe> -DINPUT=<file> -DEXPECTED=<file> [-DEMULATOR=<cmd;args>]
#         [-DACCEPT_CRLF=ON] [-DIGNORE_ERRORS=ON] -P run_case.cmake
#
# EMULATOR runs a cross-built program (wine for the Windows build); ACCEPT_CRLF lets that
# platform end its lines with CR LF; IGNORE_ERRORS leaves standard error unchecked, for the run
# in which the emulator sets itself up.

foreach(required PROGRAM INPUT EXPECTED)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "run_case.cmake needs -D${required}=...")
    endif()
endforeach()

execute_process(
    COMMAND ${EMULATOR} "${PROGRAM}"
    INPUT_FILE "${INPUT}"
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    TIMEOUT 120)

file(READ "${EXPECTED}" expected)
if(ACCEPT_CRLF)
    string(REPLACE "\r\n" "\n" actual "${actual}")
endif()

set(failures "")
if(NOT status STREQUAL "0")
    string(APPEND failures "exit status: ${status}, expected 0\n")
endif()
if(NOT IGNORE_ERRORS AND NOT errors STREQUAL "")
    string(APPEND failures "standard error is not empty:\n${errors}\n")
endif()
if(NOT actual STREQUAL expected)
    # Line ends and trailing spaces matter, so both texts are shown with them made visible.
    foreach(text expected actual)
        string(REPLACE "\r" "<CR>" ${text} "${${text}}")
        string(REPLACE "\n" "<LF>\n" ${text} "${${text}}")
    endforeach()
    string(APPEND failures "standard output differs\n--- expected:\n${expected}\n--- actual:\n${actual}\n")
endif()

if(NOT failures STREQUAL "")
    message(FATAL_ERROR "${failures}")
endif()
