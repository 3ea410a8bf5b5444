# The project's one list of compiler warnings. Every target it builds takes it; whether warnings
# stop the build is a preset's choice (CMAKE_COMPILE_WARNING_AS_ERROR).
function(knight_route_set_warnings target)
    set(gcc_and_clang
        -Wall               # the common set of likely mistakes
        -Wextra             # and the rest that is rarely noise
        -Wpedantic          # no compiler extensions: the code is standard C++17
        -Wshadow            # a name that hides another one in an outer scope
        -Wconversion        # an implicit conversion that may change a value
        -Wsign-conversion   # the same between signed and unsigned (g++ leaves it out of the above)
        -Wold-style-cast    # casts that say what they do
        -Wnon-virtual-dtor  # a class with virtual functions but no virtual destructor
        -Woverloaded-virtual # an overload that hides a virtual function
        -Wnull-dereference  # a path on which a null pointer is dereferenced
        -Wformat=2          # format strings checked against their arguments
    )
    set(msvc
        /W4                 # MSVC's highest level short of every informational warning
        /permissive-        # standard C++ only, as -Wpedantic asks of the others
    )
    target_compile_options(${target} PRIVATE
        "$<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:${gcc_and_clang}>"
        "$<$<CXX_COMPILER_ID:MSVC>:${msvc}>")
endfunction()
