# add_layer(<folder> [<library>...]) makes the library mewcrest_<folder> from everything in that folder.
#
# Its include path holds a link to its own folder and nothing else, so code can include only its own layer and
# those it links. An include that points upwards does not compile. A subfolder with a CMakeLists.txt builds
# itself.
function(add_layer folder)
    set(view ${PROJECT_BINARY_DIR}/layers/${folder})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB_RECURSE subprojects ${folder}/CMakeLists.txt)
    foreach(subproject ${subprojects})
        cmake_path(GET subproject PARENT_PATH subfolder)
        file(GLOB_RECURSE own_sources ${subfolder}/*.cpp)
        list(REMOVE_ITEM sources ${own_sources})
    endforeach()

    if(sources)
        add_library(mewcrest_${folder} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(mewcrest_${folder} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(mewcrest_${folder} ${scope} ${view})
    target_link_libraries(mewcrest_${folder} ${scope} ${ARGN})
endfunction()
