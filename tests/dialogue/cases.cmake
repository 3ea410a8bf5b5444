# The dialogue cases: what is typed (input/) and all that the program must write (expected/).
# Every case runs the built program with its input piped; a cross-built program runs under
# CMAKE_CROSSCOMPILING_EMULATOR. Where valgrind is found and the program is linked dynamically,
# every case runs once more under its memcheck, as the tests labelled `memcheck` (valgrind sees
# the heap of a static program only as raw memory, so it cannot check one, and a program built
# with the sanitizers has a heap of their making, which valgrind cannot take over).

set(KNIGHT_ROUTE_DIALOGUE_CASES
    # case                        input file                      expected output
    route_0_0_to_3_3              route_0_0_to_3_3                route_0_0_to_3_3
    longest_route                 route_0_0_to_3_0                route_0_0_to_3_0
    route_3_3_to_0_0              route_3_3_to_0_0                route_3_3_to_0_0
    same_square                   same_square_1_2                 same_square_1_2
    # Knights off the corners: every argument order, and every order of the move table, changes
    # what at least one of these prints.
    route_0_1_to_2_3              route_0_1_to_2_3                route_0_1_to_2_3
    route_2_1_to_1_1              route_2_1_to_1_1                route_2_1_to_1_1
    route_2_2_to_1_2              route_2_2_to_1_2                route_2_2_to_1_2
    route_1_3_to_0_0              route_1_3_to_0_0                route_1_3_to_0_0
    numbers_on_one_line           one_line_0_0_3_3                route_0_0_to_3_3
    signs_and_blank_lines         signs_and_blanks_0_0_3_3        route_0_0_to_3_3
    crlf_line_ends                crlf_line_ends_0_0_3_3          route_0_0_to_3_3
    tab_after_fourth_number       tab_after_fourth_0_0_3_3        route_0_0_to_3_3
    every_kind_of_white_space     every_white_space_0_0_3_3       route_0_0_to_3_3
    input_ends_after_fourth       ends_after_fourth_number        route_0_0_to_3_3
    knight_x_is_4                 knight_x_4                      rejected
    knight_y_is_minus_1           knight_y_minus_1                rejected
    target_x_is_4                 target_x_4                      rejected
    target_y_is_minus_1           target_y_minus_1                rejected
    knight_x_is_a_million         knight_x_million                rejected
    target_y_is_int_min           target_y_int_min                rejected
    knight_y_too_large_to_read    knight_y_too_large              rejected
    target_x_too_negative_to_read target_x_too_negative           rejected
    knight_x_not_a_number         knight_x_not_a_number           rejected
    knight_y_not_a_number         knight_y_not_a_number           rejected
    target_x_not_a_number         target_x_not_a_number           rejected
    target_y_not_a_number         target_y_not_a_number           rejected
    # A number with anything but white space glued to it is not a whole number.
    knight_x_is_a_fraction        knight_x_fraction               rejected
    knight_x_then_nul_byte        knight_x_nul_byte               rejected
    knight_y_then_letter          knight_y_letter                 rejected
    knight_y_then_non_ascii_byte  knight_y_non_ascii              rejected
    target_x_then_comma           target_x_comma                  rejected
    target_y_then_sign            target_y_sign                   rejected
    target_y_is_a_fraction        target_y_fraction               rejected
    input_ends_before_fourth      ends_before_fourth_number       rejected
    empty_input                   empty                           rejected
)

# Seconds a case may run before it fails as a program that does not end. Wine and valgrind start
# slowly; Wine's very first start also makes its prefix.
set(KNIGHT_ROUTE_CASE_TIMEOUT 5)
set(KNIGHT_ROUTE_EMULATED_CASE_TIMEOUT 30)
set(KNIGHT_ROUTE_EMULATOR_SETUP_TIMEOUT 300)
set(KNIGHT_ROUTE_MEMCHECK_CASE_TIMEOUT 30)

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
