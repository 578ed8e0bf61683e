set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Designated initialisers leave out what has a default; that is their point.
add_compile_options(-Wno-missing-field-initializers)
# Races must come out the same on every machine: ghosts are recorded on one and raced on another.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 warns falsely inside std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(CLIFFHOP_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
if(CLIFFHOP_FUZZ)
    # Everything is instrumented for coverage; only the fuzz targets link libFuzzer's main. RapidJSON's parser
    # offsets pointers in a way that this check takes for overflow.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=pointer-overflow)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(CLIFFHOP_SANITIZE)
    add_library(cliffhop_sanitizer_setup OBJECT ${PROJECT_SOURCE_DIR}/tools/sanitize/Setup.cpp)
    link_libraries($<TARGET_OBJECTS:cliffhop_sanitizer_setup>)
endif()
