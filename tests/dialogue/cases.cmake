# The dialogue cases of cases.txt: what is typed (input/) and all that the program must write
# (expected/). Every case runs the built program with its input piped; a cross-built program runs
# under CMAKE_CROSSCOMPILING_EMULATOR. Where valgrind is found and the program is linked
# dynamically, every case runs once more under its memcheck, as the tests labelled `memcheck`
# (valgrind sees the heap of a static program only as raw memory, so it cannot check one, and a
# program built with the sanitizers has a heap of their making, which valgrind cannot take over).

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_LIST_DIR}/cases.txt")
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/cases.txt" KNIGHT_ROUTE_DIALOGUE_CASES REGEX "^[^#]")
foreach(row IN LISTS KNIGHT_ROUTE_DIALOGUE_CASES)
    if(NOT row MATCHES "^[a-z0-9_]+ +[a-z0-9_]+ +[a-z0-9_]+$")
        message(FATAL_ERROR "tests/dialogue/cases.txt: not a case, input and expected file: ${row}")
    endif()
endforeach()
string(REGEX REPLACE " +" ";" KNIGHT_ROUTE_DIALOGUE_CASES "${KNIGHT_ROUTE_DIALOGUE_CASES}")

# Seconds a case may run before it fails as a program that does not end. Wine and valgrind start
# slowly; Wine's very first start also makes its prefix.
set(KNIGHT_ROUTE_CASE_TIMEOUT 2)
set(KNIGHT_ROUTE_EMULATED_CASE_TIMEOUT 30)
set(KNIGHT_ROUTE_EMULATOR_SETUP_TIMEOUT 300)
set(KNIGHT_ROUTE_MEMCHECK_CASE_TIMEOUT 10)

set(KNIGHT_ROUTE_MEMCHECK "")
if(NOT CMAKE_CROSSCOMPILING AND NOT KNIGHT_ROUTE_STATIC
   AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    find_program(KNIGHT_ROUTE_VALGRIND valgrind)
    if(KNIGHT_ROUTE_VALGRIND)
        set(KNIGHT_ROUTE_MEMCHECK "${KNIGHT_ROUTE_VALGRIND}")
    else()
        message(STATUS "No valgrind: the dialogue cases run without memcheck")
    endif()
endif()

function(knight_route_add_dialogue_tests program_target)
    set(dir "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
    # A Windows program ends its lines with CR LF.
    set(accept_crlf OFF)
    if(WIN32)
        set(accept_crlf ON)
    endif()
    set(run_case
        "${CMAKE_COMMAND}"
        "-DPROGRAM=$<TARGET_FILE:${program_target}>"
        "-DACCEPT_CRLF=${accept_crlf}")
    set(timeout ${KNIGHT_ROUTE_CASE_TIMEOUT})

    # A first start of an emulator may set itself up and say so on standard error (Wine makes its
    # prefix). That is done once, by a case whose standard error is not checked, before the
    # others run.
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        list(APPEND run_case "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}")
        set(timeout ${KNIGHT_ROUTE_EMULATED_CASE_TIMEOUT})
        add_test(NAME Dialogue.emulator_setup
            COMMAND ${run_case}
                "-DINPUT=${dir}/input/empty.txt"
                "-DEXPECTED=${dir}/expected/rejected.txt"
                -DTIMEOUT=${KNIGHT_ROUTE_EMULATOR_SETUP_TIMEOUT}
                -DIGNORE_ERRORS=ON
                -P "${dir}/run_case.cmake")
        set_tests_properties(Dialogue.emulator_setup PROPERTIES FIXTURES_SETUP emulator)
    endif()

    set(cases ${KNIGHT_ROUTE_DIALOGUE_CASES})
    while(cases)
        list(POP_FRONT cases name input expected)
        set(files "-DINPUT=${dir}/input/${input}.txt" "-DEXPECTED=${dir}/expected/${expected}.txt")
        add_test(NAME "Dialogue.${name}"
            COMMAND ${run_case} ${files} -DTIMEOUT=${timeout} -P "${dir}/run_case.cmake")
        set_tests_properties("Dialogue.${name}" PROPERTIES FIXTURES_REQUIRED emulator)
        if(KNIGHT_ROUTE_MEMCHECK)
            add_test(NAME "Memcheck.${name}"
                COMMAND ${run_case} ${files} -DTIMEOUT=${KNIGHT_ROUTE_MEMCHECK_CASE_TIMEOUT}
                    "-DMEMCHECK=${KNIGHT_ROUTE_MEMCHECK}"
                    "-DMEMCHECK_LOG=${CMAKE_CURRENT_BINARY_DIR}/memcheck/${name}.log"
                    "-DOWN_CODE=${PROJECT_SOURCE_DIR}/src"
                    -P "${dir}/run_case.cmake")
            set_tests_properties("Memcheck.${name}" PROPERTIES LABELS memcheck)
        endif()
    endwhile()
endfunction()
