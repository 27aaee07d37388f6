# Writes the names of the resource list as the initialisers of the platform API's table of shipped files,
# one quoted name a line, so that the list is kept in one place.
#   cmake -DLIST=<resource list> -DOUT=<file> -P resource_table.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${LIST} names)
set(text "// Made from tools/assets/resource_list.txt at build time; edit the list, never this file.\n")
foreach(name ${names})
  # The names become C++ string literals as they stand.
  if(NOT name MATCHES "^[A-Za-z0-9_.-]+$")
    message(FATAL_ERROR "${LIST}: \"${name}\" is not a plain file name")
  endif()
  string(APPEND text "\"${name}\",\n")
endforeach()
file(WRITE ${OUT} "${text}")
