# Helpers shared by every folder: warnings, sanitizers, one library per subsystem, one test program per subsystem.

add_library(kiv_options INTERFACE)
target_compile_options(kiv_options INTERFACE -Wall -Wextra -Wpedantic -Werror)
if(KIV_SANITIZE)
  target_compile_options(kiv_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(kiv_options INTERFACE -fsanitize=address,undefined)
endif()
if(KIV_FUZZ)
  target_compile_options(kiv_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_options(kiv_options INTERFACE -fsanitize=address,undefined)
endif()

# kiv_add_subfolders([<folder>...])
# Adds the given folders of the current folder in the given order, skipping any without a CMakeLists.txt;
# without arguments, every subfolder that has one, in name order.
function(kiv_add_subfolders)
  set(folders ${ARGN})
  if(NOT folders)
    file(GLOB folders LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  endif()
  foreach(folder ${folders})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

# kiv_subsystem(<name> [DEPENDS <targets>...] [PUBLIC_LIBS <libs>...])
# Builds every .cpp of the current folder into the static library kiv_<name>.
# Headers are included by their bare file name ("KIV_Object.h"), so each folder is a public include directory.
function(kiv_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PUBLIC_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(kiv_${name} STATIC ${sources})
  target_include_directories(kiv_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(kiv_${name} PUBLIC kiv_options ${ARG_DEPENDS} ${ARG_PUBLIC_LIBS})
endfunction()

# kiv_test(<name> SOURCES <files>... DEPENDS <targets>...)
# One GoogleTest program per subsystem, each test registered with CTest.
function(kiv_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  if(NOT KIV_TESTS)
    return()
  endif()
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(test_${name} ${ARG_SOURCES})
  target_link_libraries(test_${name} PRIVATE kiv_options ${ARG_DEPENDS} GTest::gtest_main GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE KIV_SOURCE_DIR="${PROJECT_SOURCE_DIR}" KIV_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "KIV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
