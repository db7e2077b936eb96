# The asset pipeline, and the target "assets" that runs it. It links nothing of the game, so it is seldom rebuilt.

pkg_check_modules(PipelineLibraries REQUIRED IMPORTED_TARGET GLOBAL cairo fmt fontconfig glib-2.0 librsvg-2.0)

if(DEFINED ENV{XDG_CACHE_HOME})
    set(userCache $ENV{XDG_CACHE_HOME})
elseif(IS_DIRECTORY "$ENV{HOME}")
    set(userCache $ENV{HOME}/.cache)
else()
    set(userCache ${CMAKE_BINARY_DIR})
endif()
set(HALVANE_ASSET_CACHE ${userCache}/halvane-assets CACHE PATH "Where build folders share rendered art and sounds")

file(GLOB_RECURSE pipelineSources CONFIGURE_DEPENDS tools/assets/*.cpp tools/assets/*.hpp)
list(FILTER pipelineSources EXCLUDE REGEX "/main\\.cpp$")

# What the pipeline made before is stale once its own code changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pipelineSources})
set(pipelineVersion ${PipelineLibraries_librsvg-2.0_VERSION})
foreach(source IN LISTS pipelineSources)
    file(MD5 ${source} hash)
    string(MD5 pipelineVersion "${pipelineVersion}${hash}")
endforeach()

add_library(pipeline STATIC ${pipelineSources})
target_include_directories(pipeline PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(pipeline PUBLIC PkgConfig::PipelineLibraries Threads::Threads)
target_compile_options(pipeline PRIVATE -O1 -g0) # Every build waits for it, also an unoptimised one.

add_executable(halvane-assets tools/assets/main.cpp)
target_link_libraries(halvane-assets PRIVATE pipeline)
target_compile_definitions(halvane-assets PRIVATE
    HALVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" HALVANE_DATA_DIR="${CMAKE_BINARY_DIR}/data"
    HALVANE_ASSET_CACHE="${HALVANE_ASSET_CACHE}" HALVANE_PIPELINE_VERSION="${pipelineVersion}")

# The rasteriser and the font library keep memory until the process ends.
add_custom_target(assets ALL
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:halvane-assets> build
    DEPENDS halvane-assets
    COMMENT "Updating assets")

# The level editor's shipped files, and their "Manifest.json", which lists them since a package cannot be listed.
file(GLOB_RECURSE editorFiles CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/editor/*)
set(editorManifest ${CMAKE_BINARY_DIR}/data/editor/Manifest.json)
add_custom_command(OUTPUT ${editorManifest}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/assets/editor -DTARGET=${CMAKE_BINARY_DIR}/data/editor
        -P ${PROJECT_SOURCE_DIR}/cmake/EditorFiles.cmake
    DEPENDS ${editorFiles} ${PROJECT_SOURCE_DIR}/cmake/EditorFiles.cmake
    COMMENT "Copying the level editor's files")
add_custom_target(editor_files DEPENDS ${editorManifest})
add_dependencies(assets editor_files npm_packages)
