find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET GLOBAL
    egl fmt fontconfig glesv2 icu-i18n icu-uc libcrypto libcurl libjpeg libpng pangocairo pangoft2 sdl2 SDL2_mixer zlib)
pkg_check_modules(ServerLibraries REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib sqlite3)

# Everything is compiled with the same flags, so that one precompiled header serves all targets.
add_library(dependencies INTERFACE)
target_include_directories(dependencies INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_link_libraries(dependencies INTERFACE PkgConfig::PlatformLibraries PkgConfig::ServerLibraries Threads::Threads)
