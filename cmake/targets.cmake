# Adds each folder under `parent` that has a CMakeLists.txt.
function(forecourt_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Every .cpp under the given folders, or under the current one when none is given.
function(forecourt_sources result)
    set(patterns ${ARGN})
    if(NOT patterns)
        set(patterns ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    list(TRANSFORM patterns APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# forecourt_library(NAME [FOLDERS folder...] [USES our libraries...] [WRAPS outside libraries...])
function(forecourt_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;WRAPS" ${ARGN})
    forecourt_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_WRAPS})
endfunction()

# forecourt_tests(LABEL [THREADED] [FOLDERS folder...] [USES libraries...]) makes the program LABEL_tests.
# THREADED tests also run under the thread sanitizer.
function(forecourt_tests label)
    cmake_parse_arguments(ARG "THREADED" "" "FOLDERS;USES" ${ARGN})
    forecourt_sources(sources ${ARG_FOLDERS})
    add_executable(${label}_tests ${sources})
    target_link_libraries(${label}_tests PRIVATE ${ARG_USES} test_support GTest::gmock_main)
    # Test bodies run once, so optimising them only lengthens the build.
    target_compile_options(${label}_tests PRIVATE -O0)
    set(labels ${label})
    if(ARG_THREADED)
        add_dependencies(threaded_tests ${label}_tests)
        set(labels ${label}-threaded)
    endif()
    gtest_discover_tests(${label}_tests TEST_PREFIX ${label}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES PROPERTIES LABELS ${labels} TIMEOUT 600)
endfunction()

# forecourt_fuzzer(NAME SOURCES file... USES libraries...) builds NAME.cpp as a libFuzzer target when the
# address sanitizer is on, and runs it briefly as a test, starting from the files in corpus/NAME.
# SOURCES (under src/) are compiled into it once more, with coverage feedback.
function(forecourt_fuzzer name)
    if(NOT FORECOURT_SANITIZE MATCHES address)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    list(TRANSFORM ARG_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/src/)
    add_executable(fuzz_${name} ${name}.cpp ${ARG_SOURCES})
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE ${ARG_USES})
    set(found ${CMAKE_CURRENT_BINARY_DIR}/corpus/${name})
    file(MAKE_DIRECTORY ${found})
    add_test(NAME fuzz.${name} COMMAND fuzz_${name} -seed=1 -max_total_time=10 -timeout=20
        ${found} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz)
endfunction()
