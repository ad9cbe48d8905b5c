# Warnings, and the compiler cache and fast linker where they are installed.

# Designated initialisers leave out members on purpose. GCC 12 reports overlaps that cannot happen when it
# optimises `"text" + std::string`, which is what -Wno-restrict is for.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
