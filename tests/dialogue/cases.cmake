# The dialogue cases: what is typed (input/) and all that the program must write (expected/).
# Every case runs the built program with its input piped; a cross-built program runs under
# CMAKE_CROSSCOMPILING_EMULATOR.

set(KNIGHT_ROUTE_DIALOGUE_CASES
    # case                        input file                      expected output
    route_0_0_to_3_3              route_0_0_to_3_3                route_0_0_to_3_3
    longest_route                 route_0_0_to_3_0                route_0_0_to_3_0
    route_3_3_to_0_0              route_3_3_to_0_0                route_3_3_to_0_0
    same_square                   same_square_1_2                 same_square_1_2
    numbers_on_one_line           one_line_0_0_3_3                route_0_0_to_3_3
    signs_and_blank_lines         signs_and_blanks_0_0_3_3        route_0_0_to_3_3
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
    knight_x_is_a_fraction        knight_x_fraction               rejected
    input_ends_before_fourth      ends_before_fourth_number       rejected
    empty_input                   empty                           rejected
)

function(knight_route_add_dialogue_tests program_target)
    set(dir "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
    set(accept_crlf OFF)
    if(CMAKE_CROSSCOMPILING AND WIN32)
        set(accept_crlf ON)
    endif()
    set(run_case
        "${CMAKE_COMMAND}"
        "-DPROGRAM=$<TARGET_FILE:${program_target}>"
        "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
        "-DACCEPT_CRLF=${accept_crlf}")

    # A first start of an emulator may set itself up and say so on standard error (Wine makes its
    # prefix). That is done once, by a case whose standard error is not checked, before the
    # others run.
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        add_test(NAME Dialogue.emulator_setup
            COMMAND ${run_case}
                "-DINPUT=${dir}/input/empty.txt"
                "-DEXPECTED=${dir}/expected/rejected.txt"
                -DIGNORE_ERRORS=ON
                -P "${dir}/run_case.cmake")
        set_tests_properties(Dialogue.emulator_setup PROPERTIES
            FIXTURES_SETUP emulator TIMEOUT 300)
    endif()

    set(cases ${KNIGHT_ROUTE_DIALOGUE_CASES})
    while(cases)
        list(POP_FRONT cases name input expected)
        add_test(NAME "Dialogue.${name}"
            COMMAND ${run_case}
                "-DINPUT=${dir}/input/${input}.txt"
                "-DEXPECTED=${dir}/expected/${expected}.txt"
                -P "${dir}/run_case.cmake")
        set_tests_properties("Dialogue.${name}" PROPERTIES TIMEOUT 150 FIXTURES_REQUIRED emulator)
    endwhile()
endfunction()
