# The sources below a folder, but for those in main/, which belong to a program.
function(sources_of folder result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "^${folder}/main/")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One floor of the house: a library made of a folder and named after it (engine/ui gives engine-ui).
# ON lists what its headers need, USING what only its sources need.
function(add_floor folder)
    cmake_parse_arguments(ARG "" "" "ON;USING" ${ARGN})
    string(REPLACE "/" "-" name ${folder})
    sources_of(${folder} sources)
    if(NOT sources)
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
        set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_ON} PRIVATE ${ARG_USING})
endfunction()

# A program made of the sources in a folder and linked to the remaining arguments.
function(add_program name folder)
    sources_of(${folder} sources)
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()
