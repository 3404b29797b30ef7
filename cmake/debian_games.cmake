# Run by CPack on the staged files: Debian keeps the programs of games in
# /usr/games, while an install from source puts it in bin like any program.
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/ossiby" "${usr}/games/ossiby")
file(GLOB left "${usr}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${usr}/bin")
endif()
