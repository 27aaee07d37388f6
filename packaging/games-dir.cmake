# Runs in the Debian package's staging folder before cpack packs it: Debian keeps games' programs in
# /usr/games. The resource folder stays at ../share/tintwell/ from there, as from /usr/bin.
set(staging ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
if(NOT EXISTS ${staging}/usr/bin/tintwell)
  message(FATAL_ERROR "packaging: ${staging}/usr/bin/tintwell is missing")
endif()
file(MAKE_DIRECTORY ${staging}/usr/games)
file(RENAME ${staging}/usr/bin/tintwell ${staging}/usr/games/tintwell)
file(GLOB left ${staging}/usr/bin/*)
if(NOT left)
  file(REMOVE_RECURSE ${staging}/usr/bin)
endif()
