file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE dependencies)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <ranges> <set> <span> <sstream> <stdexcept> <string> <string_view> <typeindex> <unordered_map>
    <unordered_set> <utility> <variant> <vector>
    <boost/describe.hpp> <boost/mp11/algorithm.hpp> <fmt/format.h> <glm/glm.hpp>)

# Gives a target every source file below a folder, and links it to the libraries that follow.
function(halvane_fill_target target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${target} PUBLIC dependencies ${ARGN})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# halvane_library(name folder [libraries...]): the sources of a folder, apart from a main.cpp.
# Components enrol themselves at start-up, so a program takes each library's objects whole.
function(halvane_library name folder)
    add_library(${name}_objects OBJECT)
    halvane_fill_target(${name}_objects ${folder})
    add_library(${name} INTERFACE ${CMAKE_BINARY_DIR}/precompiled.cpp)
    add_dependencies(${name} ${name}_objects)
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    target_link_libraries(${name} INTERFACE dependencies ${ARGN})
endfunction()

# halvane_program(name main-file [libraries...]): a program in build/bin that finds its data in build/data.
function(halvane_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    add_dependencies(${name} assets)
endfunction()
