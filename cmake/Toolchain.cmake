# Warnings, the compiler cache where it is installed, and a fast linker.

# Designated initialisers leave out members on purpose. GCC 12 reports overlaps that cannot happen when it
# optimises `"text" + std::string`, which is what -Wno-restrict is for.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# gold comes with binutils and links much faster than the default. (Debian 12's mold can place the thread-local block
# outside the pages it maps, so that a program stops before it starts.)
add_link_options(-fuse-ld=gold)
