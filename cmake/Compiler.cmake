set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(
    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    -Wno-missing-designated-field-initializers
    -ffp-contract=off # Replays must not depend on whether the processor fuses multiplications.
    "SHELL:-Xclang -fno-pch-timestamp")
# lld: the mold of this Debian spins without end on some of our links.
add_link_options(-fuse-ld=lld)
# The line tables are compressed, in the objects and in the programs: some forty test programs link the whole game,
# and uncompressed they filled a build machine's disk.
add_compile_options(-gz=zlib)
add_link_options(-Wl,--compress-debug-sections=zlib)

if(HALVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(HALVANE_SANITIZE_THREAD)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
if(HALVANE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
