# Runs the program once with a case's input on its standard input and checks the whole result:
# standard output byte for byte, nothing on standard error, exit status 0, and an end within
# TIMEOUT seconds.
#
#   cmake -DPROGRAM=<exe> -DINPUT=<file> -DEXPECTED=<file> [-DTIMEOUT=<seconds>]
#         [-DEMULATOR=<cmd;args>] [-DACCEPT_CRLF=ON] [-DIGNORE_ERRORS=ON]
#         [-DMEMCHECK=<valgrind> -DMEMCHECK_LOG=<file> -DOWN_CODE=<dir>] -P run_case.cmake
#
# EMULATOR runs a cross-built program (wine for the Windows build); ACCEPT_CRLF lets that
# platform end its lines with CR LF; IGNORE_ERRORS leaves standard error unchecked, for the run
# in which the emulator sets itself up. MEMCHECK runs the program under valgrind's memcheck and
# also fails on any memory error, on any block lost for good or possibly lost, and on any block
# still reachable at exit that the program's own code allocated: a frame in a source file below
# OWN_CODE (a build with debug information), or a frame in the program's own file (a build
# without, where valgrind names the frame "main (in <program>)"; the C and C++ runtime lie in
# libraries of their own, since the program is linked dynamically). Blocks that the runtime keeps
# until exit depend on how it was built, so they are left out.

foreach(required PROGRAM INPUT EXPECTED)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "run_case.cmake needs -D${required}=...")
    endif()
endforeach()
if(NOT DEFINED TIMEOUT)
    set(TIMEOUT 5)
endif()

set(launcher ${EMULATOR})
if(MEMCHECK)
    foreach(required MEMCHECK_LOG OWN_CODE)
        if(NOT DEFINED ${required})
            message(FATAL_ERROR "run_case.cmake needs -D${required}=... with MEMCHECK")
        endif()
    endforeach()
    # A log left by an earlier run must not speak for this one.
    file(REMOVE "${MEMCHECK_LOG}")
    get_filename_component(log_dir "${MEMCHECK_LOG}" DIRECTORY)
    file(MAKE_DIRECTORY "${log_dir}")
    set(memcheck_errors 99)
    set(launcher "${MEMCHECK}" --quiet "--log-file=${MEMCHECK_LOG}"
        "--error-exitcode=${memcheck_errors}" --leak-check=full --show-leak-kinds=all
        --errors-for-leak-kinds=definite,indirect,possible --track-origins=yes
        --fullpath-after=)
endif()

# Wine now and then fails to start a program: it exits with status 1 before the program has
# written its first prompt, and says nothing. Such a run is tried once more; a program that
# itself fails so fails again.
foreach(attempt 1 2)
    execute_process(
        COMMAND ${launcher} "${PROGRAM}"
        INPUT_FILE "${INPUT}"
        OUTPUT_VARIABLE actual
        ERROR_VARIABLE errors
        RESULT_VARIABLE status
        TIMEOUT ${TIMEOUT})
    if(attempt EQUAL 2 OR NOT EMULATOR OR NOT status STREQUAL "1" OR NOT actual STREQUAL ""
       OR NOT errors STREQUAL "")
        break()
    endif()
    message(STATUS "the emulator ended with status 1 and wrote nothing; trying once more")
endforeach()

file(READ "${EXPECTED}" expected)
if(ACCEPT_CRLF)
    string(REPLACE "\r\n" "\n" actual "${actual}")
endif()

set(failures "")
if(status MATCHES "timeout")
    string(APPEND failures "the program did not end within ${TIMEOUT} s of its input ending\n")
elseif(MEMCHECK AND status STREQUAL "${memcheck_errors}")
    string(APPEND failures "memcheck found errors or lost blocks (exit status ${status})\n")
elseif(NOT status STREQUAL "0")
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

if(MEMCHECK AND EXISTS "${MEMCHECK_LOG}")
    file(READ "${MEMCHECK_LOG}" report)
    string(REGEX REPLACE "==[0-9]+== ?" "" report "${report}")
    # Brackets and semicolons would split the records as a CMake list.
    string(REPLACE "[" "<" records "${report}")
    string(REPLACE "]" ">" records "${records}")
    string(REPLACE ";" "," records "${records}")
    string(REGEX MATCHALL "still reachable in loss record[^\n]*(\n +(at|by) [^\n]*)*" records
        "${records}")
    get_filename_component(program_file "${PROGRAM}" REALPATH)
    foreach(record IN LISTS records)
        string(FIND "${record}" "(${OWN_CODE}/" in_source)
        string(FIND "${record}" "(in ${PROGRAM})" in_program)
        string(FIND "${record}" "(in ${program_file})" in_program_file)
        if(in_source GREATER_EQUAL 0 OR in_program GREATER_EQUAL 0
           OR in_program_file GREATER_EQUAL 0)
            string(APPEND failures "a block of the program's own is still allocated at exit\n")
            break()
        endif()
    endforeach()
    if(NOT failures STREQUAL "")
        string(APPEND failures "--- memcheck:\n${report}\n")
    endif()
endif()

if(NOT failures STREQUAL "")
    message(FATAL_ERROR "${failures}")
endif()
